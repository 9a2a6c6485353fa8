// A paste into the name box of Qt's file dialog chooses the file the box shows. The dialog keeps
// a choice in its list beside the box, and Save and Open take the list's choice before the box's
// text; the list follows the box as its text changes. The Save As dialog opens on the file the
// window holds, chosen in its list; the learner empties the box and pastes the path of another
// file, in a folder that holds a file whose name the box completes, and presses Return: that
// file is the one saved or opened, and no box asks to replace the first.

#include "support/TempFolder.h"
#include "support/TestSupport.h"

#include "QtTestApp.h"

#include "platform/qt/QtFileDialogs.h"
#include "platform/qt/QtLineEditMenu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

namespace orvanta {
namespace {

void Touch(const std::string &path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << "\tEND\n";
}

void Offer(const QString &text, QClipboard::Mode mode) {
    auto *data = new QMimeData;
    data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data, mode);
    QApplication::processEvents();
}

/// The box's Paste entry chosen from its menu.
/// Opens the box's own menu, as a right click does, and calls `click` with the menu and its Paste
/// entry.
void WithPasteEntry(QLineEdit *box, const std::function<void(QMenu &, QAction &)> &click) {
    const QPoint at = box->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
    QApplication::sendEvent(box, &request);
    std::unique_ptr<QMenu> menu(box->findChild<QMenu *>(QStringLiteral("qt_edit_menu")));
    ASSERT_NE(menu, nullptr);
    for (QAction *action : menu->actions()) {
        if (action->text().startsWith(QLineEdit::tr("&Paste"))) {
            click(*menu, *action);
            return;
        }
    }
    ADD_FAILURE() << "no Paste entry";
}

void PasteByMenu(QLineEdit *box) {
    WithPasteEntry(box, [box](QMenu &menu, QAction &paste) {
        // As a click on it: the menu goes, the desktop gives the dialog back the keyboard
        // (the offscreen platform does not), then the entry runs.
        menu.hide();
        box->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(box->window()));
        paste.trigger();
    });
}

/// The sample chosen in SRC, and names in SRC/saved that the box completes from what is pasted.
void LayTheFolders(const test::TempFolder &folder) {
    Touch(folder / "SRC/CopyOrvantaENU.txt");
    Touch(folder / "SRC/saved/old.txt");
    Touch(folder / "SRC/saved/new.txt.asm");
    Touch(folder / "SRC/saved/old.txt.asm");
}

/// The file dialog as the program makes it, opened in SRC on the sample, shown with the keyboard,
/// the sample chosen in its list once its folder is read.
void ShowOnTheSample(const QString &source, QFileDialog::AcceptMode accept,
                     std::unique_ptr<QFileDialog> &dialog) {
    FileDialogRequest request;
    request.title = u"Save As";
    request.filter = u"Source (*.txt *.asm);;All files (*)";
    request.defaultSuffix = u"txt";
    request.folder = source.toStdU16String();
    request.fileName = u"CopyOrvantaENU.txt";
    dialog = QtFileDialogs::MakeFileDialog(request, accept, nullptr);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    const QString sample = source + QStringLiteral("/CopyOrvantaENU.txt");
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->selectedFiles() == QStringList{sample}; }));
}

/// Runs `accept` (Return or the button) and fails for every box it made the dialog ask.
void ExpectNoBoxAsks(const std::function<void()> &accept) {
    for (const auto &seen : test::AnswerBoxes(accept))
        ADD_FAILURE() << "a box asked: " << seen.text.toStdString();
}

TEST(QtFileDialogPaste, SaveAndOpenTakeThePastedNameTheBoxShows) {
    (void)test::QtApp();
    QtLineEditMenus boxes;
    const test::TempFolder folder;
    LayTheFolders(folder);
    Touch(folder / "progs/loop.txt");
    const QString source = QString::fromStdString(folder / "SRC");
    struct Way {
        const char *name;
        QClipboard::Mode mode;
        std::function<void(QLineEdit *)> paste;
    };
    const Way kWays[] = {
        {"Ctrl+V", QClipboard::Clipboard,
         [](QLineEdit *box) { QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert", QClipboard::Clipboard,
         [](QLineEdit *box) { QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"MenuPaste", QClipboard::Clipboard, PasteByMenu},
        {"MiddleClick", QClipboard::Selection,
         [](QLineEdit *box) {
             QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier,
                               QPoint(box->width() - 4, box->height() / 2));
         }},
    };
    struct Mode {
        const char *name;
        QFileDialog::AcceptMode accept;
        QString pasted;
    };
    const Mode kModes[] = {
        {"SaveAs", QFileDialog::AcceptSave, QStringLiteral("saved/new.txt")},
        {"Open", QFileDialog::AcceptOpen, QStringLiteral("saved/old.txt")},
    };
    for (const Mode &m : kModes) {
        SCOPED_TRACE(m.name);
        for (const Way &w : kWays) {
            if (w.mode == QClipboard::Selection &&
                !QGuiApplication::clipboard()->supportsSelection())
                continue;
            SCOPED_TRACE(w.name);
            std::unique_ptr<QFileDialog> dialog;
            ASSERT_NO_FATAL_FAILURE(ShowOnTheSample(source, m.accept, dialog));
            auto *box = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(box, nullptr);
            box->setFocus();
            // The path of a file elsewhere pasted over the chosen name, and taken back.
            Offer(QString::fromStdString(folder / "progs/loop.txt"), w.mode);
            box->selectAll();
            w.paste(box);
            QApplication::processEvents();
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(box->text(), QStringLiteral("CopyOrvantaENU.txt"));
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Backspace);
            Offer(m.pasted, w.mode);
            w.paste(box);
            QApplication::processEvents();
            ASSERT_EQ(box->text(), m.pasted);
            const QString pastedFile = source + QLatin1Char('/') + m.pasted;
            EXPECT_EQ(dialog->selectedFiles(), QStringList{pastedFile});
            ExpectNoBoxAsks([box] { QTest::keyClick(box, Qt::Key_Return); });
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
            EXPECT_EQ(dialog->selectedFiles(), QStringList{pastedFile});
        }
    }
    QGuiApplication::clipboard()->clear();
    if (QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->clear(QClipboard::Selection);
}

/// The box's Paste entry clicked on a desktop that gives the box the keyboard back only after the
/// entry ran. The offscreen platform leaves the keyboard in the box when the menu goes; the
/// dialog's list holds it here in the menu's place, taken as a menu takes it, so the box keeps
/// its selection.
void PasteWhileTheMenuHoldsTheKeyboard(QLineEdit *box) {
    WithPasteEntry(box, [box](QMenu &menu, QAction &paste) {
        menu.hide();
        QWidget *list = nullptr;
        for (const char *view : {"listView", "treeView"}) {
            auto *found = box->window()->findChild<QWidget *>(QLatin1String(view));
            if (found != nullptr && found->isVisible())
                list = found;
        }
        ASSERT_NE(list, nullptr);
        list->setFocus(Qt::PopupFocusReason);
        ASSERT_FALSE(box->hasFocus());
        paste.trigger();
        box->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(box->window()));
        box->setFocus();
    });
}

// Qt's dialog lets its list's choice go only while the box holds the keyboard; a paste that lands
// while the box's menu holds it leaves the sample chosen behind the pasted name.
TEST(QtFileDialogPaste, SaveAndOpenTakeTheNameTheBoxShowsAfterAPasteWithoutTheKeyboard) {
    (void)test::QtApp();
    QtLineEditMenus boxes;
    const test::TempFolder folder;
    LayTheFolders(folder);
    const QString source = QString::fromStdString(folder / "SRC");
    struct Case {
        const char *name;
        QFileDialog::AcceptMode accept;
        QString pasted;
        bool byButton; ///< Save or Open clicked, else Return in the box
    };
    const Case kCases[] = {
        {"SaveAsReturn", QFileDialog::AcceptSave, QStringLiteral("saved/new.txt"), false},
        {"SaveAsButton", QFileDialog::AcceptSave, QStringLiteral("saved/new.txt"), true},
        {"OpenReturn", QFileDialog::AcceptOpen, QStringLiteral("saved/old.txt"), false},
        {"OpenButton", QFileDialog::AcceptOpen, QStringLiteral("saved/old.txt"), true},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QFileDialog> dialog;
        ASSERT_NO_FATAL_FAILURE(ShowOnTheSample(source, c.accept, dialog));
        auto *box = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(box, nullptr);
        box->setFocus();
        box->selectAll();
        Offer(c.pasted, QClipboard::Clipboard);
        PasteWhileTheMenuHoldsTheKeyboard(box);
        QApplication::processEvents();
        EXPECT_EQ(box->text().toStdString(), c.pasted.toStdString());
        ExpectNoBoxAsks([&] {
            if (c.byButton) {
                auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
                ASSERT_NE(buttons, nullptr);
                QPushButton *press =
                    buttons->button(c.accept == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                        : QDialogButtonBox::Open);
                ASSERT_NE(press, nullptr);
                QTest::mouseClick(press, Qt::LeftButton);
            } else {
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(dialog->selectedFiles().join(QLatin1Char('|')).toStdString(),
                  (source + QLatin1Char('/') + c.pasted).toStdString());
    }
    QGuiApplication::clipboard()->clear();
}

// The box leads the list only where it names another file: a folder chosen in the list with a
// click, the old name still in the box, opens on Return.
TEST(QtFileDialogPaste, AFolderChosenInTheListOpensOnReturn) {
    (void)test::QtApp();
    const test::TempFolder folder;
    Touch(folder / "SRC/CopyOrvantaENU.txt");
    Touch(folder / "SRC/saved/old.txt");
    const QString source = QString::fromStdString(folder / "SRC");
    for (const QFileDialog::AcceptMode accept :
         {QFileDialog::AcceptSave, QFileDialog::AcceptOpen}) {
        SCOPED_TRACE(accept == QFileDialog::AcceptSave ? "SaveAs" : "Open");
        std::unique_ptr<QFileDialog> dialog;
        ASSERT_NO_FATAL_FAILURE(ShowOnTheSample(source, accept, dialog));
        auto *list = dialog->findChild<QListView *>(QStringLiteral("listView"));
        ASSERT_NE(list, nullptr);
        // The list reads its folder in the background.
        QModelIndexList rows;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            rows =
                list->model()->match(list->model()->index(0, 0, list->rootIndex()), Qt::DisplayRole,
                                     QStringLiteral("saved"), 1, Qt::MatchExactly);
            return rows.size() == 1;
        }));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualRect(rows.first()).center());
        // The keyboard stays in the box, which still shows the old name.
        auto *box = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->text().toStdString(), "CopyOrvantaENU.txt");
        ExpectNoBoxAsks([&] { QTest::keyClick(box, Qt::Key_Return); });
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->directory().absolutePath().toStdString(),
                  (source + QStringLiteral("/saved")).toStdString());
    }
}

// A name copied from a terminal comes with its line break, which the box does not show: the file
// saved is the one the box shows, whether the break came with a paste or otherwise (a drop).
TEST(QtFileDialogPaste, ANameWithALineBreakSavesTheFileTheBoxShows) {
    (void)test::QtApp();
    QtLineEditMenus boxes;
    const test::TempFolder folder;
    Touch(folder / "SRC/CopyOrvantaENU.txt");
    const QString source = QString::fromStdString(folder / "SRC");
    struct Case {
        const char *name;
        QString pasted;
        QString shown;
    };
    const Case kCases[] = {
        {"TrailingLineFeed", QStringLiteral("nl.txt\n"), QStringLiteral("nl.txt")},
        {"LineFeedInside", QStringLiteral("a\nb.txt"), QStringLiteral("ab.txt")},
        {"TrailingCrLf", QStringLiteral("CR.txt\r\n"), QStringLiteral("CR.txt")},
        {"BlanksAroundTheBreak", QStringLiteral("my prog \n .txt"), QStringLiteral("my prog.txt")},
    };
    for (const bool byPaste : {true, false}) {
        SCOPED_TRACE(byPaste ? "Ctrl+V" : "Dropped");
        for (const Case &c : kCases) {
            SCOPED_TRACE(c.name);
            std::unique_ptr<QFileDialog> dialog;
            ASSERT_NO_FATAL_FAILURE(ShowOnTheSample(source, QFileDialog::AcceptSave, dialog));
            auto *box = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(box, nullptr);
            box->setFocus();
            box->selectAll();
            if (byPaste) {
                Offer(c.pasted, QClipboard::Clipboard);
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
                QApplication::processEvents();
                EXPECT_EQ(box->text().toStdString(), c.shown.toStdString());
            } else {
                box->insert(c.pasted); // past every paste, as a drop puts it
            }
            ExpectNoBoxAsks([box] { QTest::keyClick(box, Qt::Key_Return); });
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
            EXPECT_EQ(dialog->selectedFiles().join(QLatin1Char('|')).toStdString(),
                      (source + QLatin1Char('/') + c.shown).toStdString());
        }
    }
    QGuiApplication::clipboard()->clear();
}

} // namespace
} // namespace orvanta
