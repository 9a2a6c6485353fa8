#pragma once
// The file dialogs: pick a file to open, a name to save under, or a folder. The desktop's own
// dialogs in the window; headless, a scripted implementation that records every request and
// answers from its script, cancelling when the script is empty (the default).

#include <optional>
#include <string>
#include <vector>

namespace orvanta {

/// What an open or save-as dialog shows first.
struct FileDialogRequest {
    std::u16string title;
    /// Filters in the form "Sources (*.txt *.asm);;All files (*)": ";;" between filters, the
    /// patterns of each in parentheses, separated by blanks.
    std::u16string filter;
    /// Added to a typed name without one ("txt", without the dot).
    std::u16string defaultSuffix;
    std::u16string folder;   ///< the folder shown first
    std::u16string fileName; ///< the name proposed
};

/// What a folder chooser shows first.
struct FolderDialogRequest {
    std::u16string title;
    std::u16string folder;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    /// The full path of an existing file the user chose; none when cancelled.
    [[nodiscard]] virtual std::optional<std::u16string>
    GetOpenFileName(const FileDialogRequest &request) = 0;
    /// The full path to save under (the user has agreed to replace an existing file); none when
    /// cancelled.
    [[nodiscard]] virtual std::optional<std::u16string>
    GetSaveFileName(const FileDialogRequest &request) = 0;
    /// The full path of an existing folder; none when cancelled.
    [[nodiscard]] virtual std::optional<std::u16string>
    GetExistingFolder(const FolderDialogRequest &request) = 0;
};

/// Records every request and answers from a script, in order; cancels once it is used up.
class ScriptedFileDialogs : public FileDialogs {
public:
    enum class Kind { Open, Save, Folder };
    struct Call {
        Kind kind;
        FileDialogRequest request; ///< for a folder chooser only the title and the folder
    };

    std::optional<std::u16string> GetOpenFileName(const FileDialogRequest &request) override;
    std::optional<std::u16string> GetSaveFileName(const FileDialogRequest &request) override;
    std::optional<std::u16string> GetExistingFolder(const FolderDialogRequest &request) override;

    /// The next answer: a path, or std::nullopt for a cancel.
    void ScriptAnswer(std::optional<std::u16string> answer) {
        answers_.push_back(std::move(answer));
    }
    [[nodiscard]] const std::vector<Call> &Calls() const { return calls_; }
    /// Returns the recorded requests and forgets them.
    std::vector<Call> TakeCalls();

private:
    std::optional<std::u16string> Answer(Kind kind, FileDialogRequest request);

    std::vector<Call> calls_;
    std::vector<std::optional<std::u16string>> answers_;
};

} // namespace orvanta
