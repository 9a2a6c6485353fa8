#pragma once
// The table of the programs of one source file: a record per program (START line, name, start
// address, size, use count), the address of every line's first word and each program's DC/DS and
// literal values, which the loader writes into memory after all programs are assembled. It also
// holds the start-address step, the unique-name check and the two address fix-ups after loading.

#include "foundation/CheckedTable.h"
#include "foundation/Tool.h"

#include <string>
#include <string_view>

namespace orvanta {

/// One program of the file.
struct PrgRecord {
    int Line = 0;     ///< START line
    int EndLine = 0;  ///< END line
    int tPrgNr = 0;   ///< its own number
    int InUse = 0;    ///< 1 for program 0; raised whenever an operand names the program
    int AbAdr = 0;    ///< absolute address of its first word
    int mry_size = 0; ///< words: code, DC/DS and literals
    std::u16string PrgNameH;
    std::u16string PrgNameW;
};

class TPrgTable : public Tool {
public:
    static constexpr int kRecords = 8;
    static constexpr int kPrgsUsed = 6;
    static constexpr int kLines = 350;
    static constexpr int kDcVals = 6803;
    static constexpr int kLiteVals = 203;
    static constexpr int kNameChars = 14;

    TPrgTable();

    /// Clears records 0 to 5, the value counts and the line addresses; record 0 in use. The
    /// offsets, records 6 and 7 and the messages stay.
    void Reset();
    void FreeWork() {}
    void SetPrgKazuInFile(int n) { PrgKazuInFile = n; }
    [[nodiscard]] int GetPrgKazuInFile() const { return PrgKazuInFile; }
    /// Load offset and initial SP from the main window.
    void SetOffsetPoints();
    [[nodiscard]] int GetBinCodeOffsetPoint() const { return BinCodeOffsetPoint; }
    [[nodiscard]] int GetStackTopSP() const { return StackTopSP; }

    [[nodiscard]] int GetAbAdrAtLine(int n) const { return AdrAtLine.Get(n); }
    int SetAbAdrAtLine(int adr, int n);

    /// Record i; outside 0 to 7 an internal error and an empty record.
    [[nodiscard]] const PrgRecord &GetRecord(int i) const { return Records.Get(i); }
    void SetRecordLine(int i, int line);
    void SetRecordEndLine(int i, int line);
    void SetRecordPrgNr(int i, int nr);
    void SetRecordInUse(int i, int n);
    void AddRecordInUse(int i, int n);
    void SetRecordMrySize(int i, int size);
    void SetRecordAbAdr(int i, int adr);
    void SetPrgNameW(int i, std::u16string_view name);
    /// Record i's PrgNameH := name; an i outside the program count is reported and writes
    /// nothing. Returns the stored name (empty when refused).
    const std::u16string &SetPrgNameH(int i, std::u16string_view name);

    /// Value k of program i's DC/DS row; outside the row's count or the program count a report
    /// and 0.
    [[nodiscard]] int GetDcMryVal(int k, int i) const;
    [[nodiscard]] int GetLiteMryVal(int k, int i) const;
    [[nodiscard]] int GetDcMryValKazu(int i) const { return DC_MryValKazu.Get(i); }
    [[nodiscard]] int GetLiteMryValKazu(int i) const { return lite_MryValKazu.Get(i); }
    int CopyDcMryValsFromCS(int i);
    int CopyLiteMryValsFromCS(int i);

    /// Start address of program i after the programs in use before it; returns their words.
    int SetAbAdrAtStart(int i);
    /// Reports the first pair of equal program names (error counted on CS); 1 then, else 0.
    int CkPrgNameUnique();
    /// Writes the addresses of own labels into the address words of program i; returns -1.
    int SetLabelAdrOfPrg(int i);
    /// Writes program start addresses into the address words of program i's CALLs; returns 0.
    int SetCallAdrOfPrgs(int i);
    /// The first CALL line of program i from line b on; -1 when none or b at/after the START
    /// line and not below the END line, -99 when b lies before the START line.
    [[nodiscard]] int FindCallLine(int i, int b) const;

private:
    void FixOperandLabels(int slot, int s, int e);
    void WriteAddressWord(int line, int adr);
    [[nodiscard]] bool InPrgCount(int k, int i, int count) const;

    int BinCodeOffsetPoint = 0;
    int StackTopSP = 0;
    CheckedTable<int> AdrAtLine{u"AdrAtLine", kLines};
    int PrgKazuInFile = 0;
    CheckedTable<PrgRecord> Records{u"PrgRecord", kRecords};
    CheckedTable<int> DC_MryVal{u"DC_MryVal", kRecords *kDcVals};
    CheckedTable<int> lite_MryVal{u"lite_MryVal", kRecords *kLiteVals};
    CheckedTable<int> DC_MryValKazu{u"DC_MryValKazu", kRecords};
    CheckedTable<int> lite_MryValKazu{u"lite_MryValKazu", kRecords};
};

/// The single program table.
extern TPrgTable PrgTable;

} // namespace orvanta
