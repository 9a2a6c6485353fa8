#pragma once
// The captions and hints of the effective-address window in both languages.

#include "platform/Text.h"
#include "platform/components/TextTable.h"

#include <span>
#include <string_view>

namespace orvanta::eff_adr_texts {

/// The window's own caption, its groups' and its labels'.
[[nodiscard]] std::span<const CaptionRow> Captions();
/// The value fields' captions, placeholders until the machine first fills them.
[[nodiscard]] std::span<const CaptionRow> Placeholders();
/// Every component's hint and the window's own.
[[nodiscard]] std::span<const CaptionRow> Hints();

/// The note in place of the word when the address lies where the machine keeps no memory.
extern const JaEn kNoWordNote;

} // namespace orvanta::eff_adr_texts
