// Pastes into the text areas that take typing: the window's editor, its second editor and a
// form's memo. An offer without text (nothing owns the clipboard or the X selection) changes
// nothing, whatever way it is pasted, and the program goes on answering; an offer of text goes in
// as plain text every way, through the window's Paste command too.
//
// The offscreen platform has no X selection, so there a middle click pastes nothing at all and
// its rows check only that it changes nothing; under a platform with one (QT_QPA_PLATFORM=xcb on
// an X server) the same rows paste the selection through the widget.

#include "support/TestSupport.h"

#include "QtWindowFixture.h"

#include "platform/Clipboard.h"
#include "platform/ServiceSlot.h"
#include "platform/components/TMemo.h"
#include "platform/qt/QtDesktopServices.h"
#include "platform/qt/QtFormControls.h"

#include <QAction>
#include <QClipboard>
#include <QDropEvent>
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
        // The window's Paste command stays closed (so its key went to the editor above), and its
        // item and button change nothing.
        Prepare(areas.front());
        EXPECT_FALSE(form.EditPaste1.Enabled());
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

} // namespace
} // namespace orvanta
