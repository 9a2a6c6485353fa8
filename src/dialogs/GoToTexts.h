#pragma once
// The texts of the go-to-line, go-to-address and find-value dialogs in both languages.

#include "platform/Text.h"
#include "platform/components/TextTable.h"

#include <array>
#include <span>
#include <string_view>

namespace orvanta::goto_texts {

// Each dialog's captions and hints, component by component; the form's own row by its name. A
// dialog whose texts are written as it is created has its design's buttons in a table of their
// own, written with Japanese as it is made.

// ---- go to a line ---------------------------------------------------------------------------

[[nodiscard]] std::span<const CaptionRow> LineTexts();
inline constexpr std::u16string_view kLinePreset = u"20";

// ---- go to an address -----------------------------------------------------------------------

inline constexpr std::u16string_view kAdrMark = u"*";
[[nodiscard]] std::span<const CaptionRow> AdrTexts();
/// The buttons' captions, the same in both languages.
[[nodiscard]] std::span<const CaptionRow> AdrDesignTexts();
inline constexpr std::u16string_view kMoveTo = u"&Move to";

// ---- find a value ---------------------------------------------------------------------------

[[nodiscard]] std::span<const CaptionRow> ValTexts();
/// The buttons' captions and the "*" of the match label, the same in both languages.
[[nodiscard]] std::span<const CaptionRow> ValDesignTexts();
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
