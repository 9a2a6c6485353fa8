// The sample programs the project ships in SRC: read as the window reads them, they assemble
// without a single finding in either language and run to their end, printing the sum.
#include "BatchApp.h"

#include "platform/SourceFile.h"
#include "support/Pattern.h"
#include "support/TestSupport.h"

#include <string>

namespace orvanta::batch {
namespace {

TEST(Samples, AssembleWithoutFindingsAndRunToTheirEnd) {
    const struct {
        const char *file;
        int lang;
    } kCases[] = {
        {"CopyOrvantaENU.txt", 1},
        {"CopyOrvantaJPN.txt", 0},
        {"CopyOrvantaENU.txt", 0},
        {"CopyOrvantaJPN.txt", 1},
    };
    const LineSource noInput = [] { return std::optional<std::u16string>{}; };
    // Span times vary from run to run.
    const test::Pattern span(R"(\d+(\.\d+)? (micro sec|msec|sec) ?)");
    for (const auto &c : kCases) {
        SCOPED_TRACE(std::string(c.file) + (c.lang == 0 ? " ja" : " en"));
        const std::string path = std::string(ORVANTA_PROJECT_DIR) + "/SRC/" + c.file;
        const SourceReadResult source = SourceFile::ReadNative(path);
        ASSERT_TRUE(source.Ok());
        EXPECT_EQ(source.format.encoding, SourceEncoding::Utf8);
        BatchOptions options;
        options.lang = LanguageOf(c.lang);
        options.run = true;
        options.file = path;
        const BatchOutcome outcome = RunBatch(options, source.lines, noInput);
        EXPECT_EQ(outcome.exit, BatchExit::Ok);
        EXPECT_EQ(outcome.out, "SUM = 55\n");
        // The success line alone: no error, warning, note or memo, and no box.
        EXPECT_EQ(span.Replace(outcome.err, "T"),
                  "Successfully Assembled!  (T, T, T)=(Read File,  Assemble,  Link and Display) "
                  "Time,  \n");
    }
}

} // namespace
} // namespace orvanta::batch
