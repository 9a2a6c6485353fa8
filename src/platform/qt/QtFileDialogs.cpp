#include "platform/qt/QtFileDialogs.h"

#include "platform/qt/QtConvert.h"

#include <QApplication>

namespace orvanta {

namespace {

/// The first chosen path of a dialog that ran, or none when it was cancelled.
std::optional<std::u16string> Run(QFileDialog &dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return FromQString(dialog.selectedFiles().first());
}

} // namespace

std::unique_ptr<QFileDialog> QtFileDialogs::MakeFileDialog(const FileDialogRequest &request,
                                                           QFileDialog::AcceptMode mode,
                                                           QWidget *owner) {
    auto dialog = std::make_unique<QFileDialog>(owner, ToQString(request.title));
    dialog->setObjectName(mode == QFileDialog::AcceptOpen ? QStringLiteral("OpenDialog")
                                                          : QStringLiteral("SaveDialog"));
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
    dialog->setNameFilters(ToQString(request.filter).split(QStringLiteral(";;")));
    dialog->setDefaultSuffix(ToQString(request.defaultSuffix));
    if (!request.folder.empty())
        dialog->setDirectory(ToQString(request.folder));
    if (!request.fileName.empty())
        dialog->selectFile(ToQString(request.fileName));
    return dialog;
}

std::unique_ptr<QFileDialog> QtFileDialogs::MakeFolderDialog(const FolderDialogRequest &request,
                                                             QWidget *owner) {
    auto dialog = std::make_unique<QFileDialog>(owner, ToQString(request.title));
    dialog->setObjectName(QStringLiteral("FolderDialog"));
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    if (!request.folder.empty())
        dialog->setDirectory(ToQString(request.folder));
    return dialog;
}

std::optional<std::u16string> QtFileDialogs::GetOpenFileName(const FileDialogRequest &request) {
    return Run(*MakeFileDialog(request, QFileDialog::AcceptOpen, QApplication::activeWindow()));
}

std::optional<std::u16string> QtFileDialogs::GetSaveFileName(const FileDialogRequest &request) {
    return Run(*MakeFileDialog(request, QFileDialog::AcceptSave, QApplication::activeWindow()));
}

std::optional<std::u16string> QtFileDialogs::GetExistingFolder(const FolderDialogRequest &request) {
    return Run(*MakeFolderDialog(request, QApplication::activeWindow()));
}

} // namespace orvanta
