// The DS operand check, the word counts of a DC/DS block with their limits, the look-up of a
// DC line's row, and the size check of a whole program.

#include "CorrectScode/CorrectScode.h"
#include "CorrectScode/CorrectScode_DcDsTexts.h"
#include "foundation/AssemblerOpCodes.h"
#include "foundation/MainMemory.h"
#include "foundation/TBasicData.h"
#include "foundation/WordRange.h"
#include "platform/Text.h"

#include <algorithm>
#include <climits>
#include <string>

namespace orvanta {

namespace {

// Held as long long, so that word sums are compared in 64 bits without narrowing.
constexpr long long kMaxMemory = main_memory::kLastAddress;
// A number of words, not an address: addresses start at 0, so there is one more of them than the
// highest unsigned value. The LL keeps the addition out of int.
constexpr long long kMaxAddressable = word_range::kUnsignedMax + 1LL;

// The running totals are added up in 64 bits but stored as int. Clamping makes a huge total stay
// at INT_MAX instead of turning into some other, perhaps negative, number.
int ClampToInt(long long v) {
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

/// Words of a string constant in apostrophes: its characters, a doubled apostrophe once.
int StringWords(std::u16string_view t) {
    int words = 0;
    // Starts behind the opening apostrophe and stops at the closing one, so text after it is not
    // counted. 'it''s' gives 4 words, and '' gives 0.
    for (std::size_t i = 1; i < t.size(); ++i) {
        if (t[i] == u'\'') {
            if (i + 1 < t.size() && t[i + 1] == u'\'') {
                ++i;
            } else {
                break;
            }
        }
        ++words;
    }
    return words;
}

} // namespace

// Rewrites the line without its comment and keeps the operand up to the first comma for
// GetDsWordKazu. It returns 0 in each case; findings show only in the messages and in the counts.
int CorrectScode::CkDsOperand(int line, int c, TBasicData &bd) {
    const std::u16string s = bd.GetPSc4(line);
    // Keeps the column within 0 and the line's length, since substr throws when the start lies
    // past the end.
    const std::size_t col = std::min(static_cast<std::size_t>(std::max(c, 0)), s.size());
    if (col >= s.size()) {
        SetDsOprnd(line, u"");
        return 0;
    }
    std::u16string op;
    std::size_t i = col;
    const char16_t first = s[i];
    // Without this, "- 5" would be cut at the blank and the 5 taken for a comment. Just one blank
    // is skipped: with two, the loop below stops at the second and the operand is the sign alone.
    if ((first == u'#' || IsSign(first)) && i + 1 < s.size() && IsTabOrSpace(s[i + 1])) {
        op += first; // the sign is joined to what follows the blank
        i += 2;
    }
    bool cut = false;
    for (; i < s.size(); ++i) {
        if (IsTabOrSpace(s[i])) {
            cut = true;
            break;
        }
        op += s[i];
    }
    const std::u16string text = s.substr(0, col) + op;
    bd.SetPSc4(line, text);
    const std::u16string n = IntToU16(line + 1);
    if (cut) {
        dcds::Write(*this, dcds::kDsComment, {{u'n', n}});
        Count(MsgKind::Memo);
    }

    // The first character that is not a digit decides the message: "-5" and "1-2" both give
    // kDsMinus, while "5,6" gives kDsNonDigit and then the comma warning too.
    const auto bad =
        std::find_if(op.begin(), op.end(), [](char16_t ch) { return !IsAsciiDigit(ch); });
    if (bad != op.end()) {
        const dcds::Msg &msg = *bad == u'-'   ? dcds::kDsMinus
                               : *bad == u'+' ? dcds::kDsPlus
                               : *bad == u'#' ? dcds::kDsHex
                                              : dcds::kDsNonDigit;
        dcds::Write(*this, msg, {{u'n', n}, {u'l', text}});
        Count(MsgKind::Error);
        // msg refers to one of the four named objects and is no copy, so comparing addresses tells
        // which was chosen.
        if (&msg == &dcds::kDsNonDigit) {
            DetZenKakuMojiKindAtDC(op, line, u"7C4D1122 else");
            CkLowerCaseMozi(op, line);
            CkOhInDec(op, line);
        }
    }
    // One warning for each comma, so "1,2,3" gives two.
    for (const char16_t ch : op) {
        if (ch != u',')
            continue;
        dcds::Write(*this, dcds::kDsComma, {{u'n', n}, {u'l', text}});
        Count(MsgKind::Warning);
    }
    SetDsOprnd(line, op.substr(0, op.find_first_of(u", ")));
    return 0;
}

// Adds the program's DC lines and words to totals that run on over the programs, so a second call
// for the same p would count it twice. The result is 0, 1 for a line that is neither DC nor DS, or
// the code of the limit exceeded. DC lines need their table rows filled by SplitDcOprnds
// beforehand.
int CorrectScode::dcds_word_kazu(int p, TBasicData &bd) {
    const int from = GetDefLine(p);
    const int to = GetEndLine(p);
    int dcLines = 0;
    for (int l = from; l < to; ++l) {
        if (bd.GetPSc4(l).empty())
            continue;
        const std::u16string &op = GetOpCodeStr(l);
        if (op.starts_with(asm_op::kDc)) {
            ++dcLines;
        } else if (!op.starts_with(asm_op::kDs)) {
            dcds::Write(*this, dcds::kWordNotDcDs1, {{u'n', IntToU16(l + 1)}});
            return 1;
        }
    }
    const long long lineTotal = static_cast<long long>(GetDcLineTotal()) + dcLines;
    SetDcLineTotal(ClampToInt(lineTotal));
    // Reaching kMaxDcLines already counts as over. The test comes before the word pass, which
    // looks up a row for each DC line.
    if (lineTotal >= kMaxDcLines) {
        dcds::Write(*this, dcds::kDcLinesOver,
                    {{u'p', IntToU16(p + 1)}, {u'v', IntToU16(lineTotal)}});
        Count(MsgKind::Error);
        return kDcLinesOverResult;
    }

    for (int l = from; l < to; ++l)
        SetWordKazu(l, 0);
    // DS counts may each be as large as an int holds: the sums are kept in 64 bits.
    long long words = 0;
    for (int l = from; l < to; ++l) {
        if (bd.GetPSc4(l).empty())
            continue;
        const std::u16string &op = GetOpCodeStr(l);
        if (op.starts_with(asm_op::kDc)) {
            words += dc_word_kazu(l);
        } else if (op.starts_with(asm_op::kDs)) {
            const int n = GetDsWordKazu(l);
            // Names the single DS line that is too large by itself. The result is not used: the
            // words are still added, and the total is tested after the loop.
            CkMaxMemoryLimit(n, l);
            SetWordKazu(l, n);
            words += n;
        } else {
            dcds::Write(*this, dcds::kWordNotDcDs2, {{u'n', IntToU16(l + 1)}});
            return 1;
        }
    }
    const long long total = static_cast<long long>(GetDcdsWordTotal()) + words;
    SetDcdsWordTotal(ClampToInt(total));
    if (total < kMaxMemory)
        return 0;
    dcds::Write(*this, dcds::kDcdsWordsOver, {{u'p', IntToU16(p + 1)}, {u'v', IntToU16(total)}});
    Count(MsgKind::Error);
    return kDcdsWordsOverResult;
}

int CorrectScode::dc_word_kazu(int line) {
    const std::u16string n = IntToU16(line + 1);
    // SrcLine selects the overload that searches for the row of a source line; a plain int would
    // read the table at that row.
    const int r = GetDcLine(SrcLine{line});
    if (r == kDcNotFound) {
        dcds::Write(*this, dcds::kDcWordUnknown, {{u'n', n}});
        SetWordKazu(line, 0);
        return 0;
    }
    int words = 0;
    // Stops at the empty entry that SplitDcOprnds puts after the last constant. The constants 12,
    // 'a''b' and #00FF give 1 + 3 + 1 = 5 words.
    for (int h = 0; h < kDcConsts; ++h) {
        const std::u16string t = GetOprndDc(r, h);
        if (t.empty())
            break;
        const char16_t c = t[0];
        if (c == u'\'') {
            words += StringWords(t);
        } else if (c == u'#' || IsAsciiDigit(c) || IsAsciiUpper(c) ||
                   (IsSign(c) && t.size() > 1 && IsAsciiDigit(t[1]))) {
            ++words;
        } else {
            // A lone sign gets here past the constant checks; counted, so that the pass stops
            // with the line named instead of placing the words after it one word off.
            dcds::Write(*this, dcds::kDcWordUnknown, {{u'n', n}});
            Count(MsgKind::Error);
            SetWordKazu(line, 1);
            return 1;
        }
    }
    SetWordKazu(line, words);
    return words;
}

// The line count can grow past the table, as SplitDcOprnds puts surplus lines into the shared row
// kDcLines - 2. The cap keeps the search within the rows that hold lines, and of the lines sharing
// that row only the latest is found.
int CorrectScode::GetDcLine(SrcLine line) const {
    const int rows = std::min(GetDcLineKazu(), kDcLines - 1);
    for (int r = 0; r < rows; ++r) {
        const int held = GetDcLine(r);
        if (held == kDcNotFound)
            break;
        if (held == static_cast<int>(line))
            return r;
    }
    return kDcNotFound;
}

int CorrectScode::CkMaxMemory(int p) {
    const int ret = GetDefLine(p);
    long long code = 0;
    for (int l = GetStartLine(p); l < ret; ++l) {
        const std::u16string &op = GetOpCodeStr(l);
        const int w = GetWordKazu(l);
        const int macro = MacroWordKazu(op);
        // IN and OUT are tested first so that their macro size counts even when the stored word
        // count lies between 0 and 2.
        if (op == asm_op::kIn || op == asm_op::kOut) {
            code += macro;
        } else if (w >= 0 && w <= 2) {
            code += w;
        } else if (macro > 0) {
            code += macro;
        } else {
            dcds::Write(*this, dcds::kCodeWordUnknown, {{u'n', IntToU16(l + 1)}});
            Count(MsgKind::Error);
        }
    }
    return CkMaxMemoryLimit(code + GetDcMryValKazu() + GetLiteMryValKazu(), ret);
}

// Returns 0 when the words fit, 2 when they exceed kMaxMemory but can still be addressed, and 1
// beyond that. A larger result is thus not a worse one.
int CorrectScode::CkMaxMemoryLimit(long long words, int line) {
    if (words <= kMaxMemory)
        return 0;
    const std::u16string n = IntToU16(line + 1);
    const std::u16string v = IntToU16(words);
    const bool fitsAddress = words <= kMaxAddressable;
    dcds::Write(*this, fitsAddress ? dcds::kMemoryOver : dcds::kMemoryOver16,
                {{u'n', n}, {u'v', v}});
    Count(MsgKind::Error);
    return fitsAddress ? 2 : 1;
}

// An operand that does not start with a digit, such as "-5" or an empty one, reserves no words.
int CorrectScode::GetDsWordKazu(int line) const {
    const std::u16string &op = GetDsOprnd(line);
    if (op.empty() || !IsAsciiDigit(op[0]))
        return 0;
    return ParseDecimal(op).value;
}

bool CorrectScode::SkipDcMryVals(int n) {
    if (n <= 0)
        return true;
    // Compares with the room left rather than adding n to the index, which could overflow for a
    // large n. On false nothing has changed.
    if (n > kDcMryVals - dc_mry_val_idx)
        return false;
    dc_mry_val_idx += n;
    dc_mry_val_kazu = dc_mry_val_idx;
    return true;
}

} // namespace orvanta
