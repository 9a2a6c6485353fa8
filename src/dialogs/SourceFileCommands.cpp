/*
 * Tests and splits source paths, prepares the file dialogs' requests, and writes source text
 * together with the questions and error boxes that belong to it. The path helpers take UTF-16 and
 * turn it into UTF-8 where the file system is asked. WriteSourceLines tells its caller apart a
 * written, a failed and a declined text, and changes the caller's format only when the file really
 * went to UTF-8. ClearViewsForNewText works on the window alone and touches no file.
 */
#include "dialogs/SourceFileCommands.h"

#include "dialogs/SourceFileCommandTexts.h"
#include "foundation/LangTool.h"

#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "ui/StartUp.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"

#include <cerrno>
#include <filesystem>

#include <sys/stat.h>

namespace orvanta {

bool IsExistingSourceFile(const std::u16string &path) {
    if (path.empty())
        return false;
    // With an error code passed in, a path that cannot be examined gives false instead of
    // throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(U16ToUtf8(path)), error);
}

bool NothingAtPath(const std::u16string &path) {
    if (path.empty())
        return true;
    struct stat st {};
    // errno means something only after stat has failed, so the order of the two tests matters.
    // Only ENOENT counts as nothing there: for "a.txt/b.txt", where a.txt is a file, stat reports
    // ENOTDIR and the answer is false.
    return ::stat(U16ToUtf8(path).c_str(), &st) != 0 && errno == ENOENT;
}

std::u16string FolderOfPath(const std::u16string &path) {
    // "/home/SRC/a.txt" gives "/home/SRC", and "a.txt" has no slash and gives an empty folder.
    const std::size_t slash = path.find_last_of(u'/');
    return slash == std::u16string::npos ? std::u16string() : path.substr(0, slash);
}

FileDialogRequest SourceFileRequest(const std::u16string &currentFile, std::u16string_view title,
                                    std::u16string_view filter) {
    FileDialogRequest request;
    request.title = title;
    request.filter = filter;
    request.defaultSuffix = file_texts::kDefaultSuffix;
    if (currentFile.empty()) {
        request.folder = TMForm::UserDir() + std::u16string(file_texts::kSrcFolder);
        // Drops the closing slash, so the folder has the same form as the one FolderOfPath returns
        // in the other branch.
        request.folder.pop_back();
    } else {
        request.folder = FolderOfPath(currentFile);
        request.fileName = LangTool.GetFileNameOfPath(currentFile);
    }
    return request;
}

SourceWrite WriteSourceLines(const std::u16string &path, const std::vector<std::u16string> &lines,
                             SourceFormat &format, Language lang) {
    SourceFileError error = SourceFile::Write(path, lines, format);
    if (error.fault == SourceFileFault::Unencodable) {
        // Closing the box or answering No both count as declined, and no second write is tried.
        if (Current<MessageBox>().Show(
                path + u"\n" + SourceFileReason(error, lang) +
                    std::u16string(file_texts::kAskUtf8Instead.Pick(lang)),
                std::u16string(file_texts::kAskUtf8InsteadCaption.Pick(lang)), MsgBoxKind::Question,
                MsgBoxButtons::YesNo) != MsgBoxAnswer::Yes)
            return SourceWrite::Declined;
        // The change is made on a copy, which also keeps the line ends. If the second write fails,
        // the caller's format still describes the file as it was.
        SourceFormat utf8 = format;
        utf8.encoding = SourceEncoding::Utf8;
        utf8.byteOrderMark = false;
        error = SourceFile::Write(path, lines, utf8);
        if (!error.Failed())
            format = utf8;
    }
    // Both attempts end here with the same variable, so after a Yes the message gives the reason
    // of the UTF-8 attempt, not of the first one.
    if (!error.Failed())
        return SourceWrite::Written;
    (void)Current<MessageBox>().Show(SourceWriteFailureText(path, error, lang),
                                     std::u16string(kAppTitle), MsgBoxKind::Error,
                                     MsgBoxButtons::Ok);
    return SourceWrite::Failed;
}

void ShowSourceReadFailure(const std::u16string &path, const SourceFileError &error,
                           Language lang) {
    (void)Current<MessageBox>().Show(SourceReadFailureText(path, error, lang),
                                     std::u16string(kAppTitle), MsgBoxKind::Error,
                                     MsgBoxButtons::Ok);
}

void ClearViewsForNewText(TMainForm &mainForm, TMForm &form) {
    // Only widens: a panel the user has made broader keeps its width.
    if (form.EditPanel.Width() < mainForm.EditPanelWidth)
        form.EditPanel.SetWidth(mainForm.EditPanelWidth);
    form.MsgWarnPanel.SetHeight(0);
    TMainForm::ClearStrGrid(form.MsgErrorStrGrid);
    TMainForm::ClearStrGrid(form.MsgStrGrid);
    mainForm.ClearBreakPoint(mainForm.GetBreakPointRow());
}

} // namespace orvanta
