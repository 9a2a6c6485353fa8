#pragma once
// The memo kind's widget: a plain-text editor that takes only plain text from a paste or a drop.
// What the desktop offers to paste may hold no text at all: a clipboard whose owner has gone (a
// program that copied and then quit, a fresh session) or an empty X selection under a middle
// click. Qt 6.4 reads the first of its formats without asking whether there is one, and the
// program would die with the learner's text; such an offer is refused here, so nothing changes.
// An offer with text hands Qt that text alone: Qt 6.4 would read an offer whose first format is
// markdown as markup and drop its "#" and "*" from a source line.
//
// The clipboard's owner may hang, and each request to it waits 5 s: a paste asks it once for its
// formats and once for the text they name (`PastedText`), and nothing else asks it. The editor's
// own menu offers Paste while the editor takes text, without asking; a window may give the
// editor a menu of its own instead.

#include <QPlainTextEdit>

#include <functional>

class QMenu;
class QMimeData;

namespace orvanta {

class QtMemo : public QPlainTextEdit {
public:
    explicit QtMemo(QWidget *parent);

    /// The menu a right click or the menu key opens, made anew each time, in place of the
    /// editor's own.
    void SetMenuMaker(std::function<QMenu *()> make) { makeMenu_ = std::move(make); }

protected:
    /// The clipboard's offer is taken while the editor takes text, unread (the editor's own
    /// menu asks); a drop only with text that is not empty.
    [[nodiscard]] bool canInsertFromMimeData(const QMimeData *source) const override;
    /// Every paste (the keys, a middle click, the widget's own Paste, a drop) comes here; each is
    /// a step of its own for Undo.
    void insertFromMimeData(const QMimeData *source) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    std::function<QMenu *()> makeMenu_;
};

} // namespace orvanta
