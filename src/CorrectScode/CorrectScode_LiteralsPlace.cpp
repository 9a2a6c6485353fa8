// Placing literal occurrences in the literal pool (after the code and the DC/DS block of the
// program) and character constants of DC lines in the DC/DS image. Every occurrence takes its
// own words; equal literals are not merged.

#include "CorrectScode/CorrectScode.h"
#include "CorrectScode/CorrectScode_OperandsTexts.h"
#include "foundation/AsmState.h"
#include "foundation/TBasicData.h"
#include "foundation/WordRange.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "seams/MainFormHost.h"

#include <vector>

namespace orvanta {

using operand::Write;

namespace {

constexpr int kMaxMappedLine = 350;

/// The words of a string in apostrophes that starts at `open` (the opening apostrophe): one per
/// character, two apostrophes in a row giving one; the closing apostrophe ends it.
std::vector<int> StringWords(std::u16string_view text, std::size_t open) {
    std::vector<int> words;
    for (std::size_t i = open + 1; i < text.size() && text[i] != u'\0'; ++i) {
        if (text[i] == u'\'') {
            if (i + 1 < text.size() && text[i + 1] == u'\'') {
                ++i;
            } else {
                break;
            }
        }
        words.push_back(text[i]);
    }
    return words;
}

/// The address the next literal word will take: program start, code, DC/DS block, pool so far.
int NextLiteralAdr(const CorrectScode &cs) {
    return BD.GetAbAdrAtStart(BD.GetPrgNrAtPresent()) + cs.GetCodeWordKazu() +
           cs.GetDcMryValKazu() + cs.GetLiteMryValIdx();
}

/// Appends the words of one literal of line n and points the line's address word at them. A
/// literal that does not fit in the pool is refused with one error and nothing is stored.
/// Returns the address of the first word, or -1 when refused.
int PlaceWords(CorrectScode &cs, int n, int k, const std::vector<int> &words) {
    const int room = CorrectScode::kLiteMryVals - cs.GetLiteMryValIdx();
    if (static_cast<int>(words.size()) > room) {
        Write(cs, operand::kPoolFull, n, {{u'x', cs.GetOprndStr(n, k)}});
        cs.Count(MsgKind::Error);
        return -1;
    }
    const int adr = NextLiteralAdr(cs);
    cs.SetSecondWord(n, adr);
    for (const int w : words) {
        if (!cs.PutLiteMryVal(w)) {
            ReportInternalError(u"Prg Error: the literal pool refused a word it had room for.");
            break;
        }
    }
    return adr;
}

/// The map entry of a number literal's word, when the line is one the views can show.
void MapNumberWord(int adr, int n) {
    if (n > kMaxMappedLine || !TAsmState::IsAdrInMemory(adr))
        return;
    if (Current<MainFormHost>().GetMemoLineCount() < n)
        return;
    AsmState.SetScodeLineOfAdr(adr, n);
}

} // namespace

int CorrectScode::LitToMry(int n, int k, int /*unused*/) {
    const std::u16string text = GetOprndStr(n, k);
    // Beyond 32 bits the value saturates; the note then shows the limit.
    const int value = ParseDecimal(text, 1).value;
    if (value < word_range::kSignedMin || value > word_range::kSignedMax) {
        Write(*this, operand::kN1, n, {{u'v', IntToU16(value)}});
        Count(MsgKind::Note);
    }
    const int adr = PlaceWords(*this, n, k, {value});
    if (adr >= 0)
        MapNumberWord(adr, n);
    return 0;
}

int CorrectScode::HexLitToMry(int n, int k, int /*unused*/) {
    const std::u16string text = GetOprndStr(n, k);
    const int adr = PlaceWords(*this, n, k, {ParseHex(text, 2).value});
    if (adr >= 0)
        MapNumberWord(adr, n);
    return 0;
}

int CorrectScode::StrLitToMry(int n, int k) {
    const std::u16string text = GetOprndStr(n, k);
    const std::size_t open = text.find(u'\'');
    const std::vector<int> words =
        open == std::u16string::npos ? std::vector<int>{} : StringWords(text, open);
    const int adr = PlaceWords(*this, n, k, words);
    if (adr < 0)
        return 0;
    for (int w = 0; w < static_cast<int>(words.size()); ++w) {
        if (TAsmState::IsAdrInMemory(adr + w))
            AsmState.SetScodeLineOfAdr(adr + w, n);
    }
    return 0;
}

int CorrectScode::strdc_memory_in(int i, int h) {
    const std::u16string s = GetOprndDc(i, h);
    for (const int w : StringWords(s, 0)) {
        if (!PutDcMryVal(w)) {
            // The DC checks keep DC and DS words below 6800 before this runs.
            ReportInternalError(u"Prg Error: strdc_memory_in: the DC/DS image is full (6800 "
                                u"words); DC line " +
                                IntToU16(i) + u", constant " + IntToU16(h) + u".");
            break;
        }
    }
    return 0;
}

} // namespace orvanta
