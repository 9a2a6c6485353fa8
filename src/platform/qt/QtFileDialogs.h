#pragma once
// The file dialogs on QFileDialog: the desktop's own dialog where the platform offers one, Qt's
// otherwise. A dialog belongs to the window that is active when it opens.

#include "platform/FileDialogs.h"

#include <QFileDialog>

#include <memory>

class QWidget;

namespace orvanta {

class QtFileDialogs : public FileDialogs {
public:
    std::optional<std::u16string> GetOpenFileName(const FileDialogRequest &request) override;
    std::optional<std::u16string> GetSaveFileName(const FileDialogRequest &request) override;
    std::optional<std::u16string> GetExistingFolder(const FolderDialogRequest &request) override;

    /// The dialog a request opens, set up but not shown: an open dialog takes existing files
    /// only, a save-as dialog asks before replacing a file.
    [[nodiscard]] static std::unique_ptr<QFileDialog>
    MakeFileDialog(const FileDialogRequest &request, QFileDialog::AcceptMode mode, QWidget *owner);
    /// The folder chooser a request opens, set up but not shown.
    [[nodiscard]] static std::unique_ptr<QFileDialog>
    MakeFolderDialog(const FolderDialogRequest &request, QWidget *owner);
};

} // namespace orvanta
