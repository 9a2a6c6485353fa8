#pragma once
// The IN and OUT windows within a fast run: the learner ends the run there as with the Esc key
// in the main window. Esc, F9 (the forced end's key) and the close box close the window and stop
// the run once the macro has finished (its POPs done, the program's registers back); OK and Enter
// let it go on. In the clocked runs and on the way back through the time machine the windows keep
// their own ways.

#include "platform/components/TFormTypes.h"

namespace orvanta {

class TForm;

/// F9 closes `window` while a fast run is in progress, as Esc and its close box do.
void LetF9CloseInFastRun(TForm &window);
/// The run's window closed with `result`: any end but OK stops a fast run.
void StopFastRunUnlessOk(TModalResult result);

} // namespace orvanta
