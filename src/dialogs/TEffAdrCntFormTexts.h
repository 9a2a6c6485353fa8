#pragma once
// The captions and hints of the effective-address window in both languages.

#include "platform/Text.h"

#include <span>
#include <string_view>

namespace orvanta::eff_adr_texts {

/// One component's texts, Japanese first; an empty caption pair leaves the caption alone.
struct Entry {
    std::u16string_view name; ///< empty for the window itself
    JaEn caption;
    JaEn hint;
    /// A field the machine fills: its caption is a placeholder until then.
    bool valueField = false;
};

[[nodiscard]] std::span<const Entry> Entries();

/// The note in place of the word when the address lies where the machine keeps no memory.
extern const JaEn kNoWordNote;

} // namespace orvanta::eff_adr_texts
