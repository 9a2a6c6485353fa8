/*
 * Hands out one message box for the whole process and the form host set for the running test;
 * without a host, the test fails but continues on a spare.
 */
#include "support/TestSupport.h"

namespace orvanta::test {

StrictMessageBox &Boxes() {
    static StrictMessageBox box;
    return box;
}

namespace {

StrictFormHost *runningForms = nullptr;

} // namespace

StrictFormHost &TestForms() {
    if (runningForms == nullptr) {
        ADD_FAILURE() << "no strict form host is installed for this test";
        static StrictFormHost spare;
        return spare;
    }
    return *runningForms;
}

void SetTestForms(StrictFormHost *forms) {
    runningForms = forms;
}

} // namespace orvanta::test
