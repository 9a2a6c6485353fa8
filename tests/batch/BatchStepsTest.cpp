// The steps a run prints: the instructions it carried out, whichever way it ended. A pass that
// stops before its instruction runs (PR outside the memory, a register field above 7) is none.
#include "BatchApp.h"

#include "support/TestSupport.h"

#include <string>
#include <vector>

namespace orvanta::batch {
namespace {

TEST(BatchRun, StepsAreTheInstructionsCarriedOutAtEveryEnd) {
    struct Case {
        const char *name;
        std::vector<std::u16string> lines;
        BatchExit exit;
        std::string steps;
    };
    // The START word (a NOP) runs first in each.
    const std::vector<Case> cases{
        {"RET",
         {u"MAIN\tSTART", u"\tLAD\tGR1,1", u"\tLAD\tGR1,2", u"\tLAD\tGR1,3", u"\tRET", u"\tEND"},
         BatchExit::Ok,
         " steps=5\n"},
        {"JUMP beyond memory",
         {u"MAIN\tSTART", u"\tJUMP\t6801", u"\tEND"},
         BatchExit::RunStopped,
         " steps=2\n"},
        {"register field 9",
         {u"MAIN\tSTART", u"\tDC\t#1090", u"\tEND"},
         BatchExit::RunStopped,
         " steps=1\n"},
        {"stack overflow",
         {u"MAIN\tSTART", u"L\tPUSH\t0", u"\tJUMP\tL", u"\tEND"},
         BatchExit::RunStopped,
         " steps=900\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        BatchOptions options;
        options.run = true;
        options.regs = true;

        const BatchOutcome outcome = RunBatch(options, c.lines, nullptr);

        EXPECT_EQ(outcome.exit, c.exit);
        EXPECT_TRUE(outcome.out.ends_with(c.steps)) << outcome.out;
    }
}

} // namespace
} // namespace orvanta::batch
