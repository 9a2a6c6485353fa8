// The settings dialogs on Qt, offscreen, over the real window: each opens modally from its menu
// item over the main window, its controls are found by their names and show the models' texts,
// Enter presses OK and Esc cancels, leaving the settings as they were.

#include "support/TestSupport.h"

#include "QtWindowFixture.h"

#include "dialogs/TSettingAssemblerDialog20.h"
#include "platform/HelpService.h"
#include "platform/ServiceSlot.h"
#include "platform/SettingsFile.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtFormHost.h"
#include "platform/qt/QtFormView.h"
#include "ui/TMainForm.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>

namespace orvanta {
namespace {

using test::WithWindow;

/// Not a measure: only what keeps a broken modal showing from hanging the suite.
constexpr int kWatchdogMsec = 20000;

/// The program's window with its dialogs on Qt; the settings in memory, the help recorded.
class QtSettingsDialogsTest : public testing::Test {
protected:
    /// Triggers the menu item and runs `act` once the dialog `form` is the active modal window.
    void WhileShown(QtMainWindow &window, const char *menuItem, const char *form,
                    const std::function<void(QtFormView &)> &act) {
        // Makes `act` run once per showing, although the ticker goes on firing until the dialog
        // has closed.
        bool acted = false;
        QTimer ticker;
        // The menu item's trigger blocks while the dialog is up, so the test can act only from
        // inside the dialog's own event loop. A zero timer fires there as soon as the loop is
        // idle.
        ticker.setInterval(0);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            // The cast gives null both when no modal window is up and when the modal window is not
            // a form view; either way the ticker simply tries again on its next tick.
            auto *view = dynamic_cast<QtFormView *>(QApplication::activeModalWidget());
            // Being the modal window is not enough: the dialog must also be the active one,
            // because PressKey sends its key to the widget that holds the focus. The name check
            // keeps `act` from running on another form.
            if (acted || view == nullptr || view->objectName() != QLatin1String(form) ||
                QApplication::activeWindow() != view)
                return;
            // Set before the call, since `act` may let events run and the ticker would then enter
            // it a second time.
            acted = true;
            act(*view);
        });
        // Ends a showing that nothing else ends. An ASSERT that fails inside `act` leaves only
        // that lambda, so the key that would have closed the dialog is never pressed; the watchdog
        // then records a failure and closes the form through its modal result.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            ADD_FAILURE() << "the modal showing did not end";
            if (auto *view = dynamic_cast<QtFormView *>(QApplication::activeModalWidget()))
                view->Form().SetModalResult(TModalResult::mrAbort);
        });
        ticker.start();
        watchdog.start(kWatchdogMsec);
        // Returns once the modal showing is over, which is why both timers are started before it.
        // It also means that `act` may capture locals by reference, and that checks written after
        // WhileShown see what the closed dialog left behind.
        window.findChild<QAction *>(QString::fromLatin1(menuItem))->trigger();
        ticker.stop();
        watchdog.stop();
        // Without this, a menu item that opened nothing, or opened a form of another name, would
        // skip all the checks in `act` and pass unnoticed.
        EXPECT_TRUE(acted) << form;
    }

    /// Every component of the form is a widget of its window, found by its name.
    static void ExpectEveryComponent(const QtFormView &view) {
        // Walks the model's components and not the widgets, so a component that was given no
        // widget shows up, with its name in the trace.
        for (const TComponent *c : view.Form().Components()) {
            SCOPED_TRACE(U16ToUtf8(c->Name()));
            EXPECT_NE(view.findChild<QWidget *>(ToQString(c->Name())), nullptr);
        }
    }

    /// A key pressed where the keyboard is.
    static void PressKey(QtFormView &view, Qt::Key key) {
        // The key goes to the focused control and not straight to the dialog, so it takes the path
        // a real key press takes. The view itself serves when nothing has the focus.
        QWidget *target = QApplication::focusWidget();
        QTest::keyClick(target != nullptr ? target : &view, key);
    }

    // Gives null when no descendant has both this name and this widget type. Many callers use the
    // result at once, so a renamed control ends the test with a crash and not with a message.
    template <class W> static W *Find(const QWidget &view, const char *name) {
        return view.findChild<W *>(QString::fromLatin1(name));
    }

    /// Runs the program with its window; the form host's windows stand over it.
    void Run(const std::function<void(TMForm &, QtMainWindow &)> &inspect) {
        (void)WithWindow([&](TMForm &form, QtMainWindow &window) {
            // Makes the main window the owner of the form windows, which the tests check as their
            // parentWidget. It has to be set before `inspect` opens the first dialog.
            host.SetOwner(&window);
            window.activateWindow();
            QApplication::processEvents();
            inspect(form, window);
        });
    }

    // The order of these members matters: each slot refers to the service declared before it, and
    // the file refers to the store. They are destroyed in reverse, so a slot is gone before its
    // service. Tests write to the store before Run, so that the values are there when the window
    // starts.
    MemorySettingsStore store;
    MemorySettingsFile file{store};
    ScopedService<SettingsFile> fileSlot{file};
    RecordingHelpService help;
    ScopedService<HelpService> helpSlot{help};
    QtFormHost host;
    ScopedService<FormHost> hostSlot{host};
};

// Checks the dialog as it opens, then chooses "*", types a value and presses Enter. Afterwards the
// result is looked for in two places: the main form's live values and the settings store.
TEST_F(QtSettingsDialogsTest, TheInitialValuesDialogOpensOnItsTextAndItsStarEditTurnsGreen) {
    store.WriteString(u"MForm", u"Lang", u"ENU");
    Run([this](TMForm &, QtMainWindow &window) {
        WhileShown(window, "RegMryIniSetMenuItem", "TRegMryIniSetForm", [&](QtFormView &view) {
            EXPECT_TRUE(view.isModal());
            EXPECT_EQ(view.parentWidget(), &window);
            EXPECT_EQ(view.windowTitle(),
                      QStringLiteral("Initialization of the contents of the Memories and General "
                                     "Registers"));
            ExpectEveryComponent(view);
            auto *memo = Find<QPlainTextEdit>(view, "MsgMemo");
            EXPECT_EQ(QApplication::focusWidget(), memo);
            EXPECT_TRUE(memo->toPlainText().startsWith(QStringLiteral("1. The primary aim")));
            EXPECT_EQ(memo->textCursor().position(), 0);
            const QStringList items = {QStringLiteral("Zero (Recommended)"),
                                       QStringLiteral("Random Values"), QStringLiteral("#BFFF"),
                                       QStringLiteral("*"), QStringLiteral("Non-Initialization")};
            // The buttons of a radio group are named after the group with a zero-based number, so
            // MrySetRadioGroup_0 is "Zero (Recommended)" and MrySetRadioGroup_4 is
            // "Non-Initialization".
            for (int i = 0; i < items.size(); ++i)
                EXPECT_EQ(Find<QRadioButton>(
                              view, qPrintable(QStringLiteral("MrySetRadioGroup_%1").arg(i)))
                              ->text(),
                          items[i]);
            auto *edit = Find<QLineEdit>(view, "MryValEdit");
            EXPECT_EQ(edit->maxLength(), 20);
            EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(Qt::black));
            // Number 3 is the "*" entry. Clicking it recolours the edit box at once, from the
            // black checked above to green, before OK is pressed.
            Find<QRadioButton>(view, "MrySetRadioGroup_3")->click();
            EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(0, 128, 0));
            edit->setFocus();
            edit->selectAll();
            // Typed over the selected text, so that it replaces the old value and is not appended
            // to it.
            QTest::keyClicks(edit, QStringLiteral("#1a"));
            PressKey(view, Qt::Key_Return);
        });
        EXPECT_EQ(MainForm.GetMryShokikaIndex(), 3);
        // The typed "#1a" is normalised on OK: the text becomes 0x001A, the value is 1 * 16 + 10 =
        // 26, and the format remembers the "#" notation. The store gets the same value padded to
        // four digits in upper case, "#001A".
        EXPECT_EQ(MainForm.MryShokikaEditData, (EditData{u"0x001A", 26, kFormatHexSharp}));
        EXPECT_EQ(store.ReadString(u"RegMryIniSetForm", u"MryValEdit->Text", u""), u"#001A");
    });
}

TEST_F(QtSettingsDialogsTest, TheOffsetDialogShowsItsChoicesAndEnterPressesOk) {
    store.WriteString(u"MForm", u"Lang", u"ENU");
    Run([this](TMForm &, QtMainWindow &window) {
        // Set before the dialog opens and different from the first entry, so the loop below can
        // tell a dialog that reads the current setting from one that always starts on its first
        // choice.
        MainForm.SetBinCodeOffsetItemIndex(1);
        WhileShown(window, "BinaryCodeOffsetMenuItem", "TMryOffsetForm", [&](QtFormView &view) {
            EXPECT_TRUE(view.isModal());
            EXPECT_EQ(view.parentWidget(), &window);
            EXPECT_EQ(view.windowTitle(), QStringLiteral("Offset Settings"));
            ExpectEveryComponent(view);
            const QStringList items = {QStringLiteral("#0000 =  0 (Recommended)"),
                                       QStringLiteral("#0005 =  5 (Dec.)"),
                                       QStringLiteral("#000A = 10 (Dec.)")};
            for (int i = 0; i < items.size(); ++i) {
                auto *item = view.findChild<QRadioButton *>(
                    QStringLiteral("BinCodeOffsetRadioGroup_%1").arg(i));
                ASSERT_NE(item, nullptr);
                EXPECT_EQ(item->text(), items[i]);
                // Checked for each entry, so that exactly the second one may be on.
                EXPECT_EQ(item->isChecked(), i == 1);
            }
            Find<QRadioButton>(view, "StackAreaOffsetRadioGroup_2")->click();
            PressKey(view, Qt::Key_Return);
        });
        // The third stack choice puts the top at 65520, which is 15 below the 65535 that the Esc
        // test finds when nothing was changed.
        EXPECT_EQ(MainForm.GetStackTopSP(), 65520);
        EXPECT_EQ(store.ReadInteger(u"OffsetPoint", u"StackAreaOffsetRadioGroupItemIndex", 0), 2);
    });
}

// Changes two choices in each dialog and leaves by Esc. Both the live values and the store are
// checked, since a dialog could leave one alone and still write the other.
TEST_F(QtSettingsDialogsTest, EscInTheOffsetAndInitialValuesDialogsKeepsTheSettings) {
    store.WriteString(u"MForm", u"Lang", u"ENU");
    Run([this](TMForm &, QtMainWindow &window) {
        WhileShown(window, "BinaryCodeOffsetMenuItem", "TMryOffsetForm", [&](QtFormView &view) {
            Find<QRadioButton>(view, "BinCodeOffsetRadioGroup_2")->click();
            Find<QRadioButton>(view, "StackAreaOffsetRadioGroup_2")->click();
            PressKey(view, Qt::Key_Escape);
        });
        EXPECT_EQ(MainForm.GetBinCodeOffset(), 0);
        EXPECT_EQ(MainForm.GetStackTopSP(), 65535);
        // Asks whether the key exists and does not read it, because a read with a default could
        // not tell a value that was never written from one written with that same default.
        EXPECT_FALSE(store.ValueExists(u"OffsetPoint", u"BinCodeOffsetRadioGroupItemIndex"));
        EXPECT_FALSE(store.ValueExists(u"OffsetPoint", u"StackAreaOffsetRadioGroupItemIndex"));

        // A second dialog in the same run is fine: each WhileShown call has its own timers and its
        // own flag.
        WhileShown(window, "RegMryIniSetMenuItem", "TRegMryIniSetForm", [&](QtFormView &view) {
            Find<QRadioButton>(view, "MrySetRadioGroup_2")->click();
            Find<QRadioButton>(view, "RegSetRadioGroup_2")->click();
            PressKey(view, Qt::Key_Escape);
        });
        EXPECT_EQ(MainForm.GetMryShokikaIndex(), 0);
        EXPECT_EQ(MainForm.GetRegShokikaIndex(), 0);
        EXPECT_FALSE(store.ValueExists(u"RegMryIniSetForm", u"MrySetRadioGroup"));
        EXPECT_FALSE(store.ValueExists(u"RegMryIniSetForm", u"RegSetRadioGroup"));
    });
}

TEST_F(QtSettingsDialogsTest, TheAssemblerDialogsBoxesAndEscCancels) {
    store.WriteString(u"MForm", u"Lang", u"ENU");
    Run([this](TMForm &, QtMainWindow &window) {
        WhileShown(window, "SettingsAssemblerMenuItem", "TSettingAssemblerDialog20",
                   [&](QtFormView &view) {
                       EXPECT_TRUE(view.isModal());
                       EXPECT_EQ(view.windowTitle(), QStringLiteral("Assembler Settings"));
                       ExpectEveryComponent(view);
                       auto *box6 = Find<QCheckBox>(view, "CheckBoxRetSemiColError");
                       // Compared with the model's caption and not with a fixed text, so this
                       // checks that the widget shows what the model holds, whatever the wording.
                       EXPECT_EQ(
                           box6->text(),
                           ToQString(SettingAssemblerDialog20->CheckBoxRetSemiColError.Caption()));
                       EXPECT_FALSE(box6->isChecked());
                       EXPECT_TRUE(Find<QCheckBox>(view, "CheckBoxNoFreeLineDCDS")->isChecked());
                       EXPECT_TRUE(Find<QPushButton>(view, "OkBitBtn")->isDefault());
                       // The click reaches the model straight away, while the dialog is still
                       // open. Esc therefore has to keep the change out of the settings, which the
                       // check after the showing confirms by the absent key.
                       box6->click();
                       EXPECT_TRUE(SettingAssemblerDialog20->CheckBoxRetSemiColError.Checked());
                       PressKey(view, Qt::Key_Escape);
                   });
        EXPECT_FALSE(store.ValueExists(u"Assembler", u"bRetSemiColonErrorFlag"));
    });
}

TEST_F(QtSettingsDialogsTest, TheStyleDialogsEnterPressesOkNotApply) {
    store.WriteString(u"MForm", u"Lang", u"JPN");
    Run([this](TMForm &form, QtMainWindow &window) {
        int assemblies = 0;
        // The real action is kept and still called from the wrapper, so counting the assemblies
        // does not change what the program does.
        auto real = MainForm.RunActions.assemble;
        MainForm.RunActions.assemble = [&] {
            ++assemblies;
            real();
        };
        WhileShown(window, "StyleMenuItem", "TStyleSetForm", [&](QtFormView &view) {
            EXPECT_TRUE(view.isModal());
            EXPECT_EQ(view.windowTitle(), QStringLiteral("表示スタイルの設定"));
            ExpectEveryComponent(view);
            EXPECT_EQ(Find<QRadioButton>(view, "MryDspStyleRadioGroup_1")->text(),
                      QStringLiteral("　○●○● ○●●○"));
            // Enter goes to the dialog's default button, so Apply must not be that button.
            EXPECT_FALSE(Find<QPushButton>(view, "AppliedBitBtn")->isDefault());
            Find<QRadioButton>(view, "MryDspStyleRadioGroup_2")->click();
            PressKey(view, Qt::Key_Return);
        });
        EXPECT_EQ(assemblies, 0);
        // The style chosen in the dialog has arrived in the main form, and the memory grid's
        // column 5 has the width that goes with it. Together with the count of zero this shows
        // that Enter took the choice over without an assembly.
        EXPECT_EQ(MainForm.GetMryDspStyle(), 2u);
        EXPECT_EQ(form.MryStrGrid.ColWidth(5), 275);
    });
}

TEST_F(QtSettingsDialogsTest, TheTimeMachinesOnIsRedAndBoldOnlyWhileItIsChosen) {
    store.WriteString(u"MForm", u"Lang", u"ENU");
    Run([this](TMForm &, QtMainWindow &window) {
        // Turned on before the dialog opens, so that the first look is taken with ON already
        // chosen and no click has had a chance to set the colours.
        MainForm.SetRBonFlag(1);
        WhileShown(
            window, "ClockCtrlBoxSetteiMenuItem", "RollBackSetteiForm", [&](QtFormView &view) {
                auto *on = Find<QRadioButton>(view, "OnRadioButton");
                auto *off = Find<QRadioButton>(view, "OffRadioButton");
                auto *group = Find<QGroupBox>(view, "PowerSupplyGroupBox");
                ASSERT_NE(on, nullptr);
                ASSERT_NE(off, nullptr);
                ASSERT_NE(group, nullptr);
                // Its weight and its text colour.
                const auto lookOf = [](const QWidget *w) {
                    // The weight is cast to int and the colour taken as its "#rrggbb" name, so
                    // that the looks are plain pairs which compare directly with the expected one.
                    return std::pair(static_cast<int>(w->font().weight()),
                                     w->palette().color(QPalette::WindowText).name().toStdString());
                };
                const auto look = [&lookOf, on] { return lookOf(on); };
                const auto chosenLook =
                    std::pair(static_cast<int>(QFont::Bold), QColor(Qt::red).name().toStdString());
                // Otherwise as its group's text and as the OFF beside it.
                const auto otherLook = lookOf(group);
                // If the group's own text were already red and bold, the chosen and the other look
                // would be the same and the checks below would prove nothing.
                ASSERT_NE(chosenLook, otherLook);
                EXPECT_EQ(look(), chosenLook) << "ON chosen as the box opens";
                off->click();
                EXPECT_EQ(look(), otherLook) << "OFF chosen";
                EXPECT_EQ(lookOf(off), otherLook);
                // Compares the whole fonts and not only the weight, so a size or family left over
                // from the bold state would show as well.
                EXPECT_EQ(on->font(), off->font());
                // Going back to ON shows that the look follows the choice both ways and is not
                // merely set once when the dialog opens.
                on->click();
                EXPECT_EQ(look(), chosenLook) << "ON chosen again";
                PressKey(view, Qt::Key_Escape);
            });
        EXPECT_EQ(MainForm.GetRBonFlag(), 1) << "Esc keeps the setting";
    });
}

} // namespace
} // namespace orvanta
