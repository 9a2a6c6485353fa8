#pragma once
// The assembler emptied and set to one language, as the checks of a single field expect it.

#include "CorrectScode/CorrectScode.h"

#include <string>
#include <vector>

namespace orvanta::test {

using Lines = std::vector<std::u16string>;

constexpr int kJa = 0;
constexpr int kEn = 1;

/// CS reset, writing its texts and its messages in `lang` (kJa or kEn).
inline void FreshCs(int lang) {
    CS.Reset();
    CS.SetLang(LanguageOf(lang));
    CS.EngFlag = LanguageOf(lang);
}

} // namespace orvanta::test
