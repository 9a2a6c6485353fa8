/*
 * Turns a machine word into fixed-width pieces of text and puts them together as cells of a grid
 * row. The number forms first cut the value to its low 16 bits, so -1 and 65535 give the same
 * text; the character form tests the value uncut. DspWordAtStrGridRow joins the forms for one row
 * and takes the binary one through GetBinStrOfStyle, which reads the display style from the main
 * window and may widen grid columns on the way.
 */
#include "ui/WordFormats.h"

#include "platform/components/TStringGrid.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"

namespace orvanta {

namespace {

constexpr int kBinCol = 5;
constexpr int kValCol = 4;

// The conversion to unsigned is modulo a power of two, so a negative word keeps its bit pattern:
// -1 becomes 65535.
unsigned Low16(int value) {
    return static_cast<unsigned>(value) & 0xFFFFu;
}

/// `digits` right-aligned in `width` characters with blanks.
std::u16string RightAligned(std::u16string digits, std::size_t width) {
    // A text already longer than `width` is returned uncut.
    if (digits.size() < width)
        digits.insert(0, width - digits.size(), u' ');
    return digits;
}

// Digits come out lowest first and are then copied in reverse; the do loop makes 0 give "0". The
// buffer holds 8 digits, enough for the callers here, whose largest value is 65535.
std::u16string Decimal(unsigned magnitude) {
    char16_t buf[8];
    std::size_t n = 0;
    do {
        buf[n++] = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    std::u16string out;
    out.reserve(n + 1);
    while (n > 0)
        out.push_back(buf[--n]);
    return out;
}

/// The 16 bits from the most significant down as `one` and `zero`, a blank before each group.
std::u16string BinGroups(int value, char16_t one, char16_t zero) {
    const unsigned w = Low16(value);
    std::u16string out;
    out.reserve(20);
    for (int bit = 15; bit >= 0; --bit) {
        // True at bits 15, 11, 7 and 3, which makes 16 digits and 4 blanks, the 20 reserved.
        if (bit % 4 == 3)
            out.push_back(u' ');
        out.push_back((w >> bit) & 1u ? one : zero);
    }
    return out;
}

} // namespace

std::u16string GetMoziStr(int value) {
    if (value == 39)
        return u"'''";
    if (value >= 32 && value <= 126)
        return std::u16string{u'\'', static_cast<char16_t>(value), u'\''};
    // Three blanks match the width of a quoted character, so the columns after it stay aligned.
    return u"   ";
}

std::u16string GetUDecStr5(int value) {
    return RightAligned(Decimal(Low16(value)), 5);
}

std::u16string GetSDecStr6(int value) {
    // Passing through short brings the sign back: 65535 becomes -1. The negation below is done in
    // int, where even -32768 has a positive counterpart.
    const int s = static_cast<int>(static_cast<short>(Low16(value)));
    if (s == 0)
        return RightAligned(u"0", 6);
    std::u16string text = Decimal(static_cast<unsigned>(s < 0 ? -s : s));
    text.insert(text.begin(), s < 0 ? u'-' : u'+');
    return RightAligned(std::move(text), 6);
}

std::u16string GetBinStr16(int value) {
    return BinGroups(value, u'1', u'0');
}

std::u16string GetHexStr4(int value) {
    static constexpr char16_t kHex[] = u"0123456789ABCDEF";
    const unsigned w = Low16(value);
    return std::u16string{kHex[(w >> 12) & 15u], kHex[(w >> 8) & 15u], kHex[(w >> 4) & 15u],
                          kHex[w & 15u]};
}

std::u16string GetBinStrInStyle(int value, int style) {
    switch (style) {
    case 1:
        return BinGroups(value, u'●', u'○');
    case 2:
        return BinGroups(value, u'■', u'□');
    default:
        return GetBinStr16(value);
    }
}

std::u16string GetBinStrOfStyle(int value) {
    const int style = static_cast<int>(MainForm.GetMryDspStyle());
    // Columns are only ever widened here; the digit style leaves their width alone.
    if ((style == 1 || style == 2) && MForm != nullptr) {
        for (TStringGrid *grid : {&MForm->MryStrGrid, &MForm->RegAStrGrid, &MForm->StackStrGrid})
            grid->SetColWidth(kBinCol, kBinColWide);
    }
    return GetBinStrInStyle(value, style);
}

// For 65 column 4 reads " 'A': #0041:    65:    +65: ", exactly the 28 characters reserved.
void DspWordAtStrGridRow(const comet2 * /*machine*/, int value, int row, TStringGrid &grid) {
    std::u16string text;
    text.reserve(28);
    text += u' ';
    text += GetMoziStr(value);
    text += u": #";
    text += GetHexStr4(value);
    text += u": ";
    text += GetUDecStr5(value);
    text += u": ";
    text += GetSDecStr6(value);
    text += u": ";
    grid.SetCell(kValCol, row, text);
    grid.SetCell(kBinCol, row, GetBinStrOfStyle(value) + u": ");
}

} // namespace orvanta
