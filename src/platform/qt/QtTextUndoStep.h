#pragma once
// Where a change of a text document ends its Undo step. Qt 6.4 joins the typing that follows an
// edit block (a paste, an edit the window makes) to the block's step when the typing goes on at
// the block's last insertion: one Undo then took back the paste and the typing after it at once.
// An item that changes nothing, laid at the end of the block, keeps the typing apart: it stands
// in the block's step and takes nothing back itself.

class QTextDocument;

namespace orvanta {

/// Inside an open edit block of `document`, after its last change: its step ends here.
void EndUndoStep(QTextDocument &document);

} // namespace orvanta
