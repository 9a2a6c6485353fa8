#pragma once
// The texts of the go-to-line, go-to-address and find-value dialogs in both languages.

#include "platform/Text.h"

#include <array>
#include <string_view>

namespace orvanta::goto_texts {

// ---- go to a line ---------------------------------------------------------------------------

struct LineTexts {
    std::u16string_view caption;
    std::u16string_view ZenLabel;
    std::u16string_view Label3;
    std::u16string_view Label2;
    std::u16string_view Label1;
    std::u16string_view Label3Hint;
    std::u16string_view LineNrEditHint;
};
extern const Bilingual<LineTexts> kLine;
inline constexpr std::u16string_view kLinePreset = u"20";

// ---- go to an address -----------------------------------------------------------------------

struct AdrTexts {
    std::u16string_view caption;
    std::u16string_view MsgLabel1;
    std::u16string_view MsgLabel2;
    std::u16string_view Label2;
    std::u16string_view Label1;
    std::u16string_view AdrEditHint;
    std::u16string_view Panel1Hint;
    std::u16string_view formHint;
};
extern const Bilingual<AdrTexts> kAdr;
inline constexpr std::u16string_view kAdrMark = u"*";
inline constexpr std::u16string_view kMoveTo = u"&Move to";

// ---- find a value ---------------------------------------------------------------------------

struct ValTexts {
    std::u16string_view caption;
    std::u16string_view MsgLabel1;
    std::u16string_view MsgLabel2;
    std::u16string_view MryValEditHint;
    std::u16string_view formHint;
};
extern const Bilingual<ValTexts> kVal;
inline constexpr std::u16string_view kFind = u"&Find";

/// The match labels (Japanese whatever the language): k + kMatchNr + total text, the total text
/// kTotalBefore + N + kTotalAfter, the end kAllBefore + k + kAllAfter.
inline constexpr std::u16string_view kMatchNr = u" 箇所目の一致";
inline constexpr std::u16string_view kTotalBefore = u"/全 ";
inline constexpr std::u16string_view kTotalAfter = u" 箇所中";
inline constexpr std::u16string_view kAllBefore = u"全部で ";
inline constexpr std::u16string_view kAllAfter = u" 箇所で一致！";
/// The end boxes (English whatever the language).
inline constexpr std::u16string_view kEndMatched = u"Ma. End of the Memory\nMb. Matched Count = ";
inline constexpr std::u16string_view kEndNoMatch =
    u"0a. The end of the memory.\n0b. No matched memory value.";

inline constexpr std::u16string_view kClose = u"&Close";
inline constexpr std::u16string_view kHelp = u"&Help";
inline constexpr std::u16string_view kOk = u"O&K";
inline constexpr std::u16string_view kCancel = u"&Cancel";

} // namespace orvanta::goto_texts
