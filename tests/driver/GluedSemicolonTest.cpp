// A semicolon glued to an op code without operand, and the search for RET, over whole assemblies
// of editor text (tabs between the fields, comments still on the lines): only the op code of a
// line counts, never its comment or an operand that begins with the letters RET.

#include "support/TestSupport.h"

#include "driver/DriverFixture.h"

#include "foundation/CToolVcl.h"

#include <algorithm>
#include <array>

namespace orvanta::test {
namespace {

/// The first program calls the second and loops; only the second returns.
constexpr std::u16string_view kRetsubLoop =
    u"MAIN\tSTART\n\tCALL\tRETSUB\n\tJUMP\tMAIN\n\tEND\nRETSUB\tSTART\n\tRET\n\tEND";
constexpr std::u16string_view kRpopQuoted =
    u"MAIN\tSTART\n\tLD\tGR1,A\t;not RPOP;\n\tRET\nA\tDC\t1\n\tEND";
constexpr std::u16string_view kRpopGlued = u"MAIN\tSTART\n\tRPOP;back\n\tRET\n\tEND";
constexpr std::u16string_view kRetQuoted =
    u"MAIN\tSTART\n\tLD\tGR1,A\t; RET; comes next\n\tRET\nA\tDC\t1\n\tEND";
constexpr std::u16string_view kRetGlued = u"MAIN\tSTART\n\tRET;back\n\tEND";

class GluedSemicolonTest : public DriverTest {
protected:
    GluedSemicolonTest() : savedUiLang_(ToolVcl.GetLang()) {}
    ~GluedSemicolonTest() override { ToolVcl.SetLang(savedUiLang_); }

    /// The window, the assembler and the user interface in one language.
    void SetLang(Language lang) {
        host.lang = lang;
        BDG.SetLang(lang);
        ToolVcl.SetLang(lang);
    }

private:
    Language savedUiLang_;
};

TEST_F(GluedSemicolonTest, OnlyTheOpCodeOfALineCounts) {
    struct Case {
        const char *name;
        Language lang;
        int strict;
        std::u16string_view source;
        std::array<int, 2> errorsWarnings;
        std::u16string_view line; ///< a line of the report; empty when nothing is reported
    };
    const Case kCases[] = {
        {"RetsubIsNoRet",
         Language::English,
         0,
         kRetsubLoop,
         {0, 1},
         u"Warning: line=4    RET opcode is not found anywhere in Nr. 1 program.  It may run out "
         u"of control.  Or it may go into an infinite loop."},
        {"RetsubIsNoRetJapanese",
         Language::Japanese,
         0,
         kRetsubLoop,
         {0, 1},
         u"警告： 4 行目：     1 番目のプログラム  RET 命令が一つもない。 暴走の可能性が大きい。 "
         u"あるいは、無限ループに入り、実行が終了しない。"},
        {"RpopQuotedStrict", Language::English, 1, kRpopQuoted, {0, 0}, u""},
        {"RpopQuotedStrictJapanese", Language::Japanese, 1, kRpopQuoted, {0, 0}, u""},
        {"RpopGluedStrict",
         Language::English,
         1,
         kRpopGlued,
         {1, 0},
         u"    RPOP;  Remove off a semicolon from a op code that does not take any operand."},
        {"RpopGluedStrictJapanese",
         Language::Japanese,
         1,
         kRpopGlued,
         {1, 0},
         u"    RPOP;  オペランドをとらない命令語の直後にセミコンがある。"},
        {"RetQuoted", Language::English, 0, kRetQuoted, {0, 0}, u""},
        {"RetQuotedStrict", Language::English, 1, kRetQuoted, {0, 0}, u""},
        {"RetQuotedJapanese", Language::Japanese, 0, kRetQuoted, {0, 0}, u""},
        {"RetQuotedStrictJapanese", Language::Japanese, 1, kRetQuoted, {0, 0}, u""},
        {"RetGlued",
         Language::English,
         0,
         kRetGlued,
         {0, 1},
         u"Warning: line=2   RET;      A space is expected right after the RET opcode.  Not RET; "
         u", but RET ;  (Spec. of CASL2 2.1 (4))."},
        {"RetGluedStrictJapanese",
         Language::Japanese,
         1,
         kRetGlued,
         {1, 0},
         u"エラー： 2 行目：     RET;   RET 命令の直後にコメント記号（;）がある。 "},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        view.Clear();
        SetLang(c.lang);
        BDG.SetRetSemiColonErrorFlag(c.strict);
        SetSource(c.source);
        AssembleDriver driver;
        EXPECT_EQ(driver.Assemble(), c.errorsWarnings[0] == 0 ? 0 : 9999);
        EXPECT_EQ(view.asmCounts[0], c.errorsWarnings[0]);
        EXPECT_EQ(view.asmCounts[1], c.errorsWarnings[1]);
        const auto &rows = view.msgGridRows;
        if (!c.line.empty()) {
            EXPECT_NE(std::find(rows.begin(), rows.end(), c.line), rows.end());
        }
    }
}

} // namespace
} // namespace orvanta::test
