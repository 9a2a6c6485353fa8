/*
 * Marks where an edit block's Undo step ends by appending a do-nothing item, which the document
 * then owns.
 */
#include "platform/qt/QtTextUndoStep.h"

#include <QAbstractUndoItem>
#include <QTextDocument>

namespace orvanta {

namespace {

class StepEnd : public QAbstractUndoItem {
public:
    void undo() override {}
    void redo() override {}
};

} // namespace

void EndUndoStep(QTextDocument &document) {
    document.appendUndoItem(new StepEnd);
}

} // namespace orvanta
