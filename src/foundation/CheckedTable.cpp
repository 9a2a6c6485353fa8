/*
 * Words the internal error for a rejected table index: index 350 in a table of 350 entries reads
 * "[350] is outside 0 to 349".
 */
#include "foundation/CheckedTable.h"

#include "platform/MessageBox.h"
#include "platform/Text.h"

namespace orvanta {

void ReportTableIndex(std::u16string_view table, int index, int size) {
    ReportInternalError(u"Prg Error: " + std::u16string(table) + u"[" + IntToU16(index) +
                        u"] is outside 0 to " + IntToU16(size - 1) + u".");
}

} // namespace orvanta
