#include "platform/qt/QtFileDialogs.h"

#include "platform/OneLineText.h"
#include "platform/qt/QtConvert.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QSignalBlocker>

namespace orvanta {

namespace {

/// Qt's file dialog with the name box leading its list. Qt's dialog lets the list's choice go as
/// the box's text changes only while the box holds the keyboard, and Save and Open take the
/// list's choice before the box's text: a name pasted while the box's menu held the keyboard
/// left the old file chosen behind it, and that file was saved over or opened. Whatever the box
/// shows when Save or Open is pressed is the file used.
class NameLedFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        if (auto *box = Box(); box != nullptr) {
            // A name dropped into the box keeps its line breaks, which the box does not show;
            // they go as from a paste.
            const QString name = ToQString(PastedIntoOneLine(FromQString(box->text())));
            if (name != box->text())
                box->setText(name);
            LetGoOfWhatTheBoxDoesNotShow(box->text(), false);
        }
        QFileDialog::accept();
    }

protected:
    void showEvent(QShowEvent *event) override {
        QFileDialog::showEvent(event);
        // Qt builds its own widgets only when the desktop's dialog is not used, by now.
        auto *box = Box();
        if (followed_ || box == nullptr)
            return;
        followed_ = true;
        // After Qt's own slot, which chooses the rows the box names and, while the box lacks the
        // keyboard, writes every chosen row's name back into it.
        connect(box, &QLineEdit::textChanged, this, [this, box](const QString &text) {
            if (following_ || box->hasFocus() || IsTheListsChoiceWritten(text))
                return;
            following_ = true;
            LetGoOfWhatTheBoxDoesNotShow(text, true);
            if (box->text() != text)
                box->setText(text);
            following_ = false;
        });
    }

private:
    [[nodiscard]] QLineEdit *Box() const {
        return findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    }

    /// The names the box's text holds, as Qt reads it: one name, or several in quotes.
    [[nodiscard]] static QStringList TypedNames(const QString &text) {
        if (!text.contains(QLatin1Char('"')))
            return {text};
        QStringList names;
        const QStringList parts = text.split(QLatin1Char('"'));
        for (qsizetype i = 1; i < parts.size(); i += 2)
            names << parts.at(i);
        return names;
    }

    [[nodiscard]] QItemSelectionModel *Choice() const {
        auto *list = findChild<QListView *>(QStringLiteral("listView"));
        return list != nullptr ? list->selectionModel() : nullptr;
    }

    /// Whether the text is the one Qt writes for the list's chosen files: their names.
    [[nodiscard]] bool IsTheListsChoiceWritten(const QString &text) const {
        QItemSelectionModel *choice = Choice();
        if (choice == nullptr)
            return true;
        QStringList chosen;
        for (const QModelIndex &row : choice->selectedRows()) {
            const QFileInfo file(row.data(QFileSystemModel::FilePathRole).toString());
            if (!file.isDir())
                chosen << file.fileName();
        }
        QStringList typed = TypedNames(text);
        chosen.sort();
        typed.sort();
        return !chosen.isEmpty() && chosen == typed;
    }

    /// The paths the box's text names, as Qt reads it.
    [[nodiscard]] QStringList TypedPaths(const QString &text) const {
        const QStringList names = TypedNames(text);
        const QDir folder = directory();
        const QString suffix = defaultSuffix();
        QStringList paths;
        for (const QString &name : names) {
            const QString path = QDir::cleanPath(folder.absoluteFilePath(name));
            paths << path;
            if (!suffix.isEmpty() && QFileInfo(path).suffix().isEmpty())
                paths << path + QLatin1Char('.') + suffix;
        }
        return paths;
    }

    /// Unchooses the list's rows the box does not name, while the box holds a name. At Save or
    /// Open a chosen folder stays: Return on it opens it.
    void LetGoOfWhatTheBoxDoesNotShow(const QString &text, bool foldersToo) {
        QItemSelectionModel *choice = Choice();
        if (text.trimmed().isEmpty() || choice == nullptr)
            return;
        const QStringList shown = TypedPaths(text);
        QModelIndexList stale;
        for (const QModelIndex &row : choice->selectedRows()) {
            const QString path =
                QDir::cleanPath(row.data(QFileSystemModel::FilePathRole).toString());
            if (!foldersToo && QFileInfo(path).isDir())
                return;
            if (!shown.contains(path))
                stale << row;
        }
        if (stale.isEmpty())
            return;
        {
            // Unheard by Qt's dialog, which would write the remaining choice over the box.
            const QSignalBlocker quiet(choice);
            for (const QModelIndex &row : stale)
                choice->select(row, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        }
        for (const char *view : {"listView", "treeView"}) {
            if (auto *shownIn = findChild<QAbstractItemView *>(QLatin1String(view)))
                shownIn->viewport()->update();
        }
    }

    bool followed_ = false;
    bool following_ = false;
};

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
    std::unique_ptr<QFileDialog> dialog =
        std::make_unique<NameLedFileDialog>(owner, ToQString(request.title));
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
