#pragma once
// A machine with a scripted window and a scripted clock, loaded by hand, for the fast loops,
// the stack area and the stops: the run host records every box and caption a learner would see.

#include "Comet2/comet2.h"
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
