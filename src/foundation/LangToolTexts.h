#pragma once
// The template program and its typing tips in both languages.

#include <string>
#include <vector>

namespace orvanta {

[[nodiscard]] const std::vector<std::u16string> &NewFileTemplateLines();
[[nodiscard]] const std::vector<std::u16string> &NewFileTipsEng();
[[nodiscard]] const std::vector<std::u16string> &NewFileTipsJpn();

} // namespace orvanta
