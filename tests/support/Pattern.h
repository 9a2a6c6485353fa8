#pragma once
// A regular expression (ECMAScript syntax) for the tests that read texts: the help pages, the
// manuals and the batch driver's lines. The matching is built once, in Pattern.cpp: every file
// that used <regex> itself took about 8 s more to build with the sanitizers.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvanta::test {

/// One match: the texts of its groups (0 the whole match) and where it starts in the text.
struct Found {
    std::vector<std::string> groups;
    /// Whether each group took part in the match (one side of an alternation may not).
    std::vector<bool> taken;
    std::size_t position = 0;
    [[nodiscard]] const std::string &operator[](std::size_t group) const {
        return groups.at(group);
    }
};

class Pattern {
public:
    explicit Pattern(const std::string &expression);
    ~Pattern();
    Pattern(const Pattern &) = delete;
    Pattern &operator=(const Pattern &) = delete;

    /// Whether the whole text matches.
    [[nodiscard]] bool Matches(const std::string &text) const;
    /// Whether a part of the text matches.
    [[nodiscard]] bool Finds(const std::string &text) const;
    /// The first match in the text; none when nothing matches.
    [[nodiscard]] std::optional<Found> First(const std::string &text) const;
    /// Every match in the text, in order, none overlapping.
    [[nodiscard]] std::vector<Found> All(const std::string &text) const;
    /// The text with every match replaced by `with`.
    [[nodiscard]] std::string Replace(const std::string &text, const std::string &with) const;

private:
    struct Compiled;
    std::unique_ptr<const Compiled> compiled_;
};

} // namespace orvanta::test
