/*
 * Checks the explanatory memo on operand-less instructions, plus the small holders of the version
 * texts and the interface language. The memo's language comes from the global ToolVcl, while a
 * counter in the global AppInfo lets it appear once until that counter is cleared. Both outlive a
 * test, so the fixture clears the counter before and after each test and puts the language back.
 * The last two tests work on objects of their own and need no such care.
 */
#include "support/TestSupport.h"

#include "foundation/AppInfo.h"
#include "foundation/CToolVcl.h"
#include "foundation/Tool.h"

namespace orvanta {
namespace {

// Tests compare these rows whole and in order. Neighbouring literals without a comma between them
// form one row, so an added or lost comma changes the number of rows.
const std::vector<std::u16string> kMemoEng = {
    u"--------------------------",
    u"According to CASL2 Spec. : CASL2 2.1 (4), An op code which does not take any operand must "
    u"be ",
    u"immediately followed by one or more spaces.  This rule is applied to",
    u"a group of op code with no operand: RET, RPUSH, RPOP, NOP, START, END.",
    u"You can change the assembler setting.  (Recommented)",
    u"To configure the assembler not to treat this as an error,",
    u"go to the menu bar and select \"Assembler\" \u2192 \"Assembler Settings\".",
    u"Then, Uncheck the checkbox number 6.  (Recommented)",
    u"This is one of the custom specifications for CASL2 tha are independently defined by "
    u"Orvanta.",
};

const std::vector<std::u16string> kMemoJpn = {
    test::U("--------------------------"),
    test::U("CASL2 の仕様：　(言語の仕様 ２．１の（４）) によると"),
    test::U("オペランドをとらない命令(RET, NOP, RPUSH, RPOP,START, END) "
            "の直後の右には空白を置くことになっている。"),
    test::U("アセンブラの設定を変更できます。（推奨） メニューバーの「アセンブラ」--> "
            "「アセンブラの設定」"),
    test::U("--> 6. の項目にチェックマークを外すとエラーとして処理しないように変更できます。"),
    test::U("これは Orvanta の独自仕様です。（推奨）"),
    test::U("CASL2 の学習に支障はありません。"),
};

class AddMsgSpecOfCASL2 : public ::testing::Test {
protected:
    void SetUp() override { AppInfo.ClearSpecMsgKazu(); }
    void TearDown() override {
        ToolVcl.SetLang(savedLang_);
        AppInfo.ClearSpecMsgKazu();
    }
    // Read while the fixture object is being built, before a test body can change the language.
    Language savedLang_ = ToolVcl.GetLang();
};

TEST_F(AddMsgSpecOfCASL2, FollowsTheInterfaceLanguageNotTheChecker) {
    struct Case {
        const char *name;
        int uiLang;
        int checkerLang;
        const std::vector<std::u16string> *memo;
    };
    // The two languages differ in each case, so a memo that followed the checker would come out in
    // the wrong one.
    const Case kCases[] = {
        {"EnglishWindowJapaneseChecker", 1, 0, &kMemoEng},
        {"JapaneseWindowEnglishChecker", 0, 1, &kMemoJpn},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        // The first case leaves the counter at 1, which would suppress the memo of the second.
        AppInfo.ClearSpecMsgKazu();
        ToolVcl.SetLang(LanguageOf(c.uiLang));
        Tool checker;
        checker.EngFlag = LanguageOf(c.checkerLang);
        const std::u16string head = checker.EngFlag != Language::Japanese
                                        ? Tool::HeadEng(MsgKind::Error, 2)
                                        : Tool::HeadJpn(MsgKind::Error, 2);
        // The error's head follows the checker's language and is counted here by hand. That single
        // count is what the sum at the end finds, as the memo adds rows but no count.
        checker.AddMsg(head);
        checker.Count(MsgKind::Error);
        AddMsg_SpecOfCASL2(AppInfo.SpecMsgKazu, checker);

        std::vector<std::u16string> expected{head};
        expected.insert(expected.end(), c.memo->begin(), c.memo->end());
        EXPECT_EQ(checker.MainMsgList, expected);
        EXPECT_EQ(AppInfo.SpecMsgKazu, 1);
        // The memo counts nothing of its own.
        EXPECT_EQ(checker.ErrKazu + checker.WarnKazu + checker.NoteKazu + checker.MemoKazu, 1);
    }
}

// The limit belongs to the counter, not to the list: after the first call neither the same list
// nor a fresh one gets the memo, and the counter stays at 1 instead of reaching 3.
TEST_F(AddMsgSpecOfCASL2, OncePerPassWhateverTheListAndAgainAfterThePassReset) {
    ToolVcl.SetLang(Language::English);
    std::vector<std::u16string> first;
    std::vector<std::u16string> second;
    AddMsg_SpecOfCASL2(AppInfo.SpecMsgKazu, first);
    AddMsg_SpecOfCASL2(AppInfo.SpecMsgKazu, first);
    AddMsg_SpecOfCASL2(AppInfo.SpecMsgKazu, second);
    EXPECT_EQ(first, kMemoEng);
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(AppInfo.SpecMsgKazu, 1);

    AppInfo.ClearSpecMsgKazu();
    AddMsg_SpecOfCASL2(AppInfo.SpecMsgKazu, second);
    EXPECT_EQ(second, kMemoEng);
}

TEST(AppInfo, KeepsVersionAndRightsLine) {
    TAppInfo info;
    EXPECT_EQ(info.GetVerStr(), u"");
    EXPECT_EQ(info.GetCopyrightStr(), u"");
    info.SetVerStr(u"Ver 1.0");
    info.SetCopyrightStr(u"(C) Orvanta");
    EXPECT_EQ(info.GetVerStr(), u"Ver 1.0");
    EXPECT_EQ(info.GetCopyrightStr(), u"(C) Orvanta");
}

TEST(CToolVcl, StartsJapaneseAndStoresZeroOrOne) {
    CToolVcl tv;
    EXPECT_EQ(tv.GetLang(), Language::Japanese);
    tv.SetLang(1);
    EXPECT_EQ(tv.GetLang(), Language::English);
    tv.SetLang(0);
    EXPECT_EQ(tv.GetLang(), Language::Japanese);
    // Any nonzero number selects English, so 7 is stored as English and not kept as 7.
    tv.SetLang(7);
    EXPECT_EQ(tv.GetLang(), Language::English);
}

} // namespace
} // namespace orvanta
