// Stand-ins for what the editor operations build and the file commands call: the editor tool's
// text slots, the editor's undoable edit and the caption with the current file's name.

#include "foundation/CToolVcl.h"
#include "foundation/LangTool.h"
#include "platform/components/TMemo.h"
#include "ui/TMForm.h"

#include <array>

namespace orvanta {

namespace {

std::array<std::u16string, CToolVcl::kSlotKazu> &Slots() {
    static std::array<std::u16string, CToolVcl::kSlotKazu> slots;
    return slots;
}

} // namespace

const std::u16string &CToolVcl::GetSlot(int i) const {
    static const std::u16string none;
    return i >= 0 && i < kSlotKazu ? Slots()[static_cast<std::size_t>(i)] : none;
}

void CToolVcl::SetSlot(int i, const std::u16string &text) {
    if (i >= 0 && i < kSlotKazu)
        Slots()[static_cast<std::size_t>(i)] = text;
}

void TMemo::EditLines(const std::vector<std::u16string> &lines, int selStart, int selLength) {
    if (lines == Lines())
        return;
    SetLines(lines);
    SetSelection(selStart, selLength);
    SetModified(true);
}

void TMForm::SetCaptionWithFileName(const std::u16string &text1, const std::u16string &text2) {
    FileName = LangTool.GetFileNameOfPath(FullPathName);
    Caption = u"Orvanta:   " + FileName + u"   " + text1 + u"   " + text2;
}

} // namespace orvanta
