// A new text: File New (an empty editor named "Untitled.txt" in the sources' folder, nothing on
// the disk yet) and New from template (the template program, saved at once in the sources'
// folder under a name that never replaces the user's work).

#include "dialogs/SourceFileCommandTexts.h"
#include "dialogs/SourceFileCommands.h"
#include "foundation/LangTool.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace orvanta {

namespace texts = file_texts;

namespace {

/// The save question of File New and of the template; false when the user cancelled it, or
/// answered Yes and then cancelled the save (or it failed), which cancels the command.
bool AskSaveBeforeNewText(TMForm &form, const JaEn &caption) {
    const Language lang = form.Lang;
    return form.AskToSaveText(texts::kAskSaveAtNew.Pick(lang), caption.Pick(lang),
                              MsgBoxKind::Question);
}

/// What the window shows after either command: the message grid blank, no breakpoint, no state.
void ClearAfterNewText(TMForm &form) {
    form.StateLabel.SetCaption(u"");
    TMainForm::ClearStrGrid(form.MsgStrGrid);
    MainForm.ClearBreakPoint(MainForm.GetBreakPointRow());
    form.FocusMemoAtStart();
}

/// Every text the template command has ever written: both languages, with and without the tips.
std::vector<std::vector<std::u16string>> TemplateTexts() {
    std::vector<std::vector<std::u16string>> all;
    for (const Language lang : {Language::Japanese, Language::English}) {
        TLangTool probe;
        probe.SetLang(lang);
        for (int request = 0; request < 2; ++request) {
            std::vector<std::u16string> lines;
            probe.GetNewFileTemplate(lines, u"");
            all.push_back(std::move(lines));
        }
    }
    return all;
}

/// A place the template may take: nothing there, or a template nobody changed.
bool FreeForTemplate(const std::u16string &path,
                     const std::vector<std::vector<std::u16string>> &templates) {
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::path(U16ToUtf8(path)), error))
        return true;
    const SourceReadResult read = SourceFile::Read(path);
    return read.Ok() &&
           std::find(templates.begin(), templates.end(), read.lines) != templates.end();
}

/// "NewProgram.txt" in the sources' folder, or the first of "NewProgram(2).txt",
/// "NewProgram(3).txt", ... that is free when it holds work.
std::u16string TemplatePath() {
    const std::u16string folder = TMForm::UserDir() + std::u16string(texts::kSrcFolder);
    const std::u16string stem = folder + std::u16string(texts::kNewProgramStem);
    const std::u16string suffix(texts::kSourceSuffix);
    const auto templates = TemplateTexts();
    std::u16string path = stem + suffix;
    for (int k = 2; !FreeForTemplate(path, templates); ++k)
        path = stem + u"(" + IntToU16(k) + u")" + suffix;
    return path;
}

} // namespace

void TMForm::FileNew1ActionExecute() {
    if (!RunAutoStepToolButton.Enabled() || RunUnderWay())
        return;
    if (!AskSaveBeforeNewText(*this, texts::kAskSaveAtNewCaption))
        return;
    SetMemoLinesUnmodified({});
    const std::u16string name =
        UserDir() + std::u16string(texts::kSrcFolder) + std::u16string(texts::kUntitled.Pick(Lang));
    MainForm.FileNew();
    (void)SetFileNameAtPresent(name);
    SetCaptionWithFileName(u"", u"");
    StatusBar1.SetPanelText(kFilePanel, FileNameAtPresent);
    ClearAfterNewText(*this);
}

void TMainForm::FileNew() {
    if (AskKExitWhileRunning() == -1 || AskSaveModifiedText() != 0)
        return;
    if (!ReadyForRun())
        return;
    AtWork = run_state::kFileAction;
    RunMode = run_mode::kFileAction;
    if (MForm != nullptr) {
        ClearViewsForNewText(*this, *MForm);
        MForm->SetMemoLinesUnmodified({});
    }
    LastFileName = TMForm::UserDir() + std::u16string(file_texts::kUntitledLast);
    if (MForm != nullptr)
        MForm->StatusBar2.SetSimpleText(u" " + LastFileName);
    SetMFormCaptionCASL2(u"", u"");
    AtWork = run_state::kIdle;
    RunMode = run_mode::kActionDone;
}

void TMForm::OnFileNewTemplateToolButtonClick() {
    if (!RunAutoStepToolButton.Enabled() || RunUnderWay())
        return;
    if (!AskSaveBeforeNewText(*this, texts::kAskSaveAtTemplateCaption))
        return;
    const std::u16string name = TemplatePath();
    std::vector<std::u16string> lines;
    LangTool.GetNewFileTemplate(lines, name);
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(U16ToUtf8(FolderOfPath(name))),
                                        error);
    // Written first: a template that cannot be saved leaves the editor and its file alone.
    SourceFormat format; // a new file's
    if (WriteSourceLines(name, lines, format, Lang) != SourceWrite::Written)
        return;
    SetMemoLinesUnmodified(std::move(lines), format);
    (void)SetFileNameAtPresent(name);
    SetCaptionWithFileName(std::u16string(texts::kTemplateCaptionText),
                           std::u16string(texts::kTemplateNote));
    StatusBar1.SetPanelText(kFilePanel, FileNameAtPresent +
                                            std::u16string(texts::kTemplateNoteGap) +
                                            std::u16string(texts::kTemplateNote));
    ClearAfterNewText(*this);
}

} // namespace orvanta
