// The forms that copy the long hint under the mouse into the main window's second status bar and
// into their own: what each bar then shows, also where the main window's bar still showed its
// panel (the window's own hint event, which turns it to its one-panel mode, has not run yet).
#include "DialogFixture.h"

#include "dialogs/ReWriteMryValForm/TReWriteMryForm.h"
#include "dialogs/ReWriteRegValForm/TReWriteRegValForm.h"
#include "dialogs/TDspResultFileForm.h"
#include "dialogs/TEffAdrCntForm.h"
#include "dialogs/TFindFilenameForm.h"
#include "dialogs/TGoToLineForm.h"
#include "dialogs/TMoveToAdrForm.h"
#include "dialogs/TMoveToMryValForm.h"
#include "dialogs/TStyleSetForm.h"
#include "ui/TRollBackSetteiForm.h"
#include "ui/TTMCtrlBoxForm.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace orvanta::test {
namespace {

/// What a status bar shows: its simple text across the whole bar, or its panels' texts.
std::u16string ShownOn(const TStatusBar &bar) {
    if (bar.ShowsSimpleText())
        return bar.SimpleText();
    std::u16string panels;
    for (int i = 0; i < bar.PanelCount(); ++i)
        panels += (i == 0 ? u"" : u" | ") + bar.PanelText(i);
    return u"[panels] " + panels;
}

/// The form's own status bar, by its name.
const TStatusBar &OwnBarOf(const TForm &form) {
    const auto *bar = dynamic_cast<const TStatusBar *>(form.FindComponent(u"StatusBar1"));
    if (bar == nullptr)
        throw std::logic_error("the form has no StatusBar1");
    return *bar;
}

/// A form made as its command makes it, handed to `use`.
using WithForm = std::function<void(const std::function<void(TForm &)> &use)>;

template <class F> WithForm Made() {
    return [](const std::function<void(TForm &)> &use) {
        F form;
        form.Create();
        use(form);
    };
}

class StatusBarHintsTest : public DialogTest {};

TEST_F(StatusBarHintsTest, EachFormsHintShowsAcrossBothStatusBars) {
    struct Case {
        const char *form;
        WithForm with;
    };
    const Case kCases[] = {
        {"MoveToAdrForm", Made<TMoveToAdrForm>()},
        {"MoveToMryValForm", Made<TMoveToMryValForm>()},
        {"FindFilenameForm", Made<TFindFilenameForm>()},
        {"EffAdrCntForm", Made<TEffAdrCntForm>()},
        {"ReWriteMryForm", Made<TReWriteMryForm>()},
        {"ReWriteRegValForm", Made<TReWriteRegValForm>()},
        {"RollBackSetteiForm", Made<TRollBackSetteiForm>()},
        {"TMCtrlBoxForm", [](const std::function<void(TForm &)> &use) { use(TMCtrlBoxForm); }},
    };
    Open();
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.form);
        // The main window's bar as the window starts: its one panel, the file's name.
        form->StatusBar2.SetSimplePanel(false);
        form->StatusBar2.SetPanelText(0, u"a.casl");
        ASSERT_EQ(ShownOn(form->StatusBar2), u"[panels] a.casl");
        c.with([this](TForm &shown) {
            ASSERT_TRUE(shown.OnShowHint);
            shown.OnShowHint(u"The long part of the hint");
            EXPECT_EQ(ShownOn(form->StatusBar2), u"The long part of the hint");
            EXPECT_EQ(ShownOn(OwnBarOf(shown)), u"The long part of the hint");
        });
    }
}

// The forms without a bar of their own copy the hint into the main window's second bar alone.
TEST_F(StatusBarHintsTest, EachFormsHintShowsAcrossTheMainWindowsSecondBar) {
    struct Case {
        const char *form;
        WithForm with;
    };
    const Case kCases[] = {
        {"GoToLineForm", Made<TGoToLineForm>()},
        {"StyleSetForm", Made<TStyleSetForm>()},
        {"DspResultFileForm",
         [](const std::function<void(TForm &)> &use) {
             TFindFilenameForm finder;
             finder.Create();
             TDspResultFileForm results(finder);
             results.Create();
             use(results);
         }},
    };
    Open();
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.form);
        form->StatusBar2.SetSimplePanel(false);
        form->StatusBar2.SetPanelText(0, u"a.casl");
        ASSERT_EQ(ShownOn(form->StatusBar2), u"[panels] a.casl");
        c.with([this](TForm &shown) {
            ASSERT_TRUE(shown.OnShowHint);
            shown.OnShowHint(u"The long part of the hint");
            EXPECT_EQ(ShownOn(form->StatusBar2), u"The long part of the hint");
        });
    }
}

} // namespace
} // namespace orvanta::test
