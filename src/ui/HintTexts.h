#pragma once
// The hints of the run's phases and of the memory grid's columns, and the fast-run notices.

#include "platform/Text.h"

#include <array>
#include <string_view>

namespace orvanta::hint_texts {

/// The editor's hint of the phases '0' (errors), '1' (assembled), '2' (a clocked run).
extern const JaEn kMemo0;
extern const JaEn kMemo1;
extern const JaEn kMemo2;
/// The memory grid's hint of the phases '1', '2', '3': Japanese in both languages.
extern const std::u16string_view kMry1;
extern const std::u16string_view kMry2;
extern const std::u16string_view kMry3;
/// The memory grid's hint of columns 0 to 8, and of any other place.
inline constexpr std::size_t kMryColumnHintCount = 9;
extern const std::array<JaEn, kMryColumnHintCount> kMryColumn;
extern const JaEn kMryOtherColumn;
/// The notice over the memory grid while a fast run (or a fastest run) works.
extern const JaEn kRunFastNotice;
extern const JaEn kRunFastestNotice;
/// The box of a phase the memory grid has no hint for.
extern const std::u16string_view kHintMryBBMFError;

} // namespace orvanta::hint_texts
