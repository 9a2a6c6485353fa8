// The recent-file list: its update after every opening (the drop-down of the open button, the
// names kept in the tool's slots, the settings file), the removal of a file that went away, and
// the opening of a file from the drop-down.

#include "dialogs/RecentFiles.h"

#include "dialogs/SourceFileCommandTexts.h"
#include "dialogs/SourceFileCommands.h"
#include "foundation/CToolVcl.h"
#include "platform/ServiceSlot.h"
#include "platform/SettingsFile.h"
#include "platform/Text.h"
#include "seams/RunHost.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"

#include <algorithm>

namespace orvanta {

namespace texts = file_texts;

namespace {

/// The drop-down shows `list` from its first item on; the items beyond it are hidden and closed.
/// Item i's stored name is entry i (a list longer than the drop-down keeps the rest in the file
/// only).
void ShowRecentList(TMForm &form, const std::vector<std::u16string> &list) {
    // Goes over the items, not the list, so a shorter list also hides what an earlier, longer one
    // had shown.
    for (std::size_t i = 0; i < form.DropDownMenuItem.size(); ++i) {
        TMenuItem &item = *form.DropDownMenuItem[i];
        const bool used = i < list.size();
        item.SetEnabled(used);
        item.SetVisible(used);
        if (used) {
            // OpenRecentFile takes the path from this slot, not from the caption, so the two must
            // be set together.
            ToolVcl.SetSlot(static_cast<int>(i), list[i]);
            item.SetCaption(list[i]);
        }
    }
}

/// The path with blanks and control characters taken off both ends.
std::u16string TrimPath(const std::u16string &path) {
    const auto keep = [](char16_t c) { return c > u' '; };
    const auto first = std::find_if(path.begin(), path.end(), keep);
    const auto last = std::find_if(path.rbegin(), path.rend(), keep).base();
    // For a path of blanks only, first is the end and last the beginning, so the test fails and an
    // empty string results. Blanks inside a path stay.
    return first < last ? std::u16string(first, last) : std::u16string();
}

} // namespace

void ReadWriteRecentFileAtIniFile(TMainForm &mainForm, const std::u16string &path) {
    if (path.empty()) {
        Current<RunHost>().ShowPlainDialog(std::u16string(texts::kRecentEmpty));
        return;
    }
    const auto ini = OpenSettings();
    // The number of keys serves as the length of the list, which relies on the names being
    // numbered from 0 without gaps. A number that is absent reads as the default text.
    const std::size_t n = ini->ReadSection(u"OpenMenuItems").size();
    std::vector<std::u16string> list;
    list.reserve(n + 1);
    for (std::size_t i = 0; i < n; ++i)
        list.push_back(ini->ReadString(u"OpenMenuItems", IntToU16(static_cast<long long>(i)),
                                       texts::kRecentReadDefault));
    const auto found = std::find(list.begin(), list.end(), path);
    if (found != list.end()) {
        // Moves the found name to the front and the ones before it down by one: opening C turns A,
        // B, C into C, A, B. The length is unchanged, so nothing has to be dropped here.
        std::rotate(list.begin(), found, found + 1); // the first stays first
    } else {
        // Makes room before the insertion. With MaxItemNr 9 and ten names, the one at index 9 goes
        // and the new one brings the list back to ten. The comparison with n also guarantees that
        // the erased element exists; a negative MaxItemNr drops nothing.
        if (mainForm.MaxItemNr >= 0 && n > static_cast<std::size_t>(mainForm.MaxItemNr))
            list.erase(list.begin() + mainForm.MaxItemNr);
        list.insert(list.begin(), path);
    }
    if (MForm != nullptr)
        ShowRecentList(*MForm, list);
    ini->WriteString(u"Last", u"FileName", path);
    ini->WriteDateTime(u"Last", u"Date Time");
    // Every number is written again, because putting one name in front shifts the others.
    for (std::size_t i = 0; i < list.size(); ++i)
        ini->WriteString(u"OpenMenuItems", IntToU16(static_cast<long long>(i)), list[i]);
    ini->WriteInteger(u"OpenMenu2", u"RecentMaxFileKazu", static_cast<int>(list.size()));
    ini->UpdateFile();
}

void TMainForm::RemoveRecentFileAtIniFile(int k) {
    if (MForm == nullptr)
        return;
    auto &items = MForm->DropDownMenuItem;
    // The entries after k move up one place, caption and stored name together.
    std::size_t next = 0;
    // next is the place to fill and never runs ahead of i, so an entry is read before its place is
    // overwritten. Removing k = 1 from A, B, C moves C into item 1, and the loop below blanks item
    // 2.
    for (std::size_t i = 0; i < items.size(); ++i) {
        TMenuItem &item = *items[i];
        if (static_cast<int>(i) == k || !item.Visible())
            continue;
        if (!item.Enabled())
            continue;
        if (next != i) {
            items[next]->SetCaption(item.Caption());
            ToolVcl.SetSlot(static_cast<int>(next), ToolVcl.GetSlot(static_cast<int>(i)));
        }
        items[next]->SetEnabled(true);
        items[next]->SetVisible(true);
        ++next;
    }
    for (std::size_t i = next; i < items.size(); ++i) {
        items[i]->SetCaption(u"");
        items[i]->SetEnabled(false);
        items[i]->SetVisible(false);
    }
    const auto ini = OpenSettings();
    // The old numbers go first; otherwise the shorter list would leave its former last name
    // behind, and the next update would count and read it again.
    for (int i = 0; ini->ValueExists(u"OpenMenuItems", IntToU16(i)); ++i)
        ini->DeleteKey(u"OpenMenuItems", IntToU16(i));
    int written = 0;
    // After the moves above the enabled items stand together at the front, so the first disabled
    // one ends the list.
    for (; written < static_cast<int>(items.size()) &&
           items[static_cast<std::size_t>(written)]->Enabled();
         ++written)
        ini->WriteString(u"OpenMenuItems", IntToU16(written),
                         items[static_cast<std::size_t>(written)]->Caption());
    ini->WriteInteger(u"OpenMenu", u"RecentMaxFileKazu", written);
    ini->UpdateFile();
}

// path doubles as the result: it is cleared at once and filled only after a successful load, which
// is how DropDownMenuItemClick tells whether a file was opened.
void TMainForm::OpenRecentFile(std::u16string &path, int k) {
    path.clear();
    // If the first question returns -1, the one about saving is not asked. Both come before any
    // state changes, so a refusal leaves the present text and the run state as they were.
    if (AskKExitWhileRunning() == -1 || AskSaveModifiedText() != 0)
        return;
    AtWork = run_state::kFileAction;
    RunMode = run_mode::kFileAction;
    const std::u16string name = TrimPath(ToolVcl.GetSlot(k));
    SourceFormat format;
    const SourceFileError error =
        MForm != nullptr ? LoadFromFileTrimRight(MForm->Memo, name, &format) : SourceFileError{};
    // Only a missing file loses its place in the list; one that fails to load for another reason
    // is reported and stays.
    if (error.fault == SourceFileFault::NotFound) {
        Current<RunHost>().ShowPlainDialog(
            std::u16string(texts::kRecentMissing.Pick(getLanguage())));
        RemoveRecentFileAtIniFile(k);
    } else if (error.Failed()) {
        ShowSourceReadFailure(name, error, getLanguage());
    }
    // A failed load must also put the run state back, or the program would stay in its file
    // action. LastFileName and path are not set on this way out.
    if (MForm == nullptr || error.Failed()) {
        AtWork = run_state::kIdle;
        RunMode = run_mode::kActionDone;
        return;
    }
    TMForm &f = *MForm;
    LastFileName = name;
    f.FileFormatAtPresent = format;
    f.Memo.SetReadOnly(false);
    f.SetMemoModifiedMF(false);
    f.NoteTextWritten();
    f.FocusMemoAtStart();
    SetMFormCaptionCASL2(u"", u"");
    ClearViewsForNewText(*this, f);
    f.ClearSelOfStrGrid(f.MryStrGrid);
    BusyFlag = busy_flag::kBusy;
    // This rewrites the slots, so slot k may now hold another path; name is a separate copy and
    // still the file just loaded.
    ReadWriteRecentFileAtIniFile(*this, name);
    (void)f.SetFileNameAtPresent(name);
    f.StateLabel.SetCaption(u"");
    AtWork = run_state::kIdle;
    RunMode = run_mode::kActionDone;
    path = name;
}

// Clicks are ignored while the auto-step button is disabled.
void TMForm::DropDownMenuItemClick(int index) {
    if (!RunAutoStepToolButton.Enabled())
        return;
    std::u16string path;
    MainForm.OpenRecentFile(path, index);
    if (path.empty())
        return;
    (void)SetFileNameAtPresent(path);
    StatusBar1.SetPanelText(kFilePanel, FileNameAtPresent);
    MainForm.SetMFormCaptionCASL2(u"", path);
    TMainForm::ClearStrGrid(MsgStrGrid);
    MainForm.ClearBreakPoint(MainForm.GetBreakPointRow());
}

} // namespace orvanta
