// No dead command: the real window, every menu item shown, triggers each visible and enabled menu
// item, pop-up and drop-down item, tool button, button and short-cut, and each must change
// something a learner can see (the window's models, the editor, a box, a service's call, a file
// on the disk) or stand on the list of the commands a later issue builds. The run controls that
// a paused step run opens, as the enabler's groups have them, are pressed from a fresh pause.

#include "support/TestSupport.h"

#include "QtWindowFixture.h"

#include "support/StrictFormHost.h"
#include "support/TempFolder.h"

#include "dialogs/TMoveToAdrForm.h"
#include "dialogs/TMoveToMryValForm.h"
#include "foundation/TimeVcl.h"
#include "platform/Clipboard.h"
#include "platform/FileDialogs.h"
#include "platform/FontDialog.h"
#include "platform/FormHost.h"
#include "platform/HelpService.h"
#include "platform/PrintDialog.h"
#include "platform/PrinterJob.h"
#include "platform/ServiceSlot.h"
#include "platform/SettingsFile.h"
#include "platform/ShellService.h"
#include "platform/components/TCommandLinked.h"
#include "platform/qt/QtConvert.h"
#include "ui/EnablerGroups.h"
#include "ui/MsgForm.h"
#include "ui/TMainForm.h"
#include "ui/TTMCtrlBoxForm.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace orvanta {
namespace {

/// The commands whose bodies later issues build, by the issue that builds them.
const std::map<std::string, std::string> kLaterIssues = {};

const std::vector<std::u16string> kProgram{
    u"MAIN\tSTART", u"\tLAD\tGR1,3", u"\tLAD\tGR2,1", u"L\tSUBA\tGR1,GR2",
    u"\tJNZ\tL",    u"\tRET",        u"\tEND"};

/// The capitals act on lower-case code: they are pressed with this text in the editor.
const std::vector<std::u16string> kLowerCaseProgram{
    u"main\tstart", u"\tlad\tgr1,3", u"\tlad\tgr2,1", u"l\tsuba\tgr1,gr2",
    u"\tjnz\tl",    u"\tret",        u"\tend"};
const std::set<std::string> kOnLowerCase = {"ALineUpperCaseMenuItem", "AllLinesUpperCaseMenuItem",
                                            "key Ctrl+Shift+L", "key Ctrl+Shift+O"};

/// The editor as each press finds it: the program, its second line selected, one step to undo
/// (the last line typed), the focus in the editor.
void ResetEditor(TMForm &form) {
    form.Memo.SetLines({kProgram.begin(), kProgram.end() - 1});
    form.Memo.EditLines(kProgram, form.Memo.LineStartIndex(1),
                        static_cast<int>(kProgram[1].size()));
    form.Memo.SetFocus();
}

/// One thing to press: its name and how; `enabled` tells whether it can be pressed now (a tool
/// button the editor's state closed is no command then); a key names the command it fires.
struct Trigger {
    std::string name;
    std::function<void()> press;
    std::function<bool()> enabled = [] { return true; };
    std::string command = {};
};

/// The run controls a paused step run opens: the controls of every enabler group that the pause
/// leaves enabled, and the commands they carry, whose keys fire them. Read from the enabler's
/// groups, so that a control of a new group is pressed where its group is open.
struct PausedRunControls {
    std::set<std::string> controls, commands;
    [[nodiscard]] bool Contain(const Trigger &t) const {
        return controls.contains(t.name) || commands.contains(t.command);
    }
};

PausedRunControls OpenInThePause(TMForm &form) {
    PausedRunControls open;
    for (int g = 0; g < kGroupKazu; ++g) {
        for (TComponent *c : ControlsOf(form, static_cast<EnablerGroup>(g))) {
            if (c == nullptr || !c->Enabled())
                continue;
            open.controls.insert(U16ToUtf8(c->Name()));
            if (const auto *linked = dynamic_cast<const TCommandLinked *>(c);
                linked != nullptr && linked->Action() != nullptr)
                open.commands.insert(U16ToUtf8(linked->Action()->Name()));
        }
    }
    return open;
}

/// Every file below `folder` with its size, its inode and its time of change: a file written
/// again (replaced by a new one) differs.
std::vector<std::string> DiskState(const std::filesystem::path &folder) {
    std::vector<std::string> state;
    std::error_code error;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        struct stat info {};
        if (::stat(entry.path().c_str(), &info) != 0)
            continue;
        state.push_back(entry.path().string() + " " + std::to_string(info.st_size) + " " +
                        std::to_string(info.st_ino) + " " + std::to_string(info.st_mtim.tv_sec) +
                        "." + std::to_string(info.st_mtim.tv_nsec));
    }
    std::sort(state.begin(), state.end());
    return state;
}

/// What a learner could see change.
struct Seen {
    unsigned long revisions = 0;
    std::size_t boxes = 0, help = 0, shell = 0, fonts = 0, printDialogs = 0, fileDialogs = 0,
                forms = 0, clips = 0;
    std::vector<std::string> disk;
    int printJobs = 0;
    std::u16string caption;
    std::vector<std::u16string> editor;
    bool tmBox = false, notice = false, closed = false;
    int timeKind = 0, flushes = 0, atWork = 0;
    friend bool operator==(const Seen &, const Seen &) = default;
};

class DeadCommandWalk {
public:
    /// The services whose calls count as an effect.
    struct Services {
        RecordingHelpService &help;
        RecordingShellService &shell;
        RecordingFontDialog &fonts;
        RecordingClipboard &clipboard;
        RecordingPrinterJob &printer;
        ScriptedPrintDialog &printDialog;
        MemorySettingsStore &store;
        ScriptedFileDialogs &fileDialogs;
        const std::filesystem::path &folder;
        test::StrictFormHost &forms;
    };
    DeadCommandWalk(TMForm &form, QtMainWindow &window, const Services &services)
        : form_(form), window_(window), services_(services) {}

    /// Every visible, enabled leaf of the main menu, in menu order.
    void CollectMenu(QMenu *menu, std::vector<Trigger> &out) {
        for (QAction *a : menu->actions()) {
            if (!a->isVisible() || !a->isEnabled() || a->isSeparator())
                continue;
            if (a->menu() != nullptr)
                CollectMenu(a->menu(), out);
            else
                out.push_back({a->objectName().toStdString(), [a] { a->trigger(); }});
        }
    }

    std::vector<Trigger> Collect() {
        std::vector<Trigger> out;
        for (QAction *top : window_.menuBar()->actions()) {
            if (top->isVisible() && top->menu() != nullptr)
                CollectMenu(top->menu(), out);
        }
        for (const char *popup :
             {"PopupMenuOnMsgStrGrid", "PopupMenuOnMsgErrorStrGrid", "PopupMenu2"}) {
            QMenu *menu = window_.findChild<QMenu *>(QString::fromLatin1(popup));
            if (menu != nullptr)
                CollectMenu(menu, out);
        }
        for (QToolButton *b : window_.findChildren<QToolButton *>()) {
            if (!b->objectName().isEmpty() && b->isVisibleTo(&window_) && b->isEnabled())
                out.push_back({b->objectName().toStdString(), [b] { b->click(); },
                               [b] { return b->isEnabled(); }});
        }
        for (QPushButton *b : window_.findChildren<QPushButton *>()) {
            if (b->isVisibleTo(&window_) && b->isEnabled())
                out.push_back({b->objectName().toStdString(), [b] { b->click(); }});
        }
        for (QAction *a : window_.findChildren<QAction *>()) {
            if (a->shortcut().isEmpty() || !a->isEnabled())
                continue;
            const QKeyCombination keys = a->shortcut()[0];
            out.push_back(
                {"key " + a->shortcut().toString().toStdString(),
                 [this, keys] { QTest::keyClick(&window_, keys.key(), keys.keyboardModifiers()); },
                 [] { return true; }, a->objectName().toStdString()});
        }
        return out;
    }

    Seen Look() const {
        Seen s;
        for (const TComponent *c : form_.Components())
            s.revisions += c->Revision();
        s.boxes = test::Boxes().Calls().size();
        s.help = services_.help.calls.size();
        s.shell = services_.shell.calls.size();
        s.fonts = services_.fonts.started.size();
        s.clips = services_.clipboard.sets.size();
        s.printJobs = services_.printer.beginKazu;
        s.printDialogs = services_.printDialog.shown.size();
        s.fileDialogs = services_.fileDialogs.Calls().size();
        s.disk = DiskState(services_.folder);
        s.forms = services_.forms.Events().size();
        s.caption = form_.Caption;
        s.editor = form_.Memo.Lines();
        s.tmBox = TMCtrlBoxForm.Visible();
        s.notice = MsgForm.Visible();
        s.closed = form_.Closed();
        s.timeKind = TimeVcl.GetTimeFunction();
        s.flushes = services_.store.updateFileKazu;
        s.atWork = MainForm.AtWork;
        return s;
    }

    /// Presses one thing and notes whether anything changed; `name` becomes the action that
    /// fired for a key.
    void Press(const Trigger &t) {
        if (!t.enabled())
            return;
        if (kOnLowerCase.contains(t.name)) {
            form_.Memo.SetLines(kLowerCaseProgram);
            form_.Memo.SetSelection(0, 0);
        }
        // Markers a command that acts overwrites.
        form_.StateLabel.SetCaption(u"*");
        const Seen before = Look();
        std::string name = t.name;
        std::vector<std::string> fired;
        {
            QObject context;
            for (QAction *a : window_.findChildren<QAction *>())
                QObject::connect(a, &QAction::triggered, &context,
                                 [&fired, a] { fired.push_back(a->objectName().toStdString()); });
            t.press();
        }
        if (name.starts_with("key ")) {
            EXPECT_EQ(fired.size(), 1u) << name << " fires one command";
            if (!fired.empty())
                name = fired.front();
        }
        pressed.insert(name);
        if (Look() == before)
            dead.insert(name);
        CloseWhatOpened();
    }

    /// Ends a run the press started and closes the windows and boxes it opened.
    void CloseWhatOpened() {
        if (form_.Closed())
            return;
        if (MainForm.ClockedRunUnderWay())
            form_.KExitActionExecute();
        TMCtrlBoxForm.Hide();
        for (TForm *f : std::initializer_list<TForm *>{MoveToAdrForm, MoveToMryValForm}) {
            if (f != nullptr)
                f->Hide();
        }
        if (MsgForm.Visible())
            MsgForm.OkBitBtnClick();
        ResetEditor(form_);
        test::Boxes().Clear();
    }

    std::set<std::string> pressed;
    std::set<std::string> dead;

private:
    TMForm &form_;
    QtMainWindow &window_;
    Services services_;
};

TEST(QtDeadCommands, EveryCommandActsOrStandsOnTheListOfItsLaterIssue) {
    MemorySettingsStore store;
    store.WriteString(u"MForm", u"Lang", u"JPN");
    for (const char16_t *key : {u"MemoRichEdit", u"TimeAnalyst", u"MenuItemJPN", u"MenuItemENU",
                                u"ReWriteMryValMenuItem", u"ReWriteRegValMenuItem"})
        store.WriteInteger(u"MenuItem", key, 1);
    store.WriteInteger(u"SpeedTrackBar", u"Position", 0); // the clock never ticks meanwhile
    RecordingHelpService help;
    RecordingShellService shell;
    RecordingFontDialog fonts;
    RecordingClipboard clipboard;
    (void)clipboard.SetText(u"X"); // text to paste
    RecordingPrinterJob printer;
    ScriptedPrintDialog printDialog;
    // The walk presses every command and looks only at whether each did something: a dialog
    // shown modally ends at once by its close box, and a box is answered Ok or Yes.
    test::StrictFormHost forms;
    forms.CloseEveryUnscriptedForm();
    test::Boxes().AnswerEveryBox();
    ScriptedFileDialogs fileDialogs; // every dialog cancelled: what a command writes is its own
    // The file commands work in a folder of their own (the template writes its file there).
    const test::TempFolder folder;
    TMForm::CurrentDirSource = [&folder] { return Utf8ToU16(folder.Path().string()); };
    printDialog.answers = {ScriptedPrintDialog::Answer{false}}; // cancelled: nothing prints
    MemorySettingsFile file(store);
    ScopedService<SettingsFile> fileSlot(file);
    ScopedService<HelpService> helpSlot(help);
    ScopedService<ShellService> shellSlot(shell);
    ScopedService<FontDialog> fontSlot(fonts);
    ScopedService<Clipboard> clipboardSlot(clipboard);
    ScopedService<PrinterJob> printerSlot(printer);
    ScopedService<PrintDialog> printDialogSlot(printDialog);
    ScopedService<FileDialogs> fileDialogSlot(fileDialogs);
    ScopedService<FormHost> formSlot(forms);
    std::set<std::string> pressed;
    std::set<std::string> dead;
    (void)test::WithWindow([&](TMForm &form, QtMainWindow &window) {
        for (int i = 0; i < 5 && TMForm::FirstPaintKazu == 0; ++i)
            QApplication::processEvents();
        window.activateWindow();
        form.Memo.SetLines(kProgram);
        DeadCommandWalk walk(form, window,
                             {help, shell, fonts, clipboard, printer, printDialog, store,
                              fileDialogs, folder.Path(), forms});
        const auto pause = [&form] {
            ASSERT_TRUE(form.RunAutoStepAction.Execute());
            ASSERT_TRUE(form.RunOneStepAction.Execute());
        };
        // What the pause opens, from a first one, ended before the idle walk.
        pause();
        const PausedRunControls inPause = OpenInThePause(form);
        walk.CloseWhatOpened();
        ASSERT_TRUE(form.AssembleAction.Execute()); // the memory view: its tools open
        ResetEditor(form);

        // Idle, English before Japanese, the exit last.
        std::vector<Trigger> idle = walk.Collect();
        std::erase_if(idle, [&inPause](const Trigger &t) { return inPause.Contain(t); });
        const auto exit = std::find_if(idle.begin(), idle.end(), [](const Trigger &t) {
            return t.name == "FileExitMenuItem" || t.name == "key Alt+F4";
        });
        std::vector<Trigger> last(exit, idle.end());
        std::erase_if(idle, [](const Trigger &t) {
            return t.name == "FileExitMenuItem" || t.name == "key Alt+F4";
        });
        std::stable_partition(idle.begin(), idle.end(),
                              [](const Trigger &t) { return t.name != "MenuItemJPN"; });
        for (const Trigger &t : idle)
            walk.Press(t);

        // In a paused step run: its keys, its commands, the rewrites and the time machine.
        pause();
        std::vector<Trigger> paused = walk.Collect();
        walk.CloseWhatOpened();
        std::erase_if(paused, [&inPause](const Trigger &t) { return !inPause.Contain(t); });
        // Each control the pause opens is there to press.
        for (const std::string &name : inPause.controls) {
            EXPECT_TRUE(
                std::ranges::any_of(paused, [&name](const Trigger &t) { return t.name == name; }))
                << name << " is open in a pause but not on the window";
        }
        for (const Trigger &t : paused) {
            pause();
            walk.Press(t);
        }

        test::Boxes().ScriptAnswer(MsgBoxAnswer::No); // the changed text goes unsaved
        walk.Press({"FileExitMenuItem", [&window] {
                        window.findChild<QAction *>(QStringLiteral("FileExitMenuItem"))->trigger();
                    }});
        EXPECT_TRUE(form.Closed());
        pressed = walk.pressed;
        dead = walk.dead;
    });
    TMForm::CurrentDirSource = nullptr;
    for (const std::string &name : dead)
        EXPECT_TRUE(kLaterIssues.contains(name)) << name << " does nothing and no issue builds it";
    for (const auto &[name, issue] : kLaterIssues)
        EXPECT_TRUE(pressed.contains(name)) << name << " (" << issue << ") was never pressed";
    // The languages and the editor's commands are open in the walk's editor, and act.
    for (const char *name : {"MenuItemJPN",      "MenuItemENU",
                             "UndoMenuItem",     "UndoToolButton",
                             "CutMenuItem",      "CutToolButton",
                             "CopyMenuItem",     "CopyToolButton",
                             "PasteMenuItem",    "PasteToolButton",
                             "DeleteToolButton", "SelectAllMenuItem",
                             "CommentMenuItem",  "ZenToHanSpaceMenuItem",
                             "EditUndo1",        "EditCut1",
                             "EditCopy1",        "EditPaste1",
                             "EditSelectAll1",   "EditDelete1"})
        EXPECT_TRUE(pressed.contains(name) && !dead.contains(name)) << name;
    EXPECT_TRUE(pressed.contains("AssembleAction"));
    EXPECT_TRUE(pressed.contains("RunFastAction"));
    EXPECT_TRUE(pressed.contains("DropDownMenuItem0")); // the recent list holds the last file
}

} // namespace
} // namespace orvanta
