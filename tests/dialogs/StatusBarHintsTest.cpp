// The forms that copy the long hint under the mouse into the main window's second status bar and
// into their own: what each bar then shows, also where the main window's bar still showed its
// panel (the window's own hint event, which turns it to its one-panel mode, has not run yet).
#include "DialogFixture.h"
#include "StatusBarShown.h"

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

// A form with a bar of its own shows the hint there too; the others on the main window's alone.
TEST_F(StatusBarHintsTest, EachFormsHintShowsOnTheMainWindowsSecondBarAndOnItsOwn) {
    struct Case {
        const char *form;
        WithForm with;
        bool ownBar;
    };
    const Case kCases[] = {
        {"MoveToAdrForm", Made<TMoveToAdrForm>(), true},
        {"MoveToMryValForm", Made<TMoveToMryValForm>(), true},
        {"FindFilenameForm", Made<TFindFilenameForm>(), true},
        {"EffAdrCntForm", Made<TEffAdrCntForm>(), true},
        {"ReWriteMryForm", Made<TReWriteMryForm>(), true},
        {"ReWriteRegValForm", Made<TReWriteRegValForm>(), true},
        {"RollBackSetteiForm", Made<TRollBackSetteiForm>(), true},
        {"TMCtrlBoxForm", [](const std::function<void(TForm &)> &use) { use(TMCtrlBoxForm); },
         true},
        {"GoToLineForm", Made<TGoToLineForm>(), false},
        {"StyleSetForm", Made<TStyleSetForm>(), false},
        {"DspResultFileForm",
         [](const std::function<void(TForm &)> &use) {
             TFindFilenameForm finder;
             finder.Create();
             TDspResultFileForm results(finder);
             results.Create();
             use(results);
         },
         false},
    };
    Open();
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.form);
        // The main window's bar as the window starts: its one panel, the file's name.
        form->StatusBar2.SetSimplePanel(false);
        form->StatusBar2.SetPanelText(0, u"a.casl");
        ASSERT_EQ(ShownOn(form->StatusBar2), u"[panels] a.casl");
        c.with([this, &c](TForm &shown) {
            ASSERT_TRUE(shown.OnShowHint);
            shown.OnShowHint(u"The long part of the hint");
            EXPECT_EQ(ShownOn(form->StatusBar2), u"The long part of the hint");
            if (c.ownBar) {
                EXPECT_EQ(ShownOn(OwnBarOf(shown)), u"The long part of the hint");
            }
        });
    }
}

} // namespace
} // namespace orvanta::test
