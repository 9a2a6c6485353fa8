// The file dialogs on Qt: each request sets up its dialog as asked, and what the person picks, or
// a cancel, comes back as the path or none.
#include "support/TempFolder.h"
#include "support/TestSupport.h"

#include "QtTestApp.h"

#include "platform/qt/QtConvert.h"
#include "platform/qt/QtFileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <filesystem>
#include <functional>

namespace orvanta {
namespace {

// Checks the Qt dialogs from two sides: how a request configures a dialog that is never run, and
// what the blocking calls return once a dialog is answered. OpenRequest supplies the same title,
// filters, suffix, folder and name to both tests, with a temporary folder so the paths really
// exist. AnswerFileDialogs stands in for the person: a timer running inside the dialog's own event
// loop selects and accepts or rejects.
FileDialogRequest OpenRequest(const std::string &folder) {
    FileDialogRequest r;
    r.title = u"ファイル（ソースコード）を開く";
    r.filter = u"ソース (*.txt *.asm);;すべてのファイル (*)";
    r.defaultSuffix = u"txt";
    r.folder = Utf8ToU16(folder);
    r.fileName = u"a.txt";
    return r;
}

/// Runs `action` while a zero timer hands every modal file dialog it opens to `answer`.
void AnswerFileDialogs(const std::function<void(QFileDialog &)> &answer,
                       const std::function<void()> &action) {
    (void)test::QtApp();
    // A modal dialog runs its own event loop, which still delivers these timeouts, so the dialog
    // can be answered while `action` is blocked in it. The application object has to exist before
    // the timer does.
    QTimer watcher;
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&answer] {
        // Until a file dialog is up, the active modal widget is null or of another kind, the cast
        // gives null and the tick passes; the next one tries again.
        if (auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget()))
            answer(*d);
    });
    watcher.start();
    action();
    watcher.stop();
}

TEST(QtFileDialogs, RequestsSetUpTheirDialogs) {
    (void)test::QtApp();
    test::TempFolder dir;
    const FileDialogRequest request = OpenRequest(dir.Path().string());

    const auto open = QtFileDialogs::MakeFileDialog(request, QFileDialog::AcceptOpen, nullptr);
    EXPECT_EQ(open->windowTitle(), QStringLiteral("ファイル（ソースコード）を開く"));
    // The `;;` in the request's filter separates the two entries.
    EXPECT_EQ(open->nameFilters(), (QStringList{QStringLiteral("ソース (*.txt *.asm)"),
                                                QStringLiteral("すべてのファイル (*)")}));
    EXPECT_EQ(open->defaultSuffix(), QStringLiteral("txt"));
    EXPECT_EQ(open->directory().absolutePath(), QString::fromStdString(dir.Path().string()));
    EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(open->acceptMode(), QFileDialog::AcceptOpen);

    const auto save = QtFileDialogs::MakeFileDialog(request, QFileDialog::AcceptSave, nullptr);
    EXPECT_EQ(save->fileMode(), QFileDialog::AnyFile);
    EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
    // With the option unset, Qt asks before an existing file is overwritten.
    EXPECT_FALSE(save->testOption(QFileDialog::DontConfirmOverwrite));

    const auto folder = QtFileDialogs::MakeFolderDialog(
        {u"フォルダーの選択", Utf8ToU16(dir.Path().string())}, nullptr);
    EXPECT_EQ(folder->windowTitle(), QStringLiteral("フォルダーの選択"));
    EXPECT_EQ(folder->fileMode(), QFileDialog::Directory);
    EXPECT_TRUE(folder->testOption(QFileDialog::ShowDirsOnly));
    EXPECT_EQ(folder->directory().absolutePath(), QString::fromStdString(dir.Path().string()));
}

TEST(QtFileDialogs, ThePickedPathComesBackAndACancelGivesNone) {
    test::TempFolder dir;
    test::WriteBytes(dir / "a.txt", "\tRET\n");
    std::filesystem::create_directory(dir / "SRC");
    QtFileDialogs dialogs;
    const FileDialogRequest request = OpenRequest(dir.Path().string());
    std::optional<std::u16string> picked;
    // The person presses the dialog's Open or Save button, or its Cancel button.
    const auto press = [](QFileDialog &d) { QMetaObject::invokeMethod(&d, "accept"); };
    // Both slots are invoked by name because `accept` is protected in QFileDialog.
    const auto cancel = [](QFileDialog &d) { QMetaObject::invokeMethod(&d, "reject"); };

    AnswerFileDialogs(press, [&] { picked = dialogs.GetOpenFileName(request); }); // a.txt
    EXPECT_EQ(picked, Utf8ToU16(dir / "a.txt"));

    // `picked` still holds a.txt here, so an empty result shows that the cancel overwrote it.
    AnswerFileDialogs(cancel, [&] { picked = dialogs.GetOpenFileName(request); });
    EXPECT_EQ(picked, std::nullopt);

    // A name typed without a suffix gets the default one.
    AnswerFileDialogs(
        [&press](QFileDialog &d) {
            d.selectFile(QStringLiteral("b"));
            press(d);
        },
        [&] { picked = dialogs.GetSaveFileName(request); });
    EXPECT_EQ(picked, Utf8ToU16(dir / "b.txt"));

    AnswerFileDialogs(
        [&dir, &press](QFileDialog &d) {
            // Folder mode accepts only a directory that exists, hence the SRC created at the
            // start.
            d.selectFile(QString::fromStdString(dir / "SRC"));
            press(d);
        },
        [&] {
            picked = dialogs.GetExistingFolder({u"Folder", Utf8ToU16(dir.Path().string())});
        });
    EXPECT_EQ(picked, Utf8ToU16(dir / "SRC"));
}

} // namespace
} // namespace orvanta
