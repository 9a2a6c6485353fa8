/*
 * Keeps one record per program, plus two flat tables in which each program owns a row of fixed
 * width: value k of program i lies at i * width + k. A count per row decides which values may be
 * read. The copies from CS name no program on the CS side, so each must run while CS still holds
 * the values of program i.
 */
#include "foundation/TPrgTable.h"

#include "CorrectScode/CorrectScode.h"
#include "foundation/TBasicData.h"
#include "foundation/TPrgSizeRec.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "seams/MainFormHost.h"

#include <algorithm>

namespace orvanta {

TPrgTable PrgTable;
TPrgSizeRec PrgSizeRec;

// Reset works on members only, so building the global needs neither CS, BD nor the main window.
TPrgTable::TPrgTable() {
    Reset();
}

void TPrgTable::Reset() {
    PrgKazuInFile = 0;
    for (int i = 0; i < kPrgsUsed; ++i) {
        Records.Set(i, PrgRecord{});
        DC_MryValKazu.Set(i, 0);
        lite_MryValKazu.Set(i, 0);
        // Clearing the first value of a row is enough, because a count of 0 makes the getters
        // refuse the whole row. Program 2's DC/DS row begins at 2 * 6803 = 13606.
        DC_MryVal.Set(i * kDcVals, 0);
        lite_MryVal.Set(i * kLiteVals, 0);
    }
    // Has to follow the loop, which has just set this use count to 0.
    SetRecordInUse(0, 1);
    AdrAtLine.ResetAll();
}

void TPrgTable::SetOffsetPoints() {
    const MainFormHost &host = Current<MainFormHost>();
    BinCodeOffsetPoint = host.GetBinCodeOffset();
    StackTopSP = host.GetStackTopSP();
}

// The address comes first and the line second, the reverse of TLabelStore::SetLabelAbAdr; both are
// int, so the compiler accepts a swapped call.
int TPrgTable::SetAbAdrAtLine(int adr, int n) {
    AdrAtLine.Set(n, adr);
    return 0;
}

void TPrgTable::SetRecordLine(int i, int line) {
    Records.Update(i, [line](PrgRecord &r) { r.Line = line; });
}

void TPrgTable::SetRecordEndLine(int i, int line) {
    Records.Update(i, [line](PrgRecord &r) { r.EndLine = line; });
}

void TPrgTable::SetRecordPrgNr(int i, int nr) {
    Records.Update(i, [nr](PrgRecord &r) { r.tPrgNr = nr; });
}

void TPrgTable::SetRecordInUse(int i, int n) {
    Records.Update(i, [n](PrgRecord &r) { r.InUse = n; });
}

void TPrgTable::AddRecordInUse(int i, int n) {
    Records.Update(i, [n](PrgRecord &r) { r.InUse += n; });
}

void TPrgTable::SetRecordMrySize(int i, int size) {
    Records.Update(i, [size](PrgRecord &r) { r.mry_size = size; });
}

void TPrgTable::SetRecordAbAdr(int i, int adr) {
    Records.Update(i, [adr](PrgRecord &r) { r.AbAdr = adr; });
}

// Stores the name uncut and without asking for the program count, unlike SetPrgNameH.
void TPrgTable::SetPrgNameW(int i, std::u16string_view name) {
    Records.Update(i, [name](PrgRecord &r) { r.PrgNameW = std::u16string(name); });
}

const std::u16string &TPrgTable::SetPrgNameH(int i, std::u16string_view name) {
    // Static, because the method returns a reference and a local string would be gone by then.
    static const std::u16string kRefused;
    if (i < 0 || i >= std::min(CS.GetPrgKazuInFile(), kRecords)) {
        // Writing another program's record would give that program the wrong name.
        ReportInternalError(u"Prg Error: PrgTable::SetPrgNameH(" + IntToU16(i) + u", " +
                            std::u16string(name) + u"): no such program.");
        return kRefused;
    }
    // Duplicate check and CALL fix-up compare this cut name, so names alike in their first 14
    // characters count as equal.
    const std::u16string cut(name.substr(0, kNameChars));
    Records.Update(i, [&cut](PrgRecord &r) { r.PrgNameH = cut; });
    return Records.Get(i).PrgNameH;
}

bool TPrgTable::InPrgCount(int k, int i, int count) const {
    return k >= 0 && i >= 0 && i < std::min(BD.PeekPrgKazuInFile(), kRecords) && k < count;
}

int TPrgTable::GetDcMryVal(int k, int i) const {
    // Has is asked before Get, so a bad i becomes a count of 0 and leads to the one report below.
    if (!InPrgCount(k, i, DC_MryValKazu.Has(i) ? DC_MryValKazu.Get(i) : 0)) {
        ReportInternalError(u"Prg Error: PrgTable::GetDcMryVal(" + IntToU16(k) + u", " +
                            IntToU16(i) + u"): no such value.");
        return 0;
    }
    return DC_MryVal.Get(i * kDcVals + k);
}

int TPrgTable::GetLiteMryVal(int k, int i) const {
    if (!InPrgCount(k, i, lite_MryValKazu.Has(i) ? lite_MryValKazu.Get(i) : 0)) {
        ReportInternalError(u"Prg Error: PrgTable::GetLiteMryVal(" + IntToU16(k) + u", " +
                            IntToU16(i) + u"): no such value.");
        return 0;
    }
    return lite_MryVal.Get(i * kLiteVals + k);
}

int TPrgTable::CopyDcMryValsFromCS(int i) {
    if (!DC_MryValKazu.Has(i)) {
        ReportTableIndex(u"DC_MryValKazu", i, kRecords);
        return 0;
    }
    // The clamp keeps a row from running into the next program's.
    const int n = std::clamp(CS.GetDcMryValKazu(), 0, kDcVals);
    DC_MryValKazu.Set(i, n);
    for (int k = 0; k < n; ++k)
        DC_MryVal.Set(i * kDcVals + k, CS.GetDcMryVal(k));
    return 0;
}

int TPrgTable::CopyLiteMryValsFromCS(int i) {
    if (!lite_MryValKazu.Has(i)) {
        ReportTableIndex(u"lite_MryValKazu", i, kRecords);
        return 0;
    }
    // Program 1's literals begin at index 203, so a 204th value of program 0 would land on the
    // first of them.
    const int n = std::clamp(CS.GetLiteMryValKazu(), 0, kLiteVals);
    lite_MryValKazu.Set(i, n);
    for (int k = 0; k < n; ++k)
        lite_MryVal.Set(i * kLiteVals + k, CS.GetLiteMryVal(k));
    return 0;
}

} // namespace orvanta
