// The lines orvanta-batch says in its own words: a Japanese line is Japanese to its last word,
// the system's reason too, and every one of them ends as Japanese sentences end.
#include "BatchTexts.h"

#include "platform/SourceFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace orvanta::batch {
namespace {

SourceFileError ErrorOf(SourceFileFault fault, int sysError) {
    SourceFileError error;
    error.fault = fault;
    error.sysError = sysError;
    return error;
}

// An error the table of system errors has no words for (a file of /sys that opens but cannot be
// read): the Japanese line names it by its number, as it names any such error of a stream; the
// English line gives the system's words.
TEST(BatchTexts, ASystemErrorWithoutWordsOfOursIsNamedByItsNumberInJapanese) {
    const std::string numbered = "システムのエラー（番号 " + std::to_string(EOPNOTSUPP) + "）";
    const SourceFileError unreadable = ErrorOf(SourceFileFault::Unreadable, EOPNOTSUPP);
    const SourceFileError unfollowed = ErrorOf(SourceFileFault::NotFound, EOPNOTSUPP);
    const struct {
        const char *name;
        std::string ja;
        std::string en;
    } cases[] = {
        {"FileThatCannotBeRead", CannotReadLine("/sys/f", unreadable, Language::Japanese),
         CannotReadLine("/sys/f", unreadable, Language::English)},
        {"PathThatCannotBeFollowed", CannotReadLine("/sys/f", unfollowed, Language::Japanese),
         CannotReadLine("/sys/f", unfollowed, Language::English)},
        {"Stdout", WriteFailedLine(EOPNOTSUPP, Language::Japanese),
         WriteFailedLine(EOPNOTSUPP, Language::English)},
        {"Stdin", ReadFailedLine(EOPNOTSUPP, Language::Japanese),
         ReadFailedLine(EOPNOTSUPP, Language::English)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(c.ja.find("（" + numbered + "）"), std::string::npos) << c.ja;
        EXPECT_EQ(c.ja.find("Operation not supported"), std::string::npos) << c.ja;
        EXPECT_NE(c.en.find("Operation not supported"), std::string::npos) << c.en;
    }
    EXPECT_EQ(CannotReadLine("/sys/f", unreadable, Language::Japanese),
              "orvanta-batch: "
              "「/sys/f」を読み込めません。ファイルを開くか読み込むときにエラーが発生しました（" +
                  numbered + "）。");
}

// Every Japanese line of the driver ends with 「。」, whether it holds one sentence or several;
// a refusal's reason ends so before the usage, which opens with 「使い方：」, and the usage ends so
// after its closing bracket.
TEST(BatchTexts, EveryJapaneseLineEndsWithAFullStop) {
    constexpr Language ja = Language::Japanese;
    const struct {
        const char *name;
        std::string line;
    } cases[] = {
        {"NothingAtThePath", CannotReadLine("a", ErrorOf(SourceFileFault::NotFound, ENOENT), ja)},
        {"PathThroughAFile", CannotReadLine("a/", ErrorOf(SourceFileFault::NotFound, ENOTDIR), ja)},
        {"Folder", CannotReadLine("a", ErrorOf(SourceFileFault::Folder, EISDIR), ja)},
        {"InPastTheEnd", InPastEndNote(ja)},
        {"InLineCut", InLineCutNote(ja)},
        {"StepLimit", StepLimitLine(1000, ja)},
        {"Stdout", WriteFailedLine(ENOSPC, ja)},
        {"Stdin", ReadFailedLine(EISDIR, ja)},
        {"UnknownOption", RefusalLine(Refusal::UnknownOption, "--fast", ja)},
        {"AmbiguousOption", RefusalLine(Refusal::AmbiguousOption, "--r --run --regs", ja)},
        {"NoValueTaken", RefusalLine(Refusal::NoValueTaken, "--run", ja)},
        {"BadLang", RefusalLine(Refusal::BadLang, "", ja)},
        {"BadOffset", RefusalLine(Refusal::BadOffset, "", ja)},
        {"BadMaxSteps", RefusalLine(Refusal::BadMaxSteps, "", ja)},
        {"BadDump", RefusalLine(Refusal::BadDump, "", ja)},
        {"NoFile", RefusalLine(Refusal::NoFile, "", ja)},
        {"TwoFiles", RefusalLine(Refusal::TwoFiles, "", ja)},
        {"StdinAsFile", RefusalLine(Refusal::StdinAsFile, "", ja)},
        {"MaxStepsWithoutRun", RefusalLine(Refusal::MaxStepsWithoutRun, "", ja)},
    };
    static_assert(static_cast<int>(Refusal::MaxStepsWithoutRun) == 10, "a row for each refusal");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::string line = c.line;
        if (line.ends_with("\n"))
            line.pop_back();
        EXPECT_TRUE(line.ends_with("。")) << line;
    }
    EXPECT_TRUE(UsageLine(ja).starts_with("使い方：orvanta-batch ")) << UsageLine(ja);
    EXPECT_EQ(RefusalLine(Refusal::NoFile, "", ja),
              "orvanta-batch: ファイルが指定されていません。" + UsageLine(ja) + "。");
}

} // namespace
} // namespace orvanta::batch
