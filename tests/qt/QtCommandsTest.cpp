// The window's keys as a learner presses them on the real window: each short-cut runs one
// command, a closed command's key does nothing, and Esc stops a fast run wherever the focus is.

#include "support/TestSupport.h"

#include "QtWindowFixture.h"

#include "Comet2/comet2.h"
#include "platform/qt/QtConvert.h"
#include "ui/TMainForm.h"

#include <QAction>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <string>
#include <string_view>
#include <vector>

namespace orvanta {
namespace {

using test::WithWindow;

/// Notes the name of every action of the window that fires.
class ActionSpy {
public:
    explicit ActionSpy(QWidget &window) {
        for (QAction *action : window.findChildren<QAction *>()) {
            QObject::connect(action, &QAction::triggered, &context_, [this, action] {
                fired.push_back(action->objectName().toStdString());
            });
        }
    }
    std::vector<std::string> fired;

private:
    QObject context_;
};

const std::vector<std::u16string> kCountDown{
    u"MAIN\tSTART", u"\tLAD\tGR1,3", u"\tLAD\tGR2,1", u"L\tSUBA\tGR1,GR2",
    u"\tJNZ\tL",    u"\tRET",        u"\tEND"};

/// The window painted once and holding a program, the clock at its slowest.
void Prepare(TMForm &form, QtMainWindow &window, const std::vector<std::u16string> &program) {
    for (int i = 0; i < 5 && TMForm::FirstPaintKazu == 0; ++i)
        QApplication::processEvents();
    form.SpeedTrackBar.SetPosition(0);
    form.Memo.SetLines(program);
    window.activateWindow();
    window.findChild<QPlainTextEdit *>(QStringLiteral("Memo"))->setFocus();
    QApplication::processEvents();
}

TEST(QtKeys, EachShortCutRunsOneCommand) {
    struct Case {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool paused; ///< pressed in a paused step run
        const char *command;
    };
    const Case kCases[] = {
        {"F4", Qt::Key_F4, Qt::NoModifier, false, "AssembleAction"},
        {"F5", Qt::Key_F5, Qt::NoModifier, false, "RunAutoStepAction"},
        {"F6", Qt::Key_F6, Qt::NoModifier, true, "RunOneStepAction"},
        {"F7", Qt::Key_F7, Qt::NoModifier, true, "RunAutoStepAgainAction"},
        {"F9", Qt::Key_F9, Qt::NoModifier, true, "KExitAction"},
        {"Ctrl+F5", Qt::Key_F5, Qt::ControlModifier, false, "RunFastAction"},
        {"Ctrl+O", Qt::Key_O, Qt::ControlModifier, false, "FileOpenMenuItem"},
        {"Ctrl+P", Qt::Key_P, Qt::ControlModifier, false, "MryPrintMenuItem"},
        {"Ctrl+Shift+S", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, false, "FileSaveAs1"},
        {"Ctrl+Shift+O", Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier, false,
         "AllLineUpperCaseAction"},
        {"Ctrl+Shift+E", Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier, false,
         "DspEffAdrCntAction"},
        {"Ctrl+U", Qt::Key_U, Qt::ControlModifier, false, "EditUndo1"},
    };
    (void)WithWindow([&kCases](TMForm &form, QtMainWindow &window) {
        Prepare(form, window, kCountDown);
        for (const Case &c : kCases) {
            SCOPED_TRACE(c.name);
            if (c.paused) {
                ASSERT_TRUE(form.RunAutoStepAction.Execute());
                ASSERT_TRUE(form.RunOneStepAction.Execute());
            }
            // Undo is open while the editor has a step to take back.
            if (std::string_view(c.command) == "EditUndo1")
                form.Memo.ReplaceSelection(u";");
            // Opening a file asks first whether the changed text is saved: it is.
            if (std::string_view(c.command) == "FileOpenMenuItem")
                test::Boxes().ScriptAnswer(MsgBoxAnswer::Yes);
            ActionSpy spy(window);
            QTest::keyClick(&window, c.key, c.modifiers);
            EXPECT_EQ(spy.fired, std::vector<std::string>{c.command});
            if (MainForm.ClockedRunUnderWay())
                form.KExitActionExecute();
            test::Boxes().Clear();
        }
        // Idle, the keys of the stepped run belong to closed commands: nothing fires.
        for (const Qt::Key key : {Qt::Key_F6, Qt::Key_F7, Qt::Key_F9}) {
            ActionSpy spy(window);
            QTest::keyClick(&window, key);
            EXPECT_TRUE(spy.fired.empty());
        }
        EXPECT_EQ(form.GetFormRunMode(), 0);
    });
}

TEST(QtKeys, TheMenusShowTheKeysOfBothTables) {
    struct Item {
        const char *name;
        const char *keys;
    };
    const Item kItems[] = {
        {"AssembleMenuItem", "F4"},
        {"RunAutoStepMenuItem", "F5"},
        {"RunOneStepMenuItem", "F6"},
        {"RunAutoStepAgainMenuItem", "F7"},
        {"KExitMenuItem", "F9"},
        {"RunFastMenuItem", "Ctrl+F5"},
        {"FileOpenMenuItem", "Ctrl+O"},
        {"MryPrintMenuItem", "Ctrl+P"},
        {"FileSaveAsMenuItem", "Ctrl+Shift+S"},
        {"AllLinesUpperCaseMenuItem", "Ctrl+Shift+O"},
        {"DspEffAdrCntFormMenuItem", "Ctrl+Shift+E"},
        {"UndoMenuItem", "Ctrl+U"},
        {"FileNewMenuItem", "Ctrl+N"},
        {"FileSaveMenuItem", "Ctrl+S"},
    };
    (void)WithWindow([&kItems](TMForm &, QtMainWindow &window) {
        for (const Item &item : kItems) {
            SCOPED_TRACE(item.name);
            auto *action = window.findChild<QAction *>(QString::fromLatin1(item.name));
            ASSERT_NE(action, nullptr);
            const QString keys = QKeySequence::fromString(QString::fromLatin1(item.keys))
                                     .toString(QKeySequence::NativeText);
            // Either the item shows its command's key after a tab, or the item holds the key.
            EXPECT_TRUE(action->text().endsWith(QLatin1Char('\t') + keys) ||
                        action->shortcut().toString(QKeySequence::NativeText) == keys)
                << action->text().toStdString();
        }
    });
}

TEST(QtKeys, EscStopsAnEndlessFastRunWithTheFocusInTheEditorOrAGrid) {
    const std::vector<std::u16string> endless{u"MAIN\tSTART", u"L\tJUMP\tL", u"\tRET", u"\tEND"};
    for (const char *focus : {"Memo", "MryStrGrid", "RegAStrGrid"}) {
        SCOPED_TRACE(focus);
        (void)WithWindow([&endless, focus](TMForm &form, QtMainWindow &window) {
            Prepare(form, window, endless);
            QWidget *target = window.findChild<QWidget *>(QString::fromLatin1(focus));
            ASSERT_NE(target, nullptr);
            target->setFocus();
            // The key arrives while the run lets the window handle its messages.
            QTimer::singleShot(0, target, [target] { QTest::keyClick(target, Qt::Key_Escape); });
            test::Boxes().ScriptAnswer(MsgBoxAnswer::Ok); // the box that tells of the stop
            (void)test::AnswerBoxes([&form] { ASSERT_TRUE(form.RunFastAction.Execute()); });
            ASSERT_NE(MainForm.mm, nullptr);
            EXPECT_EQ(MainForm.mm->GetLastRunEnd(), comet2::RunEnd::Esc);
            EXPECT_EQ(MainForm.AtWork, 1);
            EXPECT_FALSE(form.KeyPreview);
            test::Boxes().Clear();
        });
    }
}

} // namespace
} // namespace orvanta
