#pragma once
// A plain COMET II interpreter, the yardstick of the fastest run's speed: one switch over the
// 16-bit words of a whole 65,536-word address space (the stack lives in it) and the flags as
// each instruction defines them. Run does the work a fastest run must do besides: the checks at
// which a fastest run stops (PR beyond 6800, a register field above 7, an operand at 6796 or
// above, a store at 6800 or above, the stack's limits) and the execution count of every address,
// a result the learner sees. RunBare leaves those out. Neither has views, boxes, a history or a
// supervisor call; the programs it measures make none. Its switch writes the op codes as numbers
// on purpose and reads nothing of the machine's instruction table: it is the second, independent
// reading of the instruction set that the benchmark's check compares the machine against, so a
// wrong code in the table cannot agree with itself there.

#include <array>
#include <cstdint>

namespace orvanta::bench {

struct PlainComet2 {
    /// How a run ended.
    enum class End : std::uint8_t {
        Ret,  ///< RET at call depth 0
        Stop, ///< a word it does not run (SVC included) or, in Run, a check; PR on it
    };

    std::array<std::uint16_t, 65536> memory{};
    std::array<std::int64_t, 6801> counts{}; ///< executions per address (Run only)
    std::array<std::uint16_t, 8> gr{};
    int pr = 0;
    int sp = 0xFFFF;
    bool of = false;
    bool sf = false;
    bool zf = true;
    int depth = 0;          ///< CALLs not yet returned from
    std::int64_t steps = 0; ///< instructions begun, the one that ended the run included

    End Run();
    End RunBare();

private:
    template <bool kChecked> End RunLoop();
};

} // namespace orvanta::bench
