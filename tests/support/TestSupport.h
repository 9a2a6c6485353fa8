#pragma once
// Included by every test: prints UTF-16 strings as readable UTF-8 in failure messages and
// gives access to the stand-ins that the test main installs, which answer only what the test
// scripted (the message box: StrictMessageBox.h; the form host: StrictFormHost.h).

#include "platform/Text.h"
#include "support/StrictFormHost.h"
#include "support/StrictMessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testing::internal {
template <> class UniversalPrinter<std::u16string> {
public:
    static void Print(const std::u16string &s, std::ostream *os) {
        *os << "u\"" << orvanta::U16ToUtf8(s) << "\"";
    }
};
} // namespace testing::internal

namespace orvanta::test {

/// The message box every test runs with; a test that expects boxes scripts their answers and
/// reads them here.
StrictMessageBox &Boxes();

/// The form host of the running test: made anew for each test by the test main (or by the Qt
/// tests' listener, where it is also `Forms()`), unless the test installs its own. A test that
/// means a modal form scripts it here: `test::TestForms().ScriptModal(u"FormName", {steps})`.
StrictFormHost &TestForms();

/// For the test main: the host `TestForms()` returns while the test runs (none: nullptr).
void SetTestForms(StrictFormHost *forms);

/// Short alias for building expected lines from UTF-8 test literals.
inline std::u16string U(std::string_view utf8) {
    return Utf8ToU16(utf8);
}

} // namespace orvanta::test
