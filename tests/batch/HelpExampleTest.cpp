// The first program of the help pages, as a learner copies it from the page: it must assemble
// without a finding and print what the page promises, in both languages.
#include "support/TestSupport.h"

#include "BatchApp.h"
#include "platform/HelpHtmlFiles.h"
#include "platform/SourceFile.h"
#include "support/Pattern.h"

#include <optional>
#include <string>
#include <vector>

namespace orvanta::batch {
namespace {

/// The text of the page's first <pre> block: the example program.
std::string FirstPreBlock(const std::string &html) {
    static const test::Pattern kPre(R"re(<pre>([\s\S]*?)</pre>)re");
    const std::optional<test::Found> m = kPre.First(html);
    return m ? (*m)[1] : std::string();
}

TEST(HelpExample, GettingStartedProgramAssemblesRunsAndPrintsHello) {
    for (const auto &[lang, page] : {std::pair{0, "Help_html/ja/getting-started.html"},
                                     std::pair{1, "Help_html/en/getting-started.html"}}) {
        SCOPED_TRACE(page);
        const std::string program = FirstPreBlock(test::ReadBytes(test::ProjectDir() / page));
        ASSERT_FALSE(program.empty());
        BatchOptions options;
        options.lang = LanguageOf(lang);
        options.run = true;
        options.regs = true;
        options.maxSteps = 1'000'000; // an example made endless by a fault ends, not hangs

        const BatchOutcome outcome = RunBatch(options, SourceFile::Decode(program).lines, nullptr);

        EXPECT_EQ(outcome.exit, BatchExit::Ok) << outcome.err;
        // Every finding of the assembler names its line; the example has none.
        EXPECT_EQ(outcome.err.find("line="), std::string::npos) << outcome.err;
        EXPECT_EQ(outcome.err.find("行目"), std::string::npos) << outcome.err;
        // "GR1 becomes 3, then 7": the sum stays in GR1 at the end.
        EXPECT_TRUE(outcome.out.starts_with("HELLO\nGR0=#0000 GR1=#0007 ")) << outcome.out;
    }
}

} // namespace
} // namespace orvanta::batch
