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

// Breaking a rule of writing on the getting-started page is an error but for the two exceptions
// the page names: the comment it shows after two register operands, without its semicolon,
// assembles without a finding, and a program without RET gets only the warning the page quotes.
TEST(HelpExample, TheRulesExceptionsAreAsTheGettingStartedPageSays) {
    struct Case {
        int lang;
        const char *page;
        const char *quotedWarning; ///< the pattern of the quote, its words in group 1
    };
    const Case kCases[] = {
        {0, "Help_html/ja/getting-started.html", "警告（「(.+?)」）"},
        {1, "Help_html/en/getting-started.html", "warning \\(\"([^\"]*)\"\\)"},
    };
    static const test::Pattern kComment("<code>(LD GR[0-7],GR[0-7] [a-z]+)</code>");
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.page);
        const std::string html = test::ReadBytes(test::ProjectDir() / c.page);
        const std::optional<test::Found> comment = kComment.First(html);
        ASSERT_TRUE(comment.has_value());
        const std::optional<test::Found> warning = test::Pattern(c.quotedWarning).First(html);
        ASSERT_TRUE(warning.has_value());
        BatchOptions options;
        options.lang = LanguageOf(c.lang);

        const BatchOutcome silent = RunBatch(
            options,
            SourceFile::Decode("MAIN\tSTART\n\t" + (*comment)[1] + "\n\tRET\n\tEND\n").lines,
            nullptr);
        EXPECT_EQ(silent.exit, BatchExit::Ok) << silent.err;
        EXPECT_EQ(silent.err.find("line="), std::string::npos) << silent.err;
        EXPECT_EQ(silent.err.find("行目"), std::string::npos) << silent.err;

        const BatchOutcome noRet = RunBatch(
            options, SourceFile::Decode("MAIN\tSTART\n\tLD\tGR1,A\nA\tDC\t1\n\tEND\n").lines,
            nullptr);
        EXPECT_EQ(noRet.exit, BatchExit::Ok) << noRet.err;
        EXPECT_NE(noRet.err.find((*warning)[1]), std::string::npos) << noRet.err;
    }
}

// The hardware page's end of a program: besides RET, the word of op code #88 that the page shows
// placed by DC ends a run well, while EXIT itself does not assemble.
TEST(HelpExample, TheWordThatEndsAProgramBesidesRetIsTheOneTheHardwarePageShows) {
    static const test::Pattern kWord("<code>DC (#88[0-9A-F]{2})</code>");
    for (const auto &[lang, page] :
         {std::pair{0, "Help_html/ja/comet2.html"}, std::pair{1, "Help_html/en/comet2.html"}}) {
        SCOPED_TRACE(page);
        const std::string html = test::ReadBytes(test::ProjectDir() / page);
        const std::string end = html.substr(html.find("id=\"end\""));
        const std::optional<test::Found> word = kWord.First(end);
        ASSERT_TRUE(word.has_value()) << end;
        BatchOptions options;
        options.lang = LanguageOf(lang);
        options.run = true;
        options.regs = true;
        options.maxSteps = 1'000;
        for (const auto &[line, exit] : {std::pair{"\tDC\t" + (*word)[1], BatchExit::Ok},
                                         std::pair{std::string("\tEXIT"), BatchExit::Refused}}) {
            SCOPED_TRACE(line);
            const BatchOutcome outcome = RunBatch(
                options,
                SourceFile::Decode("MAIN\tSTART\n\tLAD\tGR1,7\n" + line + "\n\tEND\n").lines,
                nullptr);
            EXPECT_EQ(outcome.exit, exit) << outcome.err;
        }
    }
}

} // namespace
} // namespace orvanta::batch
