/*
 * Runs event handlers behind a catch-all and shows what escapes them in an error box. Dispatch
 * runs the handler and then the hook set by SetAfterDispatch, each guarded separately.
 */
#include "platform/qt/QtDispatch.h"

#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"

#include <exception>
#include <string>

namespace orvanta {

namespace {

void ShowFailure(const std::u16string &text) {
    Current<MessageBox>().Show(text, u"Orvanta", MsgBoxKind::Error, MsgBoxButtons::Ok);
}

std::function<void()> &AfterDispatch() {
    static std::function<void()> after;
    return after;
}

bool Guarded(const std::function<void()> &handler) {
    try {
        handler();
        return true;
    } catch (...) {
        ShowCaughtException();
    }
    return false;
}

} // namespace

void ShowCaughtException() {
    try {
        // Rethrows the exception in flight to learn its type. Outside a catch block there is none,
        // and this would end the program.
        throw;
    } catch (const std::exception &e) {
        ShowFailure(Utf8ToU16(e.what()));
    } catch (...) {
        ShowFailure(u"Unknown exception");
    }
}

bool Dispatch(const std::function<void()> &handler) {
    if (!handler)
        return true;
    const bool ok = Guarded(handler);
    // The hook also runs after a failed handler; its own failure is shown but does not change the
    // result.
    if (AfterDispatch())
        (void)Guarded(AfterDispatch());
    return ok;
}

void SetAfterDispatch(std::function<void()> after) {
    AfterDispatch() = std::move(after);
}

} // namespace orvanta
