// Where the window's modal dialogs open when a learner picks their menu items: over the window,
// with their top at a fraction of its height and their middle over its work panel, or centred on
// the window where the dialog's design keeps it so. Every dialog is shown the same one way, so a
// window moved or resized takes each of them along; a dialog shown modally any other way fails
// the test that shows it.
#include "DialogFixture.h"
#include "StatusBarShown.h"

#include "dialogs/DialogSupport.h"
#include "dialogs/TSettingAssemblerDialog20.h"
#include "platform/components/TButton.h"
#include "platform/components/TStatusBar.h"
#include "ui/TRollBackSetteiForm.h"

#include <gtest/gtest-spi.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace orvanta::test {
namespace {

class ModalPlacesTest : public DialogTest {
protected:
    /// The window with the assembler settings dialog, which lives as long as the window.
    TMForm &OpenAsTheStartDoes() {
        TMForm &f = Open();
        CreateSettingAssemblerDialog20();
        return f;
    }
    ~ModalPlacesTest() override { DestroySettingAssemblerDialog20(); }

    /// Clicks every item of the menus that a learner can click in the idle window, each in a
    /// window of its own in the language asked for, and names it in `item` as it does.
    void ClickEveryMenuItem(bool english, std::string &item);
};

/// Where a dialog's design opens it: over the window with its top at 1/b of the window's height,
/// centred on the window, or a third of the way down the window's screen.
enum class At { Over, Centred, Screen };
struct Place {
    const char16_t *form;
    At at;
    int b = 0;
};

// clang-format off
constexpr Place kPlaces[] = {
    {u"RollBackSetteiForm",        At::Over, 5},
    {u"TRegMryIniSetForm",         At::Over, 5},
    {u"TSettingAssemblerDialog20", At::Over, 5},
    {u"GoToLineForm",              At::Over, 6},
    {u"AboutBox1",                 At::Screen}, // the first of the two boxes the about item shows
    {u"AboutBox",                  At::Over, 7},
    {u"TMryOffsetForm",            At::Centred},
    {u"TStyleSetForm",             At::Centred},
    {u"FindFilenameForm",          At::Centred},
};
// clang-format on

/// The window's host that checks each modal showing against the places above as it begins, and
/// notes the forms shown; a form without a place fails. The window is at {120, 40, 1000, 700},
/// its work panel 800 wide, its screen 1920 by 1080.
class PlacesHost : public PlacedModalsHost {
public:
    void RunModal(TForm &form) override {
        const std::string name = U16ToUtf8(form.Name());
        shown.insert(name);
        const auto *place =
            std::ranges::find_if(kPlaces, [&](const Place &p) { return form.Name() == p.form; });
        if (place == std::end(kPlaces)) {
            ADD_FAILURE() << name << " opens from " << item << " and has no place in kPlaces";
        } else if (place->at == At::Centred) {
            EXPECT_EQ(form.Position(), TPosition::poMainFormCenter) << name;
        } else if (place->at == At::Screen) {
            EXPECT_EQ(form.Top(), 1080 / 3 - form.Height() / 2) << name;
            EXPECT_EQ(form.Left(), 1920 / 2 - form.Width() / 2) << name;
        } else {
            EXPECT_EQ(form.Position(), TPosition::poDesigned) << name;
            EXPECT_EQ(form.Top(), 40 + 700 / place->b) << name;
            EXPECT_EQ(form.Left(), 120 + 800 / 2 - form.Width() / 2) << name;
        }
        PlacedModalsHost::RunModal(form);
    }
    std::string item;
    std::set<std::string> shown;
};

/// The names of the menu bar's items a learner can click, each a leaf.
void CollectClickable(const std::vector<TMenuItem *> &items, std::vector<std::u16string> &names) {
    for (const TMenuItem *item : items) {
        if (!item->Visible() || !item->Enabled() || item->IsSeparator())
            continue;
        if (item->Items.empty())
            names.push_back(item->Name());
        else
            CollectClickable(item->Items, names);
    }
}

void ModalPlacesTest::ClickEveryMenuItem(bool english, std::string &item) {
    std::vector<std::u16string> items;
    CollectClickable(OpenAsTheStartDoes().MainMenu, items);
    ASSERT_FALSE(items.empty());
    // The walk looks at the dialogs the items open, not at the boxes some items show on the way.
    Boxes().AnswerEveryBox();
    for (const std::u16string &name : items) {
        item = U16ToUtf8(name);
        SCOPED_TRACE(item);
        TMForm &f = OpenAsTheStartDoes();
        english ? f.OnMenuItemENUClick() : f.OnMenuItemJPNClick();
        f.Bounds = {120, 40, 1000, 700};
        f.ScreenBounds = {0, 0, 1920, 1080};
        f.NonCtrlPanel.ReportBounds(0, 0, 800, 600);
        f.MenuItemOf(name).Click();
        Boxes().Clear();
    }
}

/// Every dialog of the places was opened by some item of the menus.
void ExpectEveryPlaceOpened(const std::set<std::string> &opened) {
    for (const Place &p : kPlaces)
        EXPECT_TRUE(opened.contains(U16ToUtf8(p.form)))
            << "no menu item opens " << U16ToUtf8(p.form);
}

// Every item of the menus is clicked in a window of its own, so that each dialog the window's
// menus open is seen, whether its place is in the table or not.
TEST_F(ModalPlacesTest, EachDialogOpensOverTheWindowOrCentredOnItAsItsDesignSays) {
    PlacesHost places;
    ScopedService<FormHost> hostSlot{places};
    ClickEveryMenuItem(false, places.item);
    ExpectEveryPlaceOpened(places.shown);
}

/// The window's host that checks each form as it is shown, modally or beside the window: its
/// caption, each button's caption, and, for a form with a status bar, a hint shown on its bar or
/// on the main window's second one (which bars show it is StatusBarHintsTest's).
class TextsHost : public PlacedModalsHost {
public:
    void RunModal(TForm &form) override {
        Check(form);
        PlacedModalsHost::RunModal(form);
    }
    void ShowForm(TForm &form) override {
        Check(form);
        PlacedModalsHost::ShowForm(form);
    }
    std::string item;
    std::set<std::string> checked;

private:
    void Check(TForm &form) {
        const std::string name = U16ToUtf8(form.Name());
        SCOPED_TRACE(name + " from " + item);
        checked.insert(name);
        EXPECT_FALSE(form.Caption().empty()) << name << " has no caption";
        for (TComponent *c : form.Components()) {
            if (const auto *button = dynamic_cast<const TButton *>(c)) {
                EXPECT_FALSE(button->Caption().empty())
                    << name << "'s " << U16ToUtf8(c->Name()) << " has no caption";
            }
            if (const auto *bar = dynamic_cast<const TStatusBar *>(c);
                bar != nullptr && MForm != nullptr) {
                ASSERT_TRUE(form.OnShowHint) << name << " shows no hint on the status bars";
                form.OnShowHint(u"The long part of the hint");
                EXPECT_TRUE(ShownOn(*bar) == u"The long part of the hint" ||
                            ShownOn(MForm->StatusBar2) == u"The long part of the hint")
                    << name << " shows the hint neither on its own bar nor on the window's";
            }
        }
    }
};

// Each dialog the menus open has its texts in each language: its caption and its buttons'
// (its texts' tables written in its language), and a hint shown on the status bars.
TEST_F(ModalPlacesTest, EachDialogTheMenusOpenHasItsCaptionsInEachLanguageAndItsHintOnItsBar) {
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Japanese");
        TextsHost texts;
        ScopedService<FormHost> hostSlot{texts};
        ClickEveryMenuItem(english, texts.item);
        ExpectEveryPlaceOpened(texts.checked);
    }
}

/// A dialog shown modally without being placed, as a new dialog might be shown.
void ShowUnplaced() {
    TRollBackSetteiForm dialog;
    (void)dialog.ShowModal();
}

/// A dialog whose design keeps its place, shown as one its design centres.
void ShowDesignedAsCentred() {
    TRollBackSetteiForm dialog;
    (void)ShowModalCentredOnMainForm(dialog);
}

TEST_F(ModalPlacesTest, ADialogShownModallyAnyOtherWayFailsTheTestThatShowsIt) {
    (void)OpenAsTheStartDoes();
    // The failures the window's dialog host records are caught here, so this test passes.
    EXPECT_NONFATAL_FAILURE(ShowUnplaced(),
                            "RollBackSetteiForm is shown modally where its design left it");
    EXPECT_NONFATAL_FAILURE(ShowDesignedAsCentred(),
                            "RollBackSetteiForm is shown modally where its design left it");
    // The one way passes.
    TRollBackSetteiForm dialog;
    EXPECT_EQ(ShowModalOverMainForm(dialog, 1, 5), TModalResult::mrCancel);
    const auto events = forms.TakeEvents();
    EXPECT_EQ(std::ranges::count(events, ScriptedFormHost::Event{ScriptedFormHost::Kind::ModalBegin,
                                                                 u"RollBackSetteiForm"}),
              3)
        << "each of the three showings ran";
}

/// Whether `text` names `word` whole: neither side runs on into a longer name.
bool NamesWhole(const std::string &text, const std::string &word) {
    const auto partOfName = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    };
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || !partOfName(text[at - 1])) &&
            (end == text.size() || !partOfName(text[end])))
            return true;
    }
    return false;
}

/// The test files of `folder` (under tests/) that name the form or its class, but this file.
std::vector<std::string> FilesNaming(const char *folder, const std::string &form) {
    std::vector<std::string> naming;
    const std::filesystem::path tests = std::filesystem::path(ORVANTA_PROJECT_DIR) / "tests";
    for (const auto &entry : std::filesystem::directory_iterator(tests / folder)) {
        const std::string name = entry.path().filename().string();
        if (name == "ModalPlacesTest.cpp" || !name.ends_with("Test.cpp"))
            continue;
        std::stringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        if (NamesWhole(text.str(), form) || NamesWhole(text.str(), "T" + form))
            naming.push_back(name);
    }
    return naming;
}

// Each dialog the menus open has tests of its own: what it does headless, and once on its
// widgets.
TEST(ModalPlaces, EachDialogOfThePlacesIsTestedHeadlessAndOnItsWidgets) {
    for (const Place &p : kPlaces) {
        const std::string form = U16ToUtf8(p.form);
        EXPECT_FALSE(FilesNaming("dialogs", form).empty())
            << form << " has no test of its own in tests/dialogs";
        EXPECT_FALSE(FilesNaming("qt", form).empty()) << form << " has no test in tests/qt";
    }
}

} // namespace
} // namespace orvanta::test
