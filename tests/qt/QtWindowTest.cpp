/*
 * Drives the real main window and checks what a user would see and reach: widgets, texts, fonts,
 * enabled states, menus, painting and the end of the program. The window tests pass a lambda to
 * WithWindow, which hands it the form and the Qt window; the lambda then looks up widgets by
 * object name, as the component names double as Qt object names. A test that needs Japanese puts a
 * settings file in memory into the service slot before the window is made, because the language is
 * read from there at the start. The last test goes through wWinMain instead and closes the window
 * from a timer.
 */
#include "support/TestSupport.h"

#include "QtWindowFixture.h"

#include "platform/ServiceSlot.h"
#include "platform/SettingsFile.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtMessageBox.h"
#include "platform/qt/QtSplitterBar.h"
#include "platform/qt/QtTrackBar.h"
#include "ui/qt/QtAppPlatform.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace orvanta {
namespace {

using test::WithWindow;
using K = TComponentKind;

/// Whether the window holds an object of the Qt class that shows a component of this kind.
bool HasObject(QtMainWindow &window, const QString &name, K kind) {
    // findChild searches all descendants and matches both the name and the Qt class, so a widget
    // of the right name but the wrong class counts as absent.
    switch (kind) {
    case K::Command:
    case K::MenuItem:
        return window.findChild<QAction *>(name) != nullptr;
    case K::PopupMenu:
        return window.findChild<QMenu *>(name) != nullptr;
    case K::ToolButton:
        return window.findChild<QToolButton *>(name) != nullptr;
    case K::Memo:
        return window.findChild<QPlainTextEdit *>(name) != nullptr;
    case K::StringGrid:
        return window.findChild<QTableView *>(name) != nullptr;
    case K::Splitter:
        return window.findChild<QtSplitterBar *>(name) != nullptr;
    case K::TrackBar:
        return window.findChild<QSlider *>(name) != nullptr;
    case K::Timer:
        return window.findChild<QTimer *>(name) != nullptr;
    case K::Label:
        return window.findChild<QLabel *>(name) != nullptr;
    case K::CheckBox:
        return window.findChild<QCheckBox *>(name) != nullptr;
    case K::GroupBox:
        return window.findChild<QGroupBox *>(name) != nullptr;
    case K::Button:
        return window.findChild<QPushButton *>(name) != nullptr;
    case K::StatusBar:
        return window.findChild<QStatusBar *>(name) != nullptr;
    // Any widget at all would pass the cast to QWidget, so a panel must also carry a layout to
    // count as a container.
    case K::Panel: {
        auto *w = window.findChild<QWidget *>(name);
        return w != nullptr && w->layout() != nullptr;
    }
    // Kinds without a case of their own, such as Other for dialogs and action lists, only need
    // some QObject of that name.
    default:
        return window.findChild<QObject *>(name) != nullptr;
    }
}

// One expected component: the object name in UTF-16, as QString::fromUtf16 takes it, and the kind
// that picks the Qt class in HasObject.
struct Named {
    const char16_t *name;
    K kind;
};

// The components the controller reaches and the panels, menus and controls around them.
const Named kNamed[] = {
    {u"Memo", K::Memo},
    {u"RichEdit1", K::Memo},
    {u"uTimer", K::Timer},
    {u"uIN_Timer", K::Timer},
    {u"StateTimer", K::Timer},
    {u"ApplicationEvents1", K::Other},
    {u"OpenDialog", K::Other},
    {u"SaveDialog", K::Other},
    {u"ActionList1", K::Other},
    {u"MemoMrySplitter", K::Splitter},
    {u"MryStackSplitter", K::Splitter},
    {u"MsgSplitter", K::Splitter},
    {u"RegStrGrid", K::StringGrid},
    {u"RegAStrGrid", K::StringGrid},
    {u"MryStrGrid", K::StringGrid},
    {u"StackStrGrid", K::StringGrid},
    {u"MsgErrorStrGrid", K::StringGrid},
    {u"MsgStrGrid", K::StringGrid},
    {u"SpeedTrackBar", K::TrackBar},
    {u"RegCheckBox", K::CheckBox},
    {u"MryCheckBox", K::CheckBox},
    {u"StackCheckBox", K::CheckBox},
    {u"ScodeCheckBox", K::CheckBox},
    {u"TraceGroupBox", K::GroupBox},
    {u"SpeedTrackBarGroupBox", K::GroupBox},
    {u"CtrlPanel", K::Panel},
    {u"NonCtrlPanel", K::Panel},
    {u"EditPanel", K::Panel},
    {u"MsgErrorPanel", K::Panel},
    {u"RegMryMainPanel", K::Panel},
    {u"RegPanel", K::Panel},
    {u"MsgWarnPanel", K::Panel},
    {u"MryStackPanel", K::Panel},
    {u"NonMsgWarnPanel", K::Panel},
    {u"StatusBar1", K::StatusBar},
    {u"StatusBar2", K::StatusBar},
    {u"jKazuLabel", K::Label},
    {u"StateLabel", K::Label},
    {u"EffAdrCntBitBtn", K::Button},
    {u"RollBackBitBtn", K::Button},
    {u"StackAreaOpenButton", K::Button},
    {u"MsgStrGridOpenButton", K::Button},
    {u"FileNew1Action", K::Command},
    {u"FileSaveAction", K::Command},
    {u"RunAutoStepAction", K::Command},
    {u"RunAutoStepAgainAction", K::Command},
    {u"KExitAction", K::Command},
    {u"RunFastAction", K::Command},
    {u"AssembleAction", K::Command},
    {u"RunOneStepAction", K::Command},
    {u"GotoLineAction", K::Command},
    {u"MoveToMryAdrAction", K::Command},
    {u"MoveToMryValAction", K::Command},
    {u"ALineUpperCaseAction", K::Command},
    {u"AllLineUpperCaseAction", K::Command},
    {u"DspEffAdrCntAction", K::Command},
    {u"EditUndo1", K::Command},
    {u"SearchFind1", K::Command},
    {u"SearchReplace1", K::Command},
    {u"SearchFindAFileInFilesAction", K::Command},
    {u"FileMenuItem", K::MenuItem},
    {u"EditMenuItem", K::MenuItem},
    {u"FindMainMenuItem", K::MenuItem},
    {u"ViewMenuItem", K::MenuItem},
    {u"AssembleMainMenuItem", K::MenuItem},
    {u"RunMainMenuItem", K::MenuItem},
    {u"ToolMenuItem", K::MenuItem},
    {u"HelpMenuItem", K::MenuItem},
    {u"DspEffAdrCntFormMenuItem", K::MenuItem},
    {u"RunAutoStepMenuItem", K::MenuItem},
    {u"RunOneStepMenuItem", K::MenuItem},
    {u"RunAutoStepAgainMenuItem", K::MenuItem},
    {u"RunFastMenuItem", K::MenuItem},
    {u"KExitMenuItem", K::MenuItem},
    {u"AssembleMenuItem", K::MenuItem},
    {u"StyleMenuItem", K::MenuItem},
    {u"RunRiskyFastMenuItem", K::MenuItem},
    {u"ClockCtrlBoxMenuItem", K::MenuItem},
    {u"ReWriteMryValMenuItem", K::MenuItem},
    {u"RegMryIniSetMenuItem", K::MenuItem},
    {u"BinaryCodeOffsetMenuItem", K::MenuItem},
    {u"ReWriteRegValMenuItem", K::MenuItem},
    {u"MenuItemENU", K::MenuItem},
    {u"MenuItemJPN", K::MenuItem},
    {u"UndoMenuItem", K::MenuItem},
    {u"ReplaceMenuItem", K::MenuItem},
    {u"DropDownMenuItem0", K::MenuItem},
    {u"DropDownMenuItem14", K::MenuItem},
    {u"N21", K::MenuItem},
    {u"PopupMenu2", K::PopupMenu},
    {u"PopupMenuOnMsgStrGrid", K::PopupMenu},
    {u"PopupMenuOnMsgErrorStrGrid", K::PopupMenu},
    {u"RunFastToolButton", K::ToolButton},
    {u"FileNewToolButton", K::ToolButton},
    {u"FileSaveToolButton", K::ToolButton},
    {u"AssembleToolButton", K::ToolButton},
    {u"RunAutoStepToolButton", K::ToolButton},
    {u"RunOneStepToolButton", K::ToolButton},
    {u"RunAutoStepAgainToolButton", K::ToolButton},
    {u"KExitToolButton", K::ToolButton},
    {u"HaultToolButton", K::ToolButton},
    {u"UndoToolButton", K::ToolButton},
    {u"DeleteToolButton", K::ToolButton},
    {u"FindToolButton", K::ToolButton},
    {u"ReplaceToolButton", K::ToolButton},
    {u"RollBackToolButton", K::ToolButton},
    {u"EffAdrCntToolButton", K::ToolButton},
    {u"FileOpenToolButton", K::ToolButton},
};

// Checks in two directions. The fixed table catches a component that is gone from form and window
// alike, which the form's own list could not reveal; the form's list catches a component that was
// added without a widget and is not in the table.
TEST(QtWindow, EveryNamedComponentHasAWidgetOfItsKind) {
    const int result = WithWindow([](TMForm &form, QtMainWindow &window) {
        for (const Named &n : kNamed) {
            const QString name = QString::fromUtf16(n.name);
            EXPECT_TRUE(HasObject(window, name, n.kind)) << name.toStdString();
        }
        // Every model the window holds, also those made for the design, has its widget.
        for (const TComponent *c : form.Components()) {
            const QString name = ToQString(c->Name());
            EXPECT_TRUE(HasObject(window, name, c->Kind())) << name.toStdString();
        }
    });
    EXPECT_EQ(result, 0);
}

TEST(QtWindow, ShowsTheJapaneseDesignTextsAndTheCaption) {
    // Declared before the scope that installs it, so it is destroyed after the scope has ended and
    // the slot never refers to a dead file. The language has to be written before WithWindow
    // builds the window.
    MemorySettingsFile file;
    file.Disk().WriteString(u"MForm", u"Lang", u"JPN");
    ScopedService<SettingsFile> settings(file);
    struct Text {
        const char *name;
        const char *text;
    };
    const Text kTexts[] = {
        {"FileMenuItem", "ファイル (&F)"},
        {"MenuItemENU", "英語　表示 (&E)"},
        {"StackCheckBox", "スタック"},
        {"TraceGroupBox", "自動 スクロール"},
    };
    (void)WithWindow([&kTexts](TMForm &, QtMainWindow &window) {
        for (const Text &t : kTexts) {
            SCOPED_TRACE(t.name);
            const QString name = QString::fromUtf8(t.name);
            // Stays empty when none of the three lookups finds the name, so a missing widget fails
            // the comparison below instead of crashing the test. The three classes keep their text
            // in different places: an action and a check box in text(), a group box in title().
            QString shown;
            if (auto *action = window.findChild<QAction *>(name))
                shown = action->text();
            if (auto *box = window.findChild<QCheckBox *>(name))
                shown = box->text();
            if (auto *group = window.findChild<QGroupBox *>(name))
                shown = group->title();
            EXPECT_EQ(shown.toStdString(), std::string(t.text));
        }
        // The three blanks at the end belong to the expected caption; the comparison is exact.
        EXPECT_EQ(window.windowTitle().toStdString(), "Orvanta   ");
    });
}

TEST(QtWindow, MemoryGridHasItsDesignSizeRowHeightAndAJapaneseFace) {
    (void)WithWindow([](TMForm &, QtMainWindow &window) {
        auto *grid = window.findChild<QTableView *>(QStringLiteral("MryStrGrid"));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->model()->columnCount(), 35);
        EXPECT_EQ(grid->model()->rowCount(), 7000);
        EXPECT_EQ(grid->verticalHeader()->defaultSectionSize(), 23);
        // The last row, index 6999 of 7000, is asked as well, because the default height alone
        // would not show whether the rows really have it.
        EXPECT_EQ(grid->rowHeight(6999), 23);
        // QFontInfo tells which font was really chosen, while grid->font() only holds what was
        // asked for. The check therefore depends on a CJK family being installed where the test
        // runs; without one Qt falls back to another face and the test fails.
        const QString family = QFontInfo(grid->font()).family();
        EXPECT_TRUE(family.contains(QStringLiteral("CJK"))) << family.toStdString();
        EXPECT_EQ(QFontInfo(grid->font()).pixelSize(), 13);
    });
}

// At the start nothing has been assembled or run, so the buttons that continue or stop a run are
// expected to be disabled, while assembling and auto step are open.
TEST(QtWindow, StartsIdleWithOnlyAutoStepOfTheRunButtonsOpen) {
    struct State {
        const char *name;
        bool enabled;
    };
    const State kStates[] = {
        {"RunAutoStepToolButton", true},
        {"RunOneStepToolButton", false},
        {"RunAutoStepAgainToolButton", false},
        {"KExitToolButton", false},
        {"HaultToolButton", false},
        {"AssembleToolButton", true},
    };
    (void)WithWindow([&kStates](TMForm &, QtMainWindow &window) {
        // The trace puts the button's name into a failure message; without it a failing row of the
        // table could not be told from the others.
        for (const State &s : kStates) {
            SCOPED_TRACE(s.name);
            auto *button = window.findChild<QToolButton *>(QString::fromUtf8(s.name));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->isEnabled(), s.enabled);
        }
        auto *speed = window.findChild<QtTrackBar *>(QStringLiteral("SpeedTrackBar"));
        ASSERT_NE(speed, nullptr);
        EXPECT_EQ(speed->value(), 5);
        EXPECT_EQ(speed->maximum(), 10);
        // The marked range runs from 4 to 6, one step to each side of the start value 5.
        EXPECT_EQ(speed->SelStart(), 4);
        EXPECT_EQ(speed->SelEnd(), 6);
        EXPECT_EQ(speed->singleStep(), 9);
        // All four boxes are expected to be ticked in a fresh window. The name is streamed so that
        // a failure tells which one is not.
        for (const char *box : {"ScodeCheckBox", "MryCheckBox", "StackCheckBox", "RegCheckBox"}) {
            EXPECT_TRUE(window.findChild<QCheckBox *>(QString::fromUtf8(box))->isChecked()) << box;
        }
    });
}

TEST(QtWindow, TheLanguageItemsShowWhichLanguageIsOn) {
    // The start in Japanese makes the first click on the English item a real change of language;
    // from an English start the test would prove nothing about switching.
    MemorySettingsFile file;
    file.Disk().WriteString(u"MForm", u"Lang", u"JPN");
    ScopedService<SettingsFile> settings(file);
    (void)WithWindow([](TMForm &form, QtMainWindow &window) {
        auto *japanese = window.findChild<QAction *>(QStringLiteral("MenuItemJPN"));
        auto *english = window.findChild<QAction *>(QStringLiteral("MenuItemENU"));
        ASSERT_NE(japanese, nullptr);
        ASSERT_NE(english, nullptr);
        EXPECT_TRUE(japanese->isChecked());
        english->trigger();
        english->trigger(); // a second click on the checked item leaves it checked
        EXPECT_EQ(form.GetLang(), Language::English);
        EXPECT_TRUE(english->isChecked());
        // The two items exclude each other: checking one must take the mark off the other, so both
        // sides are looked at.
        EXPECT_FALSE(japanese->isChecked());
    });
}

TEST(QtWindow, ARightClickOnTheBarsOpensNoMenuAndTheToolBarStays) {
    (void)WithWindow([](TMForm &, QtMainWindow &window) {
        auto *toolBar = window.findChild<QToolBar *>(QStringLiteral("ToolBar1"));
        auto *menuBar = window.findChild<QMenuBar *>(QStringLiteral("MainMenu1"));
        auto *button = window.findChild<QToolButton *>(QStringLiteral("RunAutoStepToolButton"));
        ASSERT_TRUE(toolBar != nullptr && menuBar != nullptr && button != nullptr);
        struct Place {
            const char *name;
            QWidget *widget;
            QPoint at;
        };
        // The points are in each widget's own coordinates. The two bars are hit 4 pixels from
        // their right edge at half height, where no button or menu title is expected; a bar 800
        // wide and 30 high would be hit at (796, 15). The tool button is hit in its middle, since
        // a child widget may handle the click differently from its bar.
        const Place kPlaces[] = {
            {"ToolBarsFreeEnd", toolBar, QPoint(toolBar->width() - 4, toolBar->height() / 2)},
            {"ToolButton", button, button->rect().center()},
            {"MenuBarsFreeEnd", menuBar, QPoint(menuBar->width() - 4, menuBar->height() / 2)},
        };
        for (const Place &p : kPlaces) {
            SCOPED_TRACE(p.name);
            // The right button as the window system delivers it, then the context-menu request
            // itself (the menu key, a long touch).
            QTest::mouseClick(window.windowHandle(), Qt::RightButton, {},
                              p.widget->mapTo(&window, p.at));
            // This request is sent straight to the widget and does not depend on whether the
            // platform turns the click above into a context-menu event.
            QContextMenuEvent request(QContextMenuEvent::Mouse, p.at, p.widget->mapToGlobal(p.at));
            QApplication::sendEvent(p.widget, &request);
            // Lets anything the click or the request has queued happen first, so that a menu
            // opening late is still seen by the checks.
            QApplication::processEvents();
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            // activePopupWidget names only the popup on top; going through all top-level widgets
            // also finds a visible menu that is not the active popup.
            for (const QWidget *w : QApplication::topLevelWidgets())
                EXPECT_FALSE(qobject_cast<const QMenu *>(w) != nullptr && w->isVisible());
            // By default a QMainWindow answers a right click on its bars with a menu that can hide
            // its tool bars, so bar and button must both still be showing.
            EXPECT_TRUE(toolBar->isVisible());
            EXPECT_TRUE(button->isVisible());
        }
    });
}

TEST(QtWindow, RunsThePaintStepAfterEachPaintNotWithinIt) {
    (void)WithWindow([](TMForm &, QtMainWindow &window) {
        // The start of the window may already have painted, so the test compares with the count at
        // this point and not with a fixed number.
        const int before = TMForm::FirstPaintKazu;
        window.centralWidget()->repaint(); // paints now; the step waits for the event loop
        EXPECT_EQ(TMForm::FirstPaintKazu, before);
        // The step was queued by the paint, so one pass of the event loop must run it, and exactly
        // once: a count of 3 before becomes 4.
        QApplication::processEvents();
        EXPECT_EQ(TMForm::FirstPaintKazu, before + 1);
    });
}

TEST(QtAppPlatform, TheLoopEndsWhenTheWindowsCloseIsAcceptedAndTheWindowGoesFirst) {
    (void)test::QtApp();
    // Outlives both the platform, which is built on it, and the window, so its owner can still be
    // asked after wWinMain has returned.
    QtMessageBox boxes;
    QtAppPlatform platform(boxes);
    ScriptedInstanceGuard guard;
    bool closed = false;
    // Once the loop runs, the user closes the main window.
    QTimer::singleShot(0, [&closed, &boxes] {
        // wWinMain makes the window itself and does not return until the loop ends, so the test
        // has no pointer to it and searches the top-level widgets by name. The timer has to be set
        // beforehand for the same reason.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QStringLiteral("MForm") && w->isVisible()) {
                EXPECT_EQ(boxes.Owner(), w); // boxes of the running window have it as owner
                // close() returns true only if the window accepted the close event, so a close
                // that was refused is told apart from one that went through.
                closed = w->close();
            }
        }
    });
    EXPECT_EQ(wWinMain(guard, platform), 0);
    EXPECT_TRUE(closed);
    // The window is already destroyed when wWinMain returns, and the message boxes no longer point
    // to it as their owner.
    EXPECT_EQ(MForm, nullptr);
    EXPECT_EQ(boxes.Owner(), nullptr);
}

} // namespace
} // namespace orvanta
