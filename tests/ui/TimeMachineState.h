#pragma once
// Everything going back must restore, taken from the machine and the run state in one value.

#include "Comet2/comet2.h"
#include "ui/TMainForm.h"

#include <array>
#include <cstdint>
#include <ostream>

namespace orvanta::test {

struct MachineState {
    std::array<int, comet2::kMemoryCells> memory{};
    std::array<int, comet2::MaxStackArea + 1> stack{};
    std::array<int, comet2::kRegKazu> GR{};
    int PR = 0, SP = 0, OS = 0, FR = 0, OF = 0, SF = 0, ZF = 0;
    int OsFlag = 0, InLenDone = 0;
    std::int64_t clocks = 0;

    static MachineState Of(const comet2 &m) {
        MachineState s;
        s.memory = m.memory;
        s.stack = m.StackArea;
        s.GR = m.GR;
        s.PR = m.PR;
        s.SP = m.SP;
        s.OS = m.OS;
        s.FR = m.FR;
        s.OF = m.OF;
        s.SF = m.SF;
        s.ZF = m.ZF;
        s.OsFlag = MainForm.OsFlag;
        s.InLenDone = m.InLenDone;
        s.clocks = MainForm.StepClockKazu;
        return s;
    }
    bool operator==(const MachineState &) const = default;
};

/// Names the first field that differs, so a failed comparison says what was not restored.
inline std::ostream &operator<<(std::ostream &os, const MachineState &s) {
    os << "PR " << s.PR << " SP " << s.SP << " OS " << s.OS << " FR " << s.FR << " OF/SF/ZF "
       << s.OF << s.SF << s.ZF << " OsFlag " << s.OsFlag << " InLenDone " << s.InLenDone
       << " clocks " << s.clocks << " GR";
    for (const int g : s.GR)
        os << ' ' << g;
    return os;
}

/// The first memory address where two states differ; -1 when none.
inline int FirstMemoryDiff(const MachineState &a, const MachineState &b) {
    for (std::size_t i = 0; i < a.memory.size(); ++i)
        if (a.memory[i] != b.memory[i])
            return static_cast<int>(i);
    return -1;
}

} // namespace orvanta::test
