#include "support/TestSupport.h"

namespace orvanta::test {

StrictMessageBox &Boxes() {
    static StrictMessageBox box;
    return box;
}

} // namespace orvanta::test
