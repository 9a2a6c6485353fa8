/*
 * Plays the file dialogs from a script, without a window. The three kinds of request share one
 * queue of answers in Answer, so answers have to be scripted in the order in which the dialogs
 * will be asked for.
 */
#include "platform/FileDialogs.h"

#include "platform/ServiceSlot.h"

#include <utility>

namespace orvanta {

template <> FileDialogs &DefaultService<FileDialogs>() {
    static ScriptedFileDialogs dialogs;
    return dialogs;
}

std::optional<std::u16string>
ScriptedFileDialogs::GetOpenFileName(const FileDialogRequest &request) {
    return Answer(Kind::Open, request);
}

std::optional<std::u16string>
ScriptedFileDialogs::GetSaveFileName(const FileDialogRequest &request) {
    return Answer(Kind::Save, request);
}

std::optional<std::u16string>
ScriptedFileDialogs::GetExistingFolder(const FolderDialogRequest &request) {
    // Folder requests are recorded in the same type as file requests; the filter, suffix and file
    // name stay empty.
    FileDialogRequest asked;
    asked.title = request.title;
    asked.folder = request.folder;
    return Answer(Kind::Folder, std::move(asked));
}

std::vector<ScriptedFileDialogs::Call> ScriptedFileDialogs::TakeCalls() {
    return std::exchange(calls_, {});
}

std::optional<std::u16string> ScriptedFileDialogs::Answer(Kind kind, FileDialogRequest request) {
    // Recorded before the script is looked at, so cancelled requests appear in the calls too.
    calls_.push_back({kind, std::move(request)});
    if (answers_.empty())
        return std::nullopt;
    std::optional<std::u16string> answer = std::move(answers_.front());
    answers_.erase(answers_.begin());
    return answer;
}

} // namespace orvanta
