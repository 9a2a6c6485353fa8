// The system clipboard as the window uses it. Its text is what a paste reads, for every way a
// program may offer text. Asking the clipboard anything may wait on a program that hangs: in the
// real window the caret's moves, the typing, the focus's moves, a change of the clipboard and
// the opening of a menu (the editor's, a box's) ask it nothing; a paste asks it once for its
// formats and once for the text they name.

#include "support/TestSupport.h"

#include "QtWindowFixture.h"

#include "support/TempFolder.h"

#include "platform/Clipboard.h"
#include "platform/ServiceSlot.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtDesktopServices.h"
#include "platform/qt/QtLineEdit.h"
#include "platform/qt/QtLineEditMenu.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QUrl>

#include <functional>
#include <memory>
#include <tuple>

namespace orvanta {
namespace {

TEST(QtClipboard, ItsTextIsThePlainTextOfAnyOfferThatHasSome) {
    struct Offer {
        const char *name;
        std::function<void(QMimeData &)> fill;
        std::u16string text;
    };
    const Offer kOffers[] = {
        {"Nothing", [](QMimeData &) {}, u""},
        {"PlainText", [](QMimeData &d) { d.setText(QStringLiteral("A")); }, u"A"},
        // Qt reads this format as text, but its test for text overlooks it.
        {"Utf8Charset",
         [](QMimeData &d) {
             d.setData(QStringLiteral("text/plain;charset=utf-8"), QByteArray("\xC3\x84"));
         },
         u"\u00C4"},
        {"Urls", [](QMimeData &d) { d.setUrls({QUrl(QStringLiteral("file:///tmp/a.txt"))}); },
         u"file:///tmp/a.txt"},
        {"HtmlOnly", [](QMimeData &d) { d.setHtml(QStringLiteral("<b>A</b>")); }, u""},
        {"MarkdownOnly",
         [](QMimeData &d) { d.setData(QStringLiteral("text/markdown"), QByteArray("# A")); }, u""},
        {"ImageOnly", [](QMimeData &d) { d.setImageData(QImage(2, 2, QImage::Format_RGB32)); },
         u""},
        {"OtherCharset",
         [](QMimeData &d) {
             d.setData(QStringLiteral("text/plain;charset=iso-8859-1"), QByteArray("A"));
         },
         u""},
        {"EmptyText", [](QMimeData &d) { d.setText(QString()); }, u""},
    };
    (void)test::QtApp();
    QtClipboard clipboard;
    QClipboard *system = QGuiApplication::clipboard();
    for (const Offer &o : kOffers) {
        SCOPED_TRACE(o.name);
        auto *data = new QMimeData;
        o.fill(*data);
        system->setMimeData(data);
        EXPECT_EQ(clipboard.Text(), o.text);
    }
    system->clear(); // no owner at all
    EXPECT_EQ(clipboard.Text(), u"");
}

/// Counts what is asked of an offer as the desktop's owner of it would be asked: its list of
/// formats, and the content of a format it holds (a format it does not hold costs no request).
class CountingMimeData : public QMimeData {
public:
    struct Asks {
        int formats = 0;
        int reads = 0;
    };
    explicit CountingMimeData(Asks &asks) : asks_(asks) {}

    [[nodiscard]] QStringList formats() const override {
        ++asks_.formats;
        return QMimeData::formats();
    }

protected:
    QVariant retrieveData(const QString &format, QMetaType type) const override {
        if (QMimeData::formats().contains(format))
            ++asks_.reads;
        return QMimeData::retrieveData(format, type);
    }

private:
    Asks &asks_;
};

using Asks = CountingMimeData::Asks;

/// Offers `text` (none when null) on the clipboard, or on the X selection, counted in `asks`,
/// and lets the window hear of the change.
void OfferCounted(Asks &asks, const QString &text, QClipboard::Mode mode = QClipboard::Clipboard) {
    auto *data = new CountingMimeData(asks);
    if (!text.isNull())
        data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data, mode);
    QApplication::processEvents();
}

/// The menu named `name` (any when empty) that a right click on `target` (a widget or its
/// viewport) opened over `owner`.
QMenu *RightClick(QWidget *target, QWidget *owner, const QString &name) {
    const QPoint at = target->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &request);
    return owner->findChild<QMenu *>(name, Qt::FindDirectChildrenOnly);
}

QAction *EntryStartingWith(QMenu *menu, const QString &start) {
    for (QAction *a : menu->actions()) {
        if (a->text().startsWith(start))
            return a;
    }
    return nullptr;
}

TEST(QtClipboard, OnlyAPasteAsksTheClipboardInTheWindowAndOnlyOnce) {
    (void)test::QtApp();
    QtClipboard clipboard;
    ScopedService<Clipboard> slot(clipboard);
    Asks asks;
    OfferCounted(asks, QStringLiteral(" ;P"));
    (void)test::WithWindow([&](TMForm &form, QtMainWindow &window) {
        auto *editor = window.findChild<QPlainTextEdit *>(QStringLiteral("Memo"));
        auto *grid = window.findChild<QTableView *>(QStringLiteral("MryStrGrid"));
        auto *paste = window.findChild<QAction *>(QStringLiteral("PasteMenuItem"));
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(grid, nullptr);
        ASSERT_NE(paste, nullptr);
        window.activateWindow();
        editor->setFocus();
        editor->setPlainText(QStringLiteral("LD GR1,A"));
        QApplication::processEvents();
        asks = {};
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(editor, i % 2 == 0 ? Qt::Key_Left : Qt::Key_Right);
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClicks(editor, QStringLiteral("ABC"));
        QTest::keyClick(editor, Qt::Key_Return);
        grid->setFocus();
        QApplication::processEvents();
        EXPECT_FALSE(paste->isEnabled());
        editor->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(paste->isEnabled());

        // Changes of the clipboard: nothing offered, then text. Paste stays open.
        OfferCounted(asks, QString());
        EXPECT_TRUE(paste->isEnabled());
        OfferCounted(asks, QStringLiteral(" ;Q"));
        EXPECT_TRUE(paste->isEnabled());
        EXPECT_EQ(asks.formats, 0);
        EXPECT_EQ(asks.reads, 0);

        // The editor's menu: the window's edit commands, Paste open as its command.
        QMenu *menu = RightClick(editor->viewport(), &window, QStringLiteral("EditorMenu"));
        ASSERT_NE(menu, nullptr);
        QStringList entries;
        for (QAction *a : menu->actions()) {
            entries << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
            if (!a->isSeparator()) {
                const auto *command = dynamic_cast<const TCommand *>(
                    form.FindComponent(FromQString(a->objectName())));
                ASSERT_NE(command, nullptr) << a->objectName().toStdString();
                EXPECT_EQ(a->isEnabled(), command->Enabled()) << a->objectName().toStdString();
            }
        }
        EXPECT_EQ(entries, (QStringList{"EditUndo1", "-", "EditCut1", "EditCopy1", "EditPaste1",
                                        "EditDelete1", "-", "EditSelectAll1"}));
        EXPECT_EQ(menu->actions()[4]->text(), QStringLiteral("Paste (&P)\tCtrl+V"));
        EXPECT_EQ(asks.formats, 0);
        EXPECT_EQ(asks.reads, 0);

        // The window's second editor keeps the widget's own menu, which asks nothing either: its
        // Paste is open while that editor takes text.
        auto *second = window.findChild<QPlainTextEdit *>(QStringLiteral("RichEdit1"));
        ASSERT_NE(second, nullptr);
        second->setReadOnly(false);
        std::unique_ptr<QMenu> own(RightClick(second->viewport(), second->viewport(), QString()));
        ASSERT_NE(own, nullptr);
        QAction *ownPaste = EntryStartingWith(own.get(), QStringLiteral("&Paste"));
        ASSERT_NE(ownPaste, nullptr);
        EXPECT_TRUE(ownPaste->isEnabled());
        EXPECT_EQ(asks.formats, 0);
        EXPECT_EQ(asks.reads, 0);

        // Its Paste is the command's paste, which asks once.
        menu->actions()[4]->trigger();
        QApplication::processEvents();
        delete menu;
        EXPECT_EQ(asks.formats, 1);
        EXPECT_EQ(asks.reads, 1);
        EXPECT_EQ(editor->toPlainText(), QStringLiteral("LD GR1,AABC\n ;Q"));

        // The paste key, too.
        asks = {};
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(asks.formats, 1);
        EXPECT_EQ(asks.reads, 1);
        EXPECT_EQ(editor->toPlainText(), QStringLiteral("LD GR1,AABC\n ;Q ;Q"));

        // A read-only editor: Paste is closed in its menu as in the window's.
        form.Memo.SetReadOnly(true);
        QApplication::processEvents();
        menu = RightClick(editor->viewport(), &window, QStringLiteral("EditorMenu"));
        ASSERT_NE(menu, nullptr);
        EXPECT_FALSE(menu->actions()[4]->isEnabled());
        EXPECT_FALSE(paste->isEnabled());
        delete menu;
        form.Memo.SetReadOnly(false);
    });
    QGuiApplication::clipboard()->clear();
}

TEST(QtClipboard, ABoxsMenuAsksNothingAndItsPasteAsksOnce) {
    (void)test::QtApp();
    // The program's own box, and a plain one as Qt's dialogs have, under the application's rule.
    QtLineEditMenus menus;
    QWidget window;
    auto *own = new QtLineEdit(&window);
    auto *plain = new QLineEdit(&window);
    own->move(0, 0);
    plain->move(0, 40);
    window.show();
    QApplication::processEvents();
    Asks asks;
    for (QLineEdit *box : {static_cast<QLineEdit *>(own), plain}) {
        SCOPED_TRACE(box == own ? "QtLineEdit" : "QLineEdit");
        struct Offer {
            const char *name;
            QString text;
            QString after;
        };
        const Offer kOffers[] = {
            {"Nothing", QString(), QStringLiteral("20")},
            {"EmptyText", QStringLiteral(""), QStringLiteral("20")},
            {"Text", QStringLiteral("17"), QStringLiteral("17")},
        };
        for (const Offer &o : kOffers) {
            SCOPED_TRACE(o.name);
            box->setReadOnly(false);
            box->setText(QStringLiteral("20"));
            box->selectAll();
            OfferCounted(asks, o.text);
            asks = {};
            std::unique_ptr<QMenu> menu(RightClick(box, box, QStringLiteral("qt_edit_menu")));
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(asks.formats, 0);
            EXPECT_EQ(asks.reads, 0);
            QAction *paste = EntryStartingWith(menu.get(), QLineEdit::tr("&Paste"));
            ASSERT_NE(paste, nullptr);
            EXPECT_TRUE(paste->isEnabled());
            paste->trigger();
            EXPECT_EQ(asks.formats, 1);
            EXPECT_EQ(asks.reads, o.text.isNull() ? 0 : 1);
            EXPECT_EQ(box->text(), o.after);
            // Nothing pasted keeps the selection.
            EXPECT_EQ(box->hasSelectedText(), o.text.isEmpty());
        }
        // A read-only box offers no Paste, as Qt's own menu.
        box->setReadOnly(true);
        std::unique_ptr<QMenu> menu(RightClick(box, box, QStringLiteral("qt_edit_menu")));
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(EntryStartingWith(menu.get(), QLineEdit::tr("&Paste")), nullptr);
        EXPECT_NE(EntryStartingWith(menu.get(), QLineEdit::tr("&Copy")), nullptr);
    }
    // The program's box reads once at its paste key too.
    own->setReadOnly(false);
    own->setText(QStringLiteral("20"));
    own->selectAll();
    OfferCounted(asks, QStringLiteral("5"));
    asks = {};
    QTest::keyClick(own, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(asks.formats, 1);
    EXPECT_EQ(asks.reads, 1);
    EXPECT_EQ(own->text(), QStringLiteral("5"));
    QGuiApplication::clipboard()->clear();
}

// A paste into a box is a step of its own for Undo, as the box's own paste was: the typing
// before it and after it are taken back apart, by the key and through the menu, also where the
// paste replaces a selection.
TEST(QtClipboard, ABoxsPasteIsAStepOfItsOwnForUndo) {
    (void)test::QtApp();
    QtLineEditMenus menus;
    QWidget window;
    auto *box = new QtLineEdit(&window);
    window.show();
    QApplication::processEvents();
    Asks asks;
    for (const bool byMenu : {false, true}) {
        for (const bool overASelection : {false, true}) {
            SCOPED_TRACE(byMenu ? "menu" : "key");
            SCOPED_TRACE(overASelection ? "over a selection" : "at the caret");
            box->clear();
            box->setFocus();
            QTest::keyClicks(box, QStringLiteral("ab"));
            if (overASelection)
                QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
            OfferCounted(asks, QStringLiteral("xy"));
            if (byMenu) {
                std::unique_ptr<QMenu> menu(RightClick(box, box, QStringLiteral("qt_edit_menu")));
                ASSERT_NE(menu, nullptr);
                QAction *paste = EntryStartingWith(menu.get(), QLineEdit::tr("&Paste"));
                ASSERT_NE(paste, nullptr);
                paste->trigger();
            } else {
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            }
            const QString pasted = overASelection ? QStringLiteral("axy") : QStringLiteral("abxy");
            EXPECT_EQ(box->text(), pasted);
            QTest::keyClicks(box, QStringLiteral("c"));
            EXPECT_EQ(box->text(), pasted + QStringLiteral("c"));
            box->undo();
            EXPECT_EQ(box->text(), pasted);
            box->undo();
            EXPECT_EQ(box->text(), QStringLiteral("ab"));
        }
    }
    QGuiApplication::clipboard()->clear();
}

// Qt's own dialogs' boxes paste as the program's: in the file name box of Qt's file dialog, every
// way of pasting asks the clipboard (or the X selection) once, an offer of nothing leaves the
// text and its selection, and text replaces the selection.
TEST(QtClipboard, APasteIntoABoxOfQtsFileDialogAsksOnceAndNothingKeepsTheSelection) {
    (void)test::QtApp();
    QtLineEditMenus boxes;
    const test::TempFolder folder;
    QFileDialog dialog(nullptr, QStringLiteral("Open"), QString::fromStdString(folder.Path()));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.show();
    QApplication::processEvents();
    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    const bool selection = QGuiApplication::clipboard()->supportsSelection();
    struct Way {
        const char *name;
        bool fromSelection; ///< pastes the X selection
        std::function<void()> paste;
    };
    const Way kWays[] = {
        {"Ctrl+V", false, [name] { QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert", false,
         [name] { QTest::keyClick(name, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"MenuPaste", false,
         [name] {
             std::unique_ptr<QMenu> menu(RightClick(name, name, QStringLiteral("qt_edit_menu")));
             ASSERT_NE(menu, nullptr);
             QAction *paste = EntryStartingWith(menu.get(), QLineEdit::tr("&Paste"));
             ASSERT_NE(paste, nullptr);
             paste->trigger();
         }},
        // Beyond the end of the text, where the caret stands after the paste.
        {"MiddleClick", true,
         [name] {
             QTest::mouseClick(name, Qt::MiddleButton, Qt::NoModifier,
                               QPoint(name->width() - 4, name->height() / 2));
         }},
    };
    struct Offered {
        const char *name;
        QString text;
        QString after;
    };
    const Offered kOffers[] = {
        {"Nothing", QString(), QStringLiteral("abcdef")},
        {"EmptyText", QStringLiteral(""), QStringLiteral("abcdef")},
        {"Text", QStringLiteral("17"), QStringLiteral("17def")},
    };
    Asks asks;
    for (const Way &w : kWays) {
        // Without an X selection a middle click is no paste.
        if (w.fromSelection && !selection)
            continue;
        SCOPED_TRACE(w.name);
        for (const Offered &o : kOffers) {
            SCOPED_TRACE(o.name);
            name->setText(QStringLiteral("abcdef"));
            name->setSelection(0, 3);
            OfferCounted(asks, o.text,
                         w.fromSelection ? QClipboard::Selection : QClipboard::Clipboard);
            asks = {};
            w.paste();
            QApplication::processEvents();
            EXPECT_EQ(asks.formats, 1);
            EXPECT_EQ(asks.reads, o.text.isNull() ? 0 : 1);
            // A middle click pastes where it points, off the selection.
            const QString after =
                w.fromSelection && !o.text.isEmpty() ? QStringLiteral("abcdef17") : o.after;
            EXPECT_EQ(name->text(), after);
            if (o.text.isEmpty()) {
                EXPECT_EQ(name->selectedText(), QStringLiteral("abc"));
            }
        }
    }
    QGuiApplication::clipboard()->clear();
    if (selection)
        QGuiApplication::clipboard()->clear(QClipboard::Selection);
}

// A spin box and an editable list (as in Qt's print dialog: the copies, the pages) take the keys
// of the box within them and hand them on past the application's filter: their paste keys still
// ask once, and an offer of nothing keeps their text and its selection.
TEST(QtClipboard, ThePasteKeysOfASpinBoxAndAnEditableListAskOnce) {
    (void)test::QtApp();
    QtLineEditMenus boxes;
    QWidget window;
    auto *spin = new QSpinBox(&window);
    spin->setRange(0, 999999);
    auto *list = new QComboBox(&window);
    list->setEditable(true);
    list->move(0, 40);
    window.show();
    QApplication::processEvents();
    struct Holder {
        const char *name;
        QWidget *widget;
        QLineEdit *box;
        std::function<void()> reset; ///< "123456" in the box, "123" selected
    };
    QLineEdit *spinBox = spin->findChild<QLineEdit *>();
    ASSERT_NE(spinBox, nullptr);
    const Holder kHolders[] = {
        {"SpinBox", spin, spinBox,
         [spin, spinBox] {
             spin->setValue(123456);
             spinBox->setSelection(0, 3);
         }},
        {"EditableList", list, list->lineEdit(),
         [list] {
             list->setEditText(QStringLiteral("123456"));
             list->lineEdit()->setSelection(0, 3);
         }},
    };
    struct Offered {
        const char *name;
        QString text;
        QString after;
    };
    const Offered kOffers[] = {
        {"Nothing", QString(), QStringLiteral("123456")},
        {"Text", QStringLiteral("7"), QStringLiteral("7456")},
    };
    Asks asks;
    for (const Holder &h : kHolders) {
        SCOPED_TRACE(h.name);
        for (const auto &[keyName, key, modifiers] :
             {std::tuple{"Ctrl+V", Qt::Key_V, Qt::KeyboardModifiers(Qt::ControlModifier)},
              std::tuple{"Shift+Insert", Qt::Key_Insert,
                         Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
            SCOPED_TRACE(keyName);
            for (const Offered &o : kOffers) {
                SCOPED_TRACE(o.name);
                h.reset();
                OfferCounted(asks, o.text);
                asks = {};
                QTest::keyClick(h.widget, key, modifiers);
                EXPECT_EQ(asks.formats, 1);
                EXPECT_EQ(asks.reads, o.text.isNull() ? 0 : 1);
                EXPECT_EQ(h.box->text(), o.after);
                if (o.text.isNull()) {
                    EXPECT_EQ(h.box->selectedText(), QStringLiteral("123"));
                }
            }
        }
    }
    QGuiApplication::clipboard()->clear();
}

} // namespace
} // namespace orvanta
