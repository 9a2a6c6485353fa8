/*
 * Empties both conversion buffers and names each one still held in a single error box; the
 * destructor repeats the check, so after an explicit DeleteMoziTool it finds empty buffers and
 * stays silent.
 */
#include "foundation/MoziTool.h"

#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"

namespace orvanta {

MoziTool::~MoziTool() {
    DeleteMoziTool();
}

void MoziTool::DeleteMoziTool() {
    std::u16string warning;
    if (!MbCharH.empty()) {
        MbCharH = {};
        warning += u"MbCharH should have been NULL.\n";
    }
    if (!WCharH.empty()) {
        WCharH = {};
        warning += u"WCharH should have been NULL.\n";
    }
    if (warning.empty())
        return;
    warning += u"~MoziTool(), MoziTool";
    Current<MessageBox>().Show(warning, u"Prg Error!", MsgBoxKind::InternalError,
                               MsgBoxButtons::Ok);
}

} // namespace orvanta
