// The about boxes on the window's model, with the form host scripted: the About command writes
// the system facts and shows the first two boxes one after the other, the captions and the
// version of both languages, the links' colours and pointers, the addresses they hand the shell
// and the box they close, the mail that starts once, the icon's double click, where the boxes
// stand, and the two hidden items.

#include "dialogs/TAboutBox.h"
#include "dialogs/TAboutBox1.h"
#include "dialogs/TAboutBoxGA.h"
#include "foundation/AssemblerSettings.h"
#include "platform/FormHost.h"
#include "platform/ShellService.h"
#include "ui/TMFormFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace orvanta::test {

namespace {

using Kind = ScriptedFormHost::Kind;

// Colours are written with red in the lowest byte and blue in the highest, so 0x0000FF is red and
// 0x800000 is navy. Reading them as web colours would swap the two ends.
constexpr int kMaroon = 0x000080;
constexpr int kGreen = 0x008000;
constexpr int kRed = 0x0000FF;
constexpr int kNavy = 0x800000;

/// A step on the shown box as the box of its class.
template <class Box> ScriptedFormHost::Step On(std::function<void(Box &)> act) {
    // The action is captured by value, so the step can run long after this call has returned. The
    // cast is to a reference: if the host shows a box of another class it throws std::bad_cast
    // rather than acting on the wrong object.
    return [act](TForm &f) { act(dynamic_cast<Box &>(f)); };
}

/// What the form host sees when one modal box is closed and a second one then shown and closed.
std::vector<ScriptedFormHost::Event> ModalOneAfterTheOther(std::u16string first,
                                                           std::u16string second) {
    // The first box must be closed and hidden before the second begins. A second box opened from
    // inside the first would put its ModalBegin before the first ModalEnd, and the comparison
    // would fail.
    return {{Kind::ModalBegin, first},  {Kind::ModalEnd, first},  {Kind::Hidden, first},
            {Kind::ModalBegin, second}, {Kind::ModalEnd, second}, {Kind::Hidden, second}};
}

// Fixture for the about boxes: it puts a scripted form host and a recording shell in the place of
// the real services, so a modal box runs its scripted steps and an opened address is only noted
// down.
class AboutBoxesTest : public TMFormTest {
protected:
    // The body runs after all members are built, so both service slots are already filled when
    // Create() makes the form. The bounds are left, top, width and height, and the placement test
    // computes its expected positions from these very numbers. Every test starts in English.
    AboutBoxesTest() {
        Create();
        form->Bounds = {100, 50, 1000, 700};
        form->ScreenBounds = {0, 0, 1600, 1000};
        form->OnFormShow(); // the version and the rights line
        SetLang(1);
    }

    /// The window's, the controller's and the assembler's language.
    void SetLang(int lang) {
        // Three objects each hold a language of their own, and the tests set them together so that
        // no box sees a mixture. Only a test that wants them to differ sets one alone.
        form->SetLang(LanguageOf(lang));
        MainForm.setLanguage(LanguageOf(lang));
        BDG.SetLang(LanguageOf(lang));
    }

    TMenuItem &Item(std::u16string_view name) { return form->MenuItemOf(name); }

    ScriptedFormHost forms;
    RecordingShellService shell;

private:
    // The slots are declared after the services they refer to. Members are destroyed in reverse
    // order, so each slot goes before its service does.
    ScopedService<FormHost> formSlot_{forms};
    ScopedService<ShellService> shellSlot_{shell};
};

// Language 0 is Japanese and 1 is English; the caption is the one expected in that language.
struct LangCase {
    const char *name;
    int lang;
    std::u16string caption;
};

TEST_F(AboutBoxesTest, AboutWritesTheSystemFactsThenShowsTheFirstBoxThenTheSecond) {
    const LangCase cases[] = {
        {"English", 1, u"About Orvanta ENU"},
        {"Japanese", 0, U("バージョン情報")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetLang(c.lang);
        // The system name differs in each round, so the check of the stored facts cannot pass on a
        // value left by the round before.
        system.osName = Utf8ToU16(c.name);
        std::vector<std::u16string> seen;
        // Takes the common base of the boxes, so one lambda notes caption, version and rights for
        // either of them, in the order in which they are shown.
        const auto note = [&seen](const TAboutBoxFrame &box) {
            seen.push_back(box.Caption());
            seen.push_back(box.VersionLabel.Caption());
            seen.push_back(box.CopyrightLabel.Caption());
        };
        // Both scripts must be in place before the menu click, because the boxes open and close
        // within that one call.
        forms.ScriptModal(u"AboutBox1", {On<TAboutBox1>([&](TAboutBox1 &b) {
                              // The facts are written before the first box shows.
                              EXPECT_EQ(store.ReadString(u"System", u"OS_Version", u""),
                                        Utf8ToU16(c.name) + u", Linux 6.1.0");
                              note(b);
                              // The first box is closed by OK and the second by Esc; the About
                              // command goes on to the second box after the first one's OK.
                              b.OKButton.Click();
                          })});
        forms.ScriptModal(u"AboutBox", {On<TAboutBox>([&](TAboutBox &b) {
                              note(b);
                              (void)b.PressKey(vkEscape);
                          })});
        Item(u"HelpAboutMenuItem").Click();
        EXPECT_EQ(forms.TakeEvents(), ModalOneAfterTheOther(u"AboutBox1", u"AboutBox"));
        const std::u16string version = u"Ver. 6.16.4";
        const std::u16string rights = U("© The Orvanta project");
        EXPECT_EQ(seen, (std::vector<std::u16string>{c.caption, version, rights, c.caption, version,
                                                     rights}));
        // The count is nine in both rounds, so the second click writes over the entries of the
        // first and adds none.
        EXPECT_EQ(store.SectionEntries(u"System").size(), 9u);
        // A script still waiting here would mean that a box was never shown.
        EXPECT_EQ(forms.PendingScripts(), 0u);
    }
}

TEST_F(AboutBoxesTest, OkIsTheDefaultButtonAndEscClosesEveryBox) {
    struct KeyCase {
        const char *name;
        int key;
        TModalResult result;
    };
    const KeyCase keys[] = {{"Enter", vkReturn, TModalResult::mrOk},
                            {"Esc", vkEscape, TModalResult::mrCancel}};
    for (const auto &k : keys) {
        SCOPED_TRACE(k.name);
        // New boxes are made for each key, so neither a modal result nor a visible state is
        // carried from Enter to Esc.
        TAboutBox1 box1;
        TAboutBox box;
        TAboutBoxGA boxGA;
        for (TAboutBoxFrame *b : std::initializer_list<TAboutBoxFrame *>{&box1, &box, &boxGA}) {
            SCOPED_TRACE(U16ToUtf8(b->Name()));
            EXPECT_EQ(b->DefaultButton(), &b->OKButton);
            EXPECT_EQ(b->OKButton.Caption(), u"OK");
            // The script is filed under the box's own name and has to be set before ShowModal(),
            // which returns only once the key has closed the box.
            forms.ScriptModal(b->Name(), {[&k](TForm &f) { (void)f.PressKey(k.key); }});
            EXPECT_EQ(b->ShowModal(), k.result);
            EXPECT_FALSE(b->Visible());
        }
    }
}

TEST_F(AboutBoxesTest, LinksOfTheFirstBoxTurnRedWithTheHandAndBackToTheirOwnColours) {
    TAboutBox1 box;
    box.Create();
    EXPECT_EQ(box.VersionLabel.Font().Color, kNavy);
    EXPECT_EQ(box.AuthorLabel.Font().Color, kNavy);
    EXPECT_EQ(box.ProductNameLabel.Font().Color, kMaroon);
    EXPECT_EQ(box.OrvantaLabel.Font().Color, kGreen);
    struct HoverCase {
        const char *name;
        TLabel &label;
        // The colour expected once the pointer has left, which is not the one the label starts
        // with: both labels are navy after Create(), then VersionLabel rests at maroon and
        // AuthorLabel at green.
        int left;
    };
    const HoverCase cases[] = {{"VersionLabel", box.VersionLabel, kMaroon},
                               {"AuthorLabel", box.AuthorLabel, kGreen}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.label.MouseEnter();
        EXPECT_EQ(c.label.Font().Color, kRed);
        EXPECT_EQ(c.label.Cursor(), TCursor::crHandPoint);
        c.label.MouseLeave();
        EXPECT_EQ(c.label.Font().Color, c.left);
        EXPECT_EQ(c.label.Cursor(), TCursor::crDefault);
    }
    // Hints are compared whole, including the leading bar and, for the version label, the trailing
    // space.
    EXPECT_EQ(box.AuthorLabel.Hint(), u"|You can mail to the author by clicking there.");
    EXPECT_EQ(box.VersionLabel.Hint(), u"|Clicking leads to a web page for supports and updates. ");
}

TEST_F(AboutBoxesTest, TheSecondBoxShowsTheHandOverItsTwoLinks) {
    TAboutBox box;
    box.Create();
    // Only the pointer shape is checked for these two links; the colour change is a matter of the
    // first box.
    for (TLabel *label : {&box.LabelOrvanta, &box.CopyrightLabel}) {
        SCOPED_TRACE(U16ToUtf8(label->Name()));
        label->MouseEnter();
        EXPECT_EQ(label->Cursor(), TCursor::crHandPoint);
        label->MouseLeave();
        EXPECT_EQ(label->Cursor(), TCursor::crDefault);
    }
}

/// A click on a label of the shown box.
template <class Box> ScriptedFormHost::Step ClickOn(TLabel Box::*label) {
    // A pointer to member lets a table name the label before any box exists. The label is looked
    // up in the shown box only when the step runs.
    return [label](TForm &f) { (dynamic_cast<Box &>(f).*label).Click(); };
}

// One link to click: the window's method that shows the box, the name its script is filed under,
// the steps to run in it and the exact address the shell must receive, trailing spaces included.
struct LinkCase {
    const char *name;
    int lang;
    int (TMForm::*show)();
    std::u16string box;
    std::vector<ScriptedFormHost::Step> steps;
    std::u16string address;
};

TEST_F(AboutBoxesTest, EachLinkHandsItsAddressToTheShellAndClosesTheBox) {
    const std::u16string enIndex = u"file:///home/user/w/Help_html/en/index.html";
    const std::u16string jaIndex = u"file:///home/user/w/Help_html/ja/index.html";
    const std::u16string jaSubject = U("ここを直すともっと良くなる！ Orvanta");
    // Shared by both languages of the second box's rights link; the mail address of the first box
    // has no body.
    const std::u16string body = U("&body=次のような不具合ありました。");
    // Switches the assembler alone and leaves the window and its controller Japanese. The English
    // address expected afterwards shows that the third box follows the assembler.
    const auto toEnglish = [this](TForm &) { BDG.SetLang(Language::English); };
    const LinkCase cases[] = {
        {"Box1VersionEnglish",
         1,
         &TMForm::ShowAboutBox1,
         u"AboutBox1",
         {ClickOn(&TAboutBox1::VersionLabel)},
         enIndex},
        {"Box1VersionJapanese",
         0,
         &TMForm::ShowAboutBox1,
         u"AboutBox1",
         {ClickOn(&TAboutBox1::VersionLabel)},
         jaIndex},
        {"Box1AuthorEnglish",
         1,
         &TMForm::ShowAboutBox1,
         u"AboutBox1",
         {ClickOn(&TAboutBox1::AuthorLabel)},
         u"mailto:?Subject=About Orvanta  "},
        {"Box1AuthorJapanese",
         0,
         &TMForm::ShowAboutBox1,
         u"AboutBox1",
         {ClickOn(&TAboutBox1::AuthorLabel)},
         u"mailto:?Subject=" + jaSubject},
        {"BoxOrvantaEnglish",
         1,
         &TMForm::ShowAboutBox,
         u"AboutBox",
         {ClickOn(&TAboutBox::LabelOrvanta)},
         enIndex},
        {"BoxRightsEnglish",
         1,
         &TMForm::ShowAboutBox,
         u"AboutBox",
         {ClickOn(&TAboutBox::CopyrightLabel)},
         u"mailto:?Subject=About Orvanta ENU  " + body},
        {"BoxRightsJapanese",
         0,
         &TMForm::ShowAboutBox,
         u"AboutBox",
         {ClickOn(&TAboutBox::CopyrightLabel)},
         u"mailto:?Subject=" + jaSubject + body},
        {"GlobalAuthorJapanese",
         0,
         &TMForm::ShowAboutBoxGA,
         u"AboutBoxGA",
         {ClickOn(&TAboutBoxGA::AuthorLabel)},
         jaIndex},
        // The third box asks the assembler's language again at the click.
        {"GlobalAuthorAfterASwitch",
         0,
         &TMForm::ShowAboutBoxGA,
         u"AboutBoxGA",
         {toEnglish, ClickOn(&TAboutBoxGA::AuthorLabel)},
         enIndex},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetLang(c.lang);
        // Calls are dropped in each round, so the comparison below proves exactly one address for
        // this link.
        shell.calls.clear();
        forms.ScriptModal(c.box, c.steps);
        // The parentheses are needed, since a call binds tighter than the member pointer operator.
        EXPECT_EQ((form.get()->*c.show)(), 0);
        // Closed by the link itself: the close box was never needed.
        EXPECT_EQ(forms.TakeEvents(),
                  (std::vector<ScriptedFormHost::Event>{
                      {Kind::ModalBegin, c.box}, {Kind::ModalEnd, c.box}, {Kind::Hidden, c.box}}));
        EXPECT_EQ(shell.calls, (std::vector<RecordingShellService::Call>{{c.address, true}}));
        EXPECT_TRUE(Boxes().Calls().empty());
    }
}

TEST_F(AboutBoxesTest, ALinkOfTheFirstBoxClosesItAndTheSecondFollows) {
    forms.ScriptModal(u"AboutBox1", {ClickOn(&TAboutBox1::AuthorLabel)});
    forms.ScriptModal(u"AboutBox", {[](TForm &f) { (void)f.PressKey(vkEscape); }});
    Item(u"HelpAboutMenuItem").Click();
    EXPECT_EQ(forms.TakeEvents(), ModalOneAfterTheOther(u"AboutBox1", u"AboutBox"));
    // Asserted, not just expected, because the next line indexes the list. A count of one also
    // shows that closing the second box with Esc sends nothing.
    ASSERT_EQ(shell.calls.size(), 1u);
    EXPECT_EQ(shell.calls[0].address, u"mailto:?Subject=About Orvanta  ");
}

TEST_F(AboutBoxesTest, TheSecondBoxStartsOneMailAndTellsWhenTheMailerDidNotStart) {
    struct MailCase {
        const char *name;
        bool opened;
        std::vector<std::u16string> boxes;
    };
    const MailCase cases[] = {
        {"Opened", true, {}},
        {"NotOpened", false, {u"Fail to execute a mailer.\n0=iRt ABOUT  2E01BF53"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        shell.calls.clear();
        shell.answer = c.opened;
        TAboutBox box;
        box.Create();
        EXPECT_EQ(box.MailFlag, 0);
        // One answer is queued for each message box expected, so none is queued when the mailer
        // opens.
        for (std::size_t i = 0; i < c.boxes.size(); ++i)
            Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
        // The first click sets MailFlag and calls the shell; the second finds the flag set and
        // does not call it again. This holds for a mailer that did not start too: there is no
        // second try and no second message, and the modal result is still mrOk.
        box.CopyrightLabel.Click();
        box.CopyrightLabel.Click();
        EXPECT_EQ(box.MailFlag, 1);
        EXPECT_EQ(shell.calls.size(), 1u);
        EXPECT_EQ(box.ModalResult(), TModalResult::mrOk);
        std::vector<std::u16string> texts;
        for (const auto &call : Boxes().TakeCalls())
            texts.push_back(call.text);
        EXPECT_EQ(texts, c.boxes);
    }
}

TEST_F(AboutBoxesTest, TheIconsDoubleClickTellsTheSystemThenShowsTheTestBox) {
    TAboutBox1 box;
    box.Create();
    // Two answers, one for each message box the double click brings up in turn: first the system's
    // name, then the test box.
    Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
    Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
    box.ProgramIcon.DblClick();
    const auto calls = Boxes().TakeCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].text, u"Debian GNU/Linux 12 (bookworm), Linux 6.1.0\n");
    EXPECT_EQ(calls[1].text, u"ProgramIconDblClick()");
    EXPECT_EQ(calls[1].caption, u"Test");
    EXPECT_EQ(calls[1].buttons, MsgBoxButtons::Ok);
    EXPECT_EQ(box.ProgramIcon.Picture(), u"ProgramIcon");
}

TEST_F(AboutBoxesTest, BoxesStandOverTheWindowAndTheFirstAThirdDownItsScreen) {
    // Over the window: a seventh of its height down, centred on its work panel.
    form->NonCtrlPanel.ReportBounds(0, 0, 800, 600);
    // The centre line of the work panel: window left 100 plus half the panel's 800 gives 500. Half
    // the window's own width of 1000 would give 600, so the test tells the two apart.
    const int left = 100 + 800 / 2;
    struct PlaceCase {
        const char *name;
        int (TMForm::*show)();
        std::u16string box;
        int left;
        int top;
    };
    // Worked through, the first box centres on the screen's middle and a third of its height: left
    // 800 - 149 = 651, top 333 - 123 = 210 in whole numbers. The other two ignore the screen: the
    // second stands at 500 - 144 = 356 and the third at 500 - 149 = 351, both with top 50 + 100 =
    // 150.
    const PlaceCase cases[] = {
        {"First", &TMForm::ShowAboutBox1, u"AboutBox1", 800 - 298 / 2, 1000 / 3 - 246 / 2},
        {"Second", &TMForm::ShowAboutBox, u"AboutBox", left - 288 / 2, 50 + 700 / 7},
        {"Global", &TMForm::ShowAboutBoxGA, u"AboutBoxGA", left - 298 / 2, 50 + 700 / 7},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // No expected position is negative, so a step that never ran fails the checks below.
        int shownLeft = -1;
        int shownTop = -1;
        // The position is read inside the step, while the box is shown, and the step then closes
        // the box itself so that the show call can return.
        forms.ScriptModal(c.box, {[&](TForm &f) {
                              shownLeft = f.Left();
                              shownTop = f.Top();
                              EXPECT_EQ(f.Position(), TPosition::poDesigned);
                              f.SetModalResult(TModalResult::mrOk);
                          }});
        EXPECT_EQ((form.get()->*c.show)(), 0);
        EXPECT_EQ(shownLeft, c.left);
        EXPECT_EQ(shownTop, c.top);
    }
}

// Each hidden item opens its one box and nothing after it: had the first item taken the Help
// menu's path, AboutBox would stand between the two in the events.
TEST_F(AboutBoxesTest, TheHiddenItemsShowTheFirstAndTheThirdBox) {
    forms.ScriptModal(u"AboutBox1", {[](TForm &f) { f.SetModalResult(TModalResult::mrOk); }});
    forms.ScriptModal(u"AboutBoxGA", {[](TForm &f) { f.SetModalResult(TModalResult::mrOk); }});
    Item(u"AboutBoxLegacy6MenuItem").Click();
    Item(u"AboutBoxGlobalAreaMenuItem").Click();
    EXPECT_EQ(forms.TakeEvents(), ModalOneAfterTheOther(u"AboutBox1", u"AboutBoxGA"));
    // Neither writes the system facts: only the Help menu's item does.
    EXPECT_TRUE(store.SectionEntries(u"System").empty());
}

} // namespace

} // namespace orvanta::test
