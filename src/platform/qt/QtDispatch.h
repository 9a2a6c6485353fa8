#pragma once
// Every user event reaches the models through Dispatch: an exception that leaves a handler is
// caught here and shown in a box, so one failed command never takes the window down with it.

#include <functional>

namespace orvanta {

/// Runs `handler`; a std::exception (or anything else) that escapes it is shown in an error box.
/// Returns false when the handler failed.
bool Dispatch(const std::function<void()> &handler);

/// Shows the exception being handled (called inside a catch block) in the box Dispatch shows.
void ShowCaughtException();

/// Runs after every dispatched event (the window mirrors what has no change notice, its caption).
void SetAfterDispatch(std::function<void()> after);

} // namespace orvanta
