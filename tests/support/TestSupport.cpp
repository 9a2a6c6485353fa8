#include "support/TestSupport.h"

namespace orvanta::test {

RecordingMessageBox &Boxes() {
    static RecordingMessageBox box;
    return box;
}

} // namespace orvanta::test
