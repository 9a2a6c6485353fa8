#pragma once
// The bilingual lines of the no-operand memo, kept apart from the logic that adds them.

#include <string>
#include <vector>

namespace orvanta {

[[nodiscard]] const std::vector<std::u16string> &SpecOfCASL2MemoEng();
[[nodiscard]] const std::vector<std::u16string> &SpecOfCASL2MemoJpn();

} // namespace orvanta
