// Pastes into the text areas that take typing: the window's editor, its second editor and a
// form's memo. An offer without text (nothing owns the clipboard or the X selection) changes
// nothing, whatever way it is pasted, and the program goes on answering; an offer of text goes in
// as plain text every way, through the window's Paste command too. The same for the one-line
// boxes of the window's own windows and of the dialogs (the IN window's input with its preset
// selected, the text to find, the line to go to): an offer without text leaves their text and
// selection alone, an offer of text replaces the selection.
//
// The offscreen platform has no X selection, so there a middle click pastes nothing at all and
// its rows check only that it changes nothing; under a platform with one (QT_QPA_PLATFORM=xcb on
// an X server) the same rows paste the selection through the widget.

#include "support/FakeMainFormHost.h"
#include "support/TestSupport.h"

#include "QtWindowFixture.h"

#include "dialogs/TGoToLineForm.h"
#include "platform/Clipboard.h"
#include "platform/ServiceSlot.h"
#include "platform/components/TMemo.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtDesktopServices.h"
#include "platform/qt/QtFormControls.h"
#include "platform/qt/QtFormHost.h"
#include "platform/qt/QtFormView.h"
#include "ui/TFindReplaceForm.h"
#include "ui/TInForm.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orvanta {
namespace {

using test::WithWindow;
using Lines = std::vector<std::u16string>;

enum class Way { CtrlV, ShiftInsert, MiddleClick, OwnPaste, Drop };

struct PasteWay {
    const char *name;
    Way way;
};

const PasteWay kWays[] = {
    {"Ctrl+V", Way::CtrlV},
    {"Shift+Insert", Way::ShiftInsert},
    {"MiddleClick", Way::MiddleClick},
    // The slot of the Paste item of the editor's own pop-up menu.
    {"OwnPaste", Way::OwnPaste},
    {"Drop", Way::Drop},
};

/// A text area that takes typing and its model.
struct Area {
    const char *name;
    TMemo &model;
    QPlainTextEdit *widget;
};

const Lines kTyped{u"LD GR1,A"};
constexpr int kLineEnd = 8;

/// Puts `offer` on the clipboard and, where the platform has one, a copy on the X selection.
void Offer(const std::function<QMimeData *()> &offer) {
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setMimeData(offer());
    if (clipboard->supportsSelection())
        clipboard->setMimeData(offer(), QClipboard::Selection);
    QApplication::processEvents();
}

/// What the desktop hands over when nothing owns the clipboard: no format at all.
QMimeData *Nothing() {
    return new QMimeData;
}

QMimeData *PlainText(const QString &text) {
    auto *data = new QMimeData;
    data->setText(text);
    return data;
}

/// Text offered with markdown as its first format.
QMimeData *MarkdownFirst(const QString &text) {
    auto *data = new QMimeData;
    data->setData(QStringLiteral("text/markdown"), text.toUtf8());
    data->setText(text);
    return data;
}

/// The area's window in front, the area focused, holding `kTyped` with the caret at its end.
void Prepare(const Area &area) {
    area.widget->window()->activateWindow();
    area.widget->setFocus();
    area.model.SetLines(kTyped);
    area.model.SetSelection(kLineEnd, 0);
    QApplication::processEvents();
}

QPoint PointAt(QPlainTextEdit *widget, int position) {
    QTextCursor cursor(widget->document());
    cursor.setPosition(position);
    return widget->cursorRect(cursor).center();
}

void Drop(QPlainTextEdit *widget, QMimeData *data, QPoint at) {
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget->viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget->viewport(), &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget->viewport(), &drop);
}

/// Pastes into the area one way, at the end of its line; a drop carries `dropped`.
void Paste(const Area &area, Way way, const std::function<QMimeData *()> &dropped) {
    QPlainTextEdit *widget = area.widget;
    switch (way) {
    case Way::CtrlV:
        QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
        break;
    case Way::ShiftInsert:
        QTest::keyClick(widget, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Way::MiddleClick:
        QTest::mouseClick(widget->viewport(), Qt::MiddleButton, Qt::NoModifier,
                          PointAt(widget, kLineEnd));
        break;
    case Way::OwnPaste:
        widget->paste();
        break;
    case Way::Drop: {
        std::unique_ptr<QMimeData> data(dropped());
        Drop(widget, data.get(), PointAt(widget, kLineEnd));
        break;
    }
    }
    QApplication::processEvents();
}

/// The window's editor and its second one (hidden in its design, shown here) and a memo made
/// for a form, each ready for a paste; `check` runs with them and the window.
void WithAreas(
    const std::function<void(TMForm &, QtMainWindow &, const std::vector<Area> &)> &check) {
    (void)test::QtApp();
    QtClipboard clipboard;
    ScopedService<Clipboard> slot(clipboard);
    (void)WithWindow([&check](TMForm &form, QtMainWindow &window) {
        for (int i = 0; i < 5 && TMForm::FirstPaintKazu == 0; ++i)
            QApplication::processEvents();
        form.RichEdit1.SetWidth(200);
        form.RichEdit1.SetVisible(true);
        TMemo formMemo(u"Memo1");
        formMemo.SetBounds(0, 0, 300, 100);
        QWidget formWindow;
        auto *formWidget = qobject_cast<QPlainTextEdit *>(MakeFormControl(formMemo, &formWindow));
        ASSERT_NE(formWidget, nullptr);
        formWindow.show();
        auto *memo = window.findChild<QPlainTextEdit *>(QStringLiteral("Memo"));
        auto *second = window.findChild<QPlainTextEdit *>(QStringLiteral("RichEdit1"));
        ASSERT_NE(memo, nullptr);
        ASSERT_NE(second, nullptr);
        QApplication::processEvents();
        check(form, window,
              {{"Memo", form.Memo, memo},
               {"RichEdit1", form.RichEdit1, second},
               {"FormMemo", formMemo, formWidget}});
    });
}

TEST(QtPaste, AnOfferWithoutTextChangesNothingInAnyTextAreaAndTheWindowGoesOn) {
    WithAreas([](TMForm &form, QtMainWindow &window, const std::vector<Area> &areas) {
        for (const Area &area : areas) {
            SCOPED_TRACE(area.name);
            Prepare(area);
            Offer(Nothing);
            for (const PasteWay &w : kWays) {
                SCOPED_TRACE(w.name);
                Paste(area, w.way, Nothing);
                EXPECT_EQ(area.widget->toPlainText(), QStringLiteral("LD GR1,A"));
                EXPECT_EQ(area.model.Lines(), kTyped);
                EXPECT_FALSE(area.widget->document()->isUndoAvailable());
            }
            // The area still takes typing.
            area.model.SetSelection(kLineEnd, 0);
            QApplication::processEvents();
            QTest::keyClicks(area.widget, QStringLiteral(" ;ok"));
            QApplication::processEvents();
            EXPECT_EQ(area.model.Lines(), (Lines{u"LD GR1,A ;ok"}));
        }
        // The window's Paste command is open while the editor takes text, and its item and button
        // change nothing.
        Prepare(areas.front());
        EXPECT_TRUE(form.EditPaste1.Enabled());
        auto *item = window.findChild<QAction *>(QStringLiteral("PasteMenuItem"));
        auto *button = window.findChild<QToolButton *>(QStringLiteral("PasteToolButton"));
        ASSERT_NE(item, nullptr);
        ASSERT_NE(button, nullptr);
        item->trigger();
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(form.Memo.Lines(), kTyped);
    });
}

TEST(QtPaste, TextGoesInAsPlainTextEveryWay) {
    struct Offered {
        const char *name;
        QMimeData *(*make)(const QString &);
    };
    const Offered kOffers[] = {
        {"PlainText", PlainText},
        // A markdown reading would drop the asterisks.
        {"MarkdownFirst", MarkdownFirst},
    };
    const QString pasted = QStringLiteral(" ;*1*");
    WithAreas([&](TMForm &, QtMainWindow &, const std::vector<Area> &areas) {
        const bool selection = QGuiApplication::clipboard()->supportsSelection();
        for (const Area &area : areas) {
            SCOPED_TRACE(area.name);
            for (const Offered &o : kOffers) {
                SCOPED_TRACE(o.name);
                const auto offer = [&o, &pasted] { return o.make(pasted); };
                for (const PasteWay &w : kWays) {
                    SCOPED_TRACE(w.name);
                    Prepare(area);
                    Offer(offer);
                    Paste(area, w.way, offer);
                    // Without an X selection a middle click pastes nothing.
                    const bool pastes = w.way != Way::MiddleClick || selection;
                    EXPECT_EQ(area.model.Lines(), (Lines{pastes ? u"LD GR1,A ;*1*" : u"LD GR1,A"}));
                }
            }
        }
    });
}

TEST(QtPaste, TheWindowsPasteItemButtonAndKeyPasteTheClipboardsText) {
    WithAreas([](TMForm &form, QtMainWindow &window, const std::vector<Area> &areas) {
        const Area &editor = areas.front();
        auto *item = window.findChild<QAction *>(QStringLiteral("PasteMenuItem"));
        auto *button = window.findChild<QToolButton *>(QStringLiteral("PasteToolButton"));
        ASSERT_NE(item, nullptr);
        ASSERT_NE(button, nullptr);
        const std::vector<std::pair<const char *, std::function<void()>>> kPresses = {
            {"PasteMenuItem", [item] { item->trigger(); }},
            {"PasteToolButton", [button] { QTest::mouseClick(button, Qt::LeftButton); }},
            {"Ctrl+V",
             [&editor] { QTest::keyClick(editor.widget, Qt::Key_V, Qt::ControlModifier); }},
        };
        for (const auto &[name, press] : kPresses) {
            SCOPED_TRACE(name);
            Prepare(editor);
            Offer([] { return PlainText(QStringLiteral(" ;A\r\n;B")); });
            ASSERT_TRUE(form.EditPaste1.Enabled());
            press();
            QApplication::processEvents();
            // The command's paste keeps the editor's one kind of line break.
            EXPECT_EQ(form.Memo.Lines(), (Lines{u"LD GR1,A ;A", u";B"}));
        }
    });
}

// ---- the one-line boxes ----------------------------------------------------------------------

/// A one-line box of a window, its model, and the IN window's count of characters under it.
struct Box {
    const char *name;
    TEdit &model;
    QLineEdit *widget;
    const TLabel *counter; ///< null but for the IN window's box
};

const PasteWay kBoxWays[] = {
    {"Ctrl+V", Way::CtrlV},
    {"Shift+Insert", Way::ShiftInsert},
    // The Paste item of the box's own pop-up menu.
    {"OwnPaste", Way::OwnPaste},
    {"MiddleClick", Way::MiddleClick},
};

const QString kPreset = QStringLiteral("20");

/// The box's window in front, the box focused, then holding the preset all selected (as the
/// program selects a preset in a window that has come up).
void Prepare(const Box &box) {
    box.widget->window()->activateWindow();
    box.widget->setFocus();
    QApplication::processEvents();
    box.model.SetText(FromQString(kPreset));
    box.model.SelectAll();
    QApplication::processEvents();
}

/// Opens the box's own pop-up menu and chooses its Paste (a greyed item does nothing).
void PasteFromOwnMenu(QLineEdit *widget) {
    const QPoint at = widget->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &request);
    auto *menu = widget->findChild<QMenu *>();
    ASSERT_NE(menu, nullptr);
    QAction *paste = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text().startsWith(QStringLiteral("&Paste")))
            paste = action;
    }
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    delete menu;
}

void Paste(const Box &box, Way way) {
    QLineEdit *widget = box.widget;
    switch (way) {
    case Way::CtrlV:
        QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
        break;
    case Way::ShiftInsert:
        QTest::keyClick(widget, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Way::OwnPaste:
        PasteFromOwnMenu(widget);
        break;
    case Way::MiddleClick:
        QTest::mouseClick(widget, Qt::MiddleButton, Qt::NoModifier, widget->rect().center());
        break;
    case Way::Drop:
        break;
    }
    QApplication::processEvents();
}

/// The IN window, the find dialog and the go-to-line dialog shown, each box ready for a paste.
void WithBoxes(const std::function<void(const std::vector<Box> &)> &check) {
    (void)test::QtApp();
    QtFormHost host;
    ScopedService<FormHost> hostSlot(host);
    FakeMainFormHost mainForm;
    mainForm.memoLines = std::vector<std::u16string>(58, u"\tNOP");
    ScopedService<MainFormHost> mainSlot(mainForm);
    TInForm in(Language::English);
    in.Create();
    in.Show();
    TFindReplaceForm find;
    find.ShowFor(false, Language::English, true);
    TGoToLineForm goTo;
    goTo.Create();
    goTo.Show();
    QApplication::processEvents();
    const auto widgetOf = [&host](const TForm &form, const TEdit &edit) -> QLineEdit * {
        QtFormView *view = host.FindView(form);
        return view == nullptr ? nullptr : view->findChild<QLineEdit *>(ToQString(edit.Name()));
    };
    const std::vector<Box> boxes{
        {"InEdit", in.InEdit, widgetOf(in, in.InEdit), &in.WMojiKazuLabel},
        {"FindEdit", find.FindEdit, widgetOf(find, find.FindEdit), nullptr},
        {"LineNrEdit", goTo.LineNrEdit, widgetOf(goTo, goTo.LineNrEdit), nullptr},
    };
    for (const Box &box : boxes)
        ASSERT_NE(box.widget, nullptr) << box.name;
    check(boxes);
    in.Hide();
    find.Hide();
    goTo.Hide();
}

TEST(QtPaste, AnOfferWithoutTextLeavesEveryLineEditsTextAndSelection) {
    WithBoxes([](const std::vector<Box> &boxes) {
        const bool selection = QGuiApplication::clipboard()->supportsSelection();
        for (const Box &box : boxes) {
            SCOPED_TRACE(box.name);
            for (const PasteWay &w : kBoxWays) {
                SCOPED_TRACE(w.name);
                Prepare(box);
                Offer(Nothing);
                Paste(box, w.way);
                EXPECT_EQ(box.widget->text(), kPreset);
                EXPECT_EQ(box.model.Text(), FromQString(kPreset));
                // Without an X selection a middle click is no paste: it only places the caret.
                if (w.way != Way::MiddleClick || selection) {
                    EXPECT_EQ(box.widget->selectedText(), kPreset);
                    EXPECT_EQ(box.model.SelLength(), static_cast<int>(kPreset.size()));
                }
                // The IN window counts what its box holds once a key is let go.
                if (box.counter != nullptr && (w.way == Way::CtrlV || w.way == Way::ShiftInsert)) {
                    EXPECT_EQ(box.counter->Caption(), u"2 letters input");
                }
            }
        }
    });
}

TEST(QtPaste, TextReplacesTheSelectionOfEveryLineEdit) {
    // A middle click puts the X selection where it points, not over the box's selection: its
    // paste of text is the toolkit's own and left out here.
    WithBoxes([](const std::vector<Box> &boxes) {
        for (const Box &box : boxes) {
            SCOPED_TRACE(box.name);
            for (const PasteWay &w : kBoxWays) {
                if (w.way == Way::MiddleClick)
                    continue;
                SCOPED_TRACE(w.name);
                Prepare(box);
                Offer([] { return PlainText(QStringLiteral("17")); });
                Paste(box, w.way);
                EXPECT_EQ(box.widget->text(), QStringLiteral("17"));
                EXPECT_EQ(box.model.Text(), u"17");
                EXPECT_FALSE(box.widget->hasSelectedText());
            }
        }
    });
}

// A text copied from a terminal comes with its line break, which a box of one line would hold
// unseen: the break and the blanks around it stay out, every way of pasting.
TEST(QtPaste, ALineBreakOfAPasteNeverReachesALineEdit) {
    const QString kPasted[] = {QStringLiteral("17\n"), QStringLiteral("1\r\n  7\r\n")};
    WithBoxes([&kPasted](const std::vector<Box> &boxes) {
        for (const Box &box : boxes) {
            SCOPED_TRACE(box.name);
            for (const PasteWay &w : kBoxWays) {
                if (w.way == Way::MiddleClick)
                    continue;
                SCOPED_TRACE(w.name);
                for (const QString &pasted : kPasted) {
                    Prepare(box);
                    Offer([&pasted] { return PlainText(pasted); });
                    Paste(box, w.way);
                    EXPECT_EQ(box.widget->text().toStdString(), "17");
                    EXPECT_EQ(box.model.Text(), u"17");
                }
            }
        }
    });
}

} // namespace
} // namespace orvanta
