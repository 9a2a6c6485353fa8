#pragma once
// The IN and OUT windows within a fast run: the learner ends the run there as with the Esc key
// in the main window. Esc, F9 (the forced end's key) and the close box close the window and stop
// the run once the macro has finished (its POPs done, the program's registers back); OK and Enter
// let it go on. The stop's box tells which: Esc as the Esc key, F9 and the close box as a stop
// from that window. In the clocked runs and on the way back through the time machine the windows
// keep their own ways.

#include "Comet2/StopFrom.h"
#include "platform/components/TFormTypes.h"

namespace orvanta {

class TForm;

/// Made with its window, which it outlives not: the window's keys lead here.
class RunWindowStop {
public:
    /// F9 and Esc close `window` while a fast run is in progress (F9 as its close box does);
    /// `windowStop` is the window's own stop, InWindow or OutWindow.
    RunWindowStop(TForm &window, StopFrom windowStop);
    RunWindowStop(const RunWindowStop &) = delete;
    RunWindowStop &operator=(const RunWindowStop &) = delete;

    /// The window closed with `result`: any end but OK stops a fast run, from the Esc key when
    /// Esc closed it, else from the window.
    void StopFastRunUnlessOk(TModalResult result) const;

private:
    StopFrom windowStop_;
    bool closedByEsc_ = false;
};

} // namespace orvanta
