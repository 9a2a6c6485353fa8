#pragma once
// Texts of the assembler's stores (duplicate program names, internal errors), {ja, en} pairs
// chosen by the language flag of the object that writes them.

#include <string_view>

namespace orvanta {

struct JaEn {
    std::u16string_view ja;
    std::u16string_view en;
    /// The English text for a non-zero flag, else the Japanese one.
    [[nodiscard]] constexpr std::u16string_view Pick(int engFlag) const {
        return engFlag != 0 ? en : ja;
    }
};

namespace store_texts {
extern const std::u16string_view kProgramNrEng;   ///< "Program Nr."
extern const std::u16string_view kProgramNameJpn; ///< after the program number
extern const JaEn kDupPrgName;       ///< the duplicate-name explanation of the source store
extern const JaEn kDupPrgNameAppend; ///< the same, appended to the second head line
extern const std::u16string_view kUniqueInFileEng;
extern const std::u16string_view kPrgKazuBelowOne;
} // namespace store_texts

} // namespace orvanta
