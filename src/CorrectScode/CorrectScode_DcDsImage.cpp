// The DC/DS image of a program: the words of its DC constants and DS areas in block order,
// which the program table takes over and the loader writes after the program's code.

#include "CorrectScode/CorrectScode.h"
#include "CorrectScode/CorrectScode_DcDsTexts.h"
#include "CorrectScode/DsShokika.h"
#include "foundation/AssemblerOpCodes.h"
#include "foundation/TBasicData.h"
#include "foundation/WordRange.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/RandomSource.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "seams/MainFormHost.h"

#include <cstdint>
#include <string>

namespace orvanta {

namespace {

// The unsigned cast comes first so that negative values wrap by a fixed rule: -1 becomes 65535,
// and 70000 becomes 4464.
int Lower16(int v) {
    return static_cast<int>(static_cast<std::uint32_t>(v) & 0xFFFFu);
}

/// Appends one word; the word counts have kept the image within its 6,800 words.
void Put(CorrectScode &cs, int value) {
    if (!cs.PutDcMryVal(value))
        ReportInternalError(u"Prg Error: the DC/DS image is full (6800 words).");
}

} // namespace

// Starts the image afresh, then takes the block line by line, since the order of the words must
// match the order of the lines. Returns 0 at the end, the limit check's own code when a DS area
// does not fit, or 1 at a line that is neither DS nor DC.
int CorrectScode::dcds_memory_in(int p) {
    dc_mry_val_idx = 0;
    dc_mry_val_kazu = 0;
    const MainFormHost &host = Current<MainFormHost>();
    const int to = GetEndLine(p);
    for (int l = GetDefLine(p); l < to; ++l) {
        if (BD.GetPSc4(l).empty())
            continue;
        const std::u16string &op = GetOpCodeStr(l);
        if (op.starts_with(asm_op::kDs)) {
            const int n = GetDsWordKazu(l);
            // Tests the words already placed plus this area before anything is filled: with 100
            // placed, a DS of 50 is tested as 150.
            const int limit = CkMaxMemoryLimit(static_cast<long long>(n) + dc_mry_val_idx, l);
            if (limit > 0)
                return limit;
            SetDS_Shokika(*this, n, host.GetDSShokikaIndex(), host.GetDSShokikaValue(),
                          Current<RandomSource>(), Current<Clock>());
            dc_mry_val_kazu = dc_mry_val_idx;
        } else if (op.starts_with(asm_op::kDc)) {
            dc_memory_in(l, p);
        } else {
            dcds::Write(*this, dcds::kImageNotDcDs, {{u'n', IntToU16(l + 1)}});
            return 1;
        }
    }
    return 0;
}

// Picks the writer for each constant by its first character and ends at the first empty slot,
// whose index is the number of constants: texts in slots 0 to 2 give an operand count of 3. A
// constant that cannot be placed ends the line with 1, before the operand count is set.
int CorrectScode::dc_memory_in(int line, int p) {
    const std::u16string n = IntToU16(line + 1);
    const int r = GetDcLine(SrcLine{line});
    if (r == kDcNotFound) {
        dcds::Write(*this, dcds::kDcMemoryUnknown, {{u'n', n}, {u'k', u"0"}});
        return 1;
    }
    for (int h = 0; h < kDcConsts; ++h) {
        const std::u16string t = GetOprndDc(r, h);
        if (t.empty()) {
            SetOprndKazu(line, h);
            return 0;
        }
        const char16_t c = t[0];
        bool placed = true;
        if (c == u'#') {
            hexdc_memory_in(r, h);
        } else if (c == u'\'') {
            // A sign needs a digit after it to be a decimal; "+" or "+A" falls through to the
            // message below.
            strdc_memory_in(r, h);
        } else if (IsAsciiDigit(c) || (IsSign(c) && t.size() > 1 && IsAsciiDigit(t[1]))) {
            decdc_memory_in(r, h);
        } else if (IsAsciiUpper(c)) {
            // Stays false until a label matches, so an unknown label is reported like an unknown
            // form.
            placed = false;
            for (int l = GetStartLine(p); l <= GetEndLine(p); ++l) {
                const std::u16string &label = GetLabelStr(l);
                if (label.empty() || !IsAsciiUpper(label[0]) || label != t)
                    continue;
                // The label is matched in the line tables, but its address is read from the source
                // store, which CopyLabelsToBD fills; that has to be done by now.
                Put(*this, BD.GetAbAdrAtLine(l));
                AddRefKazuAtLine(l, 1);
                placed = true;
                break;
            }
        } else {
            placed = false;
        }
        if (!placed) {
            dcds::Write(*this, dcds::kDcMemoryUnknown, {{u'n', n}, {u'k', IntToU16(h)}});
            return 1;
        }
    }
    SetOprndKazu(line, kDcConsts);
    return 0;
}

int CorrectScode::hexdc_memory_in(int r, int h) {
    const std::u16string t = GetOprndDc(r, h);
    if (t.empty() || t[0] != u'#') {
        dcds::Write(*this, dcds::kHexMemoryUnknown, {{u'n', IntToU16(GetDcLine(r) + 1)}});
        return 1;
    }
    // Parsing starts after the '#', and only the lower 16 bits are kept: "#12345" is placed as
    // hexadecimal 2345.
    Put(*this, Lower16(ParseHex(t, 1).value));
    return 0;
}

// A value in the signed range goes in as it is, so -5 stays -5 and does not become 65531. One
// outside it draws a note, not an error, and is still placed, cut to 16 bits: -40000 becomes
// 25536.
void CorrectScode::decdc_memory_in(int r, int h) {
    const std::u16string t = GetOprndDc(r, h);
    const int v = ParseDecimal(t).value;
    if (v >= word_range::kSignedMin && v <= word_range::kSignedMax) {
        Put(*this, v);
        return;
    }
    dcds::Write(*this, dcds::kDecOutOfRange,
                {{u'n', IntToU16(GetDcLine(r) + 1)}, {u'k', IntToU16(h + 1)}, {u'v', IntToU16(v)}});
    Count(MsgKind::Note);
    Put(*this, Lower16(v));
}

} // namespace orvanta
