#pragma once
// A machine with a scripted window and a scripted clock, loaded by hand, for the fast loops,
// the stack area and the stops: the run host records every box and caption a learner would see.

#include "Comet2/comet2.h"
#include "InstructionCases.h"
#include "MachineFixture.h"
#include "platform/Clock.h"
#include "support/ScriptedRunHost.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace orvanta::test {

class RunLoopsTest : public MachineTest {
protected:
    using Kind = ScriptedRunHost::Kind;

    /// Words from `at` on, as the loader would write them.
    static void Load(comet2 &m, int at, std::initializer_list<int> words) {
        for (const int w : words)
            m.memory[static_cast<std::size_t>(at++)] = w;
    }

    /// A new machine loaded with a run case from address 0, its registers and its stack word set
    /// and the host's records cleared.
    comet2 &MakeRunCase(const RunCase &c) {
        comet2 &m = Make();
        for (std::size_t a = 0; a < c.words.size(); ++a)
            m.memory[a] = c.words[a];
        m.max_memory_inFile = kRunCaseEnd;
        m.GR[1] = kRunCaseGr1;
        m.SP = c.sp;
        m.OS = c.os;
        EXPECT_EQ(m.SetStackAreaValAtAdrByForce(c.wordAtSp, comet2::kStackTop - c.sp), 0);
        host.Clear();
        return m;
    }

    /// Runs the fast run or the fastest run.
    static int Run(comet2 &m, bool fastest) { return fastest ? m.RunJfWithRisk() : m.RunJf(); }

    /// The recorded calls of one kind.
    [[nodiscard]] std::vector<ScriptedRunHost::Call> Of(Kind kind) const {
        return host.CallsOf(kind);
    }

    static bool EndsWith(const std::u16string &text, const std::u16string &tail) {
        return text.size() >= tail.size() &&
               text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    }

    ScriptedClock clock;

private:
    ScopedService<Clock> clockSlot_{clock};
};

} // namespace orvanta::test
