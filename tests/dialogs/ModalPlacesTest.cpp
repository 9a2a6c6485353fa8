// Where the window's modal dialogs open when a learner picks their menu items: over the window,
// with their top at a fraction of its height and their middle over its work panel, or centred on
// the window where the dialog's design keeps it so. Every dialog is shown the same one way, so a
// window moved or resized takes each of them along; a dialog shown modally any other way fails
// the test that shows it.
#include "DialogFixture.h"

#include "dialogs/DialogSupport.h"
#include "dialogs/TSettingAssemblerDialog20.h"
#include "ui/TRollBackSetteiForm.h"

#include <gtest/gtest-spi.h>

#include <algorithm>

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
};

TEST_F(ModalPlacesTest, EachDialogOpensOverTheWindowOrCentredOnItAsItsDesignSays) {
    struct Case {
        const char16_t *item;
        const char16_t *form;
        int b; ///< the top at 1/b of the window's height; 0: centred on the window by its design
    };
    const Case kCases[] = {
        {u"ClockCtrlBoxSetteiMenuItem", u"RollBackSetteiForm", 5},
        {u"RegMryIniSetMenuItem", u"TRegMryIniSetForm", 5},
        {u"SettingsAssemblerMenuItem", u"TSettingAssemblerDialog20", 5},
        {u"GoToLineMenuItem", u"GoToLineForm", 6},
        {u"HelpAboutMenuItem", u"AboutBox", 7}, // the second of the two boxes it shows
        {u"BinaryCodeOffsetMenuItem", u"TMryOffsetForm", 0},
        {u"StyleMenuItem", u"TStyleSetForm", 0},
        {u"FindAFileInFilesMenuItem", u"FindFilenameForm", 0},
    };
    TMForm &f = OpenAsTheStartDoes();
    f.Bounds = {120, 40, 1000, 700};
    f.ScreenBounds = {0, 0, 1920, 1080};
    f.NonCtrlPanel.ReportBounds(0, 0, 800, 600);
    for (const Case &c : kCases) {
        SCOPED_TRACE(std::string(c.form, c.form + std::char_traits<char16_t>::length(c.form)));
        bool shown = false;
        forms.ScriptModal(c.form, {[&](TForm &d) {
                              shown = true;
                              if (c.b == 0) {
                                  EXPECT_EQ(d.Position(), TPosition::poMainFormCenter);
                              } else {
                                  EXPECT_EQ(d.Position(), TPosition::poDesigned);
                                  EXPECT_EQ(d.Top(), 40 + 700 / c.b);
                                  EXPECT_EQ(d.Left(), 120 + 800 / 2 - d.Width() / 2);
                              }
                              d.SetModalResult(TModalResult::mrCancel);
                          }});
        f.MenuItemOf(c.item).Click();
        EXPECT_TRUE(shown);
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

} // namespace
} // namespace orvanta::test
