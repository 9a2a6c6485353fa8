#pragma once
// The batch tests' one way to build a long text, such as an input line over what IN keeps.

#include <cstddef>
#include <string>
#include <string_view>

namespace orvanta::test {

/// `part` `n` times.
[[nodiscard]] inline std::string Repeat(std::string_view part, std::size_t n) {
    std::string all;
    all.reserve(part.size() * n);
    for (std::size_t i = 0; i < n; ++i)
        all += part;
    return all;
}

} // namespace orvanta::test
