#pragma once
// Texts of the assembler's stores (duplicate program names, internal errors), {ja, en} pairs
// chosen by the language flag of the object that writes them.

#include "platform/Text.h"

#include <string_view>

namespace orvanta {

namespace store_texts {
extern const std::u16string_view kProgramNrEng;   ///< "Program Nr."
extern const std::u16string_view kProgramNameJpn; ///< after the program number
extern const JaEn kDupPrgName;       ///< the duplicate-name explanation of the source store
extern const JaEn kDupPrgNameAppend; ///< the same, appended to the second head line
extern const std::u16string_view kUniqueInFileEng;
extern const std::u16string_view kPrgKazuBelowOne;
} // namespace store_texts

} // namespace orvanta
