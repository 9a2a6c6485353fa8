#pragma once
// The texts of the memory and source printouts and of the print commands.

#include "platform/Text.h"
#include "platform/components/TextTable.h"

#include <array>
#include <span>
#include <string_view>

namespace orvanta::print_texts {

/// The texts that tell one memory printout from another.
struct MryVariant {
    std::u16string_view jobTitle;
    std::u16string_view heading;
    std::u16string_view dateSuffix;
    std::u16string_view filePrefix;
    std::u16string_view regHeading;
    std::u16string_view mryHeading;
    std::u16string_view stackHeading;
};

/// The whole area and the selection, in Japanese and in English.
extern const Bilingual<MryVariant> kMryAll;
/// The address range, in Japanese whatever the language.
extern const MryVariant kMryRange;

/// The question before many pages: the line with E + 5 ("=GetMaxDefinedMemory()\n" after the
/// number), then the page count between the two parts, then the rest.
inline constexpr std::u16string_view kAskMaxLine = u"=GetMaxDefinedMemory()\n";
extern const JaEn kAskPagesBefore;
extern const JaEn kAskPagesAfter;
extern const JaEn kAskCaption;

inline constexpr std::u16string_view kSrcJobTitle = u"：ソースコードの印刷";
inline constexpr std::u16string_view kSrcDateSuffix = u"印刷  ";
inline constexpr std::u16string_view kSrcFontSize = u"fontsize=";
inline constexpr std::u16string_view kSrcFilePrefix = u"ファイル名：";
inline constexpr std::u16string_view kMryFontSize = u"   fontsize=";

/// The print dialog's action as the window's design names it, written as the window is made.
[[nodiscard]] std::span<const CaptionRow> MryPrintDlgTexts();

/// The hint of the print dialog's action.
inline constexpr std::u16string_view kMryPrintDlgHint =
    u"印刷範囲はメモリのアドレス番号で指定します。|印刷範囲はメモリのアドレス番号で指定します。";

/// The box after Esc stopped a print job.
extern const JaEn kPrintingAborted;

} // namespace orvanta::print_texts
