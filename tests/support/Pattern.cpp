// The one place the tests build std::regex.

#include "support/Pattern.h"

#include <regex>

namespace orvanta::test {

// Defined here because the header only declares it, which keeps the regex type out of every file
// that includes Pattern.h.
struct Pattern::Compiled {
    std::regex re;
};

namespace {

// Copies the match, so the result doesn't depend on the searched text. A group that took no part
// gives "" with taken false: (a)|(b) on "b" gives groups "b", "", "b" and taken true, false, true.
Found FoundOf(const std::smatch &m) {
    Found f;
    for (std::size_t i = 0; i < m.size(); ++i) {
        f.groups.push_back(m[i].str());
        f.taken.push_back(m[i].matched);
    }
    f.position = static_cast<std::size_t>(m.position(0));
    return f;
}

} // namespace

Pattern::Pattern(const std::string &expression)
    : compiled_(std::make_unique<const Compiled>(Compiled{std::regex(expression)})) {}

// Must stay in this file: unique_ptr can't delete Compiled while it is incomplete.
Pattern::~Pattern() = default;

bool Pattern::Matches(const std::string &text) const {
    return std::regex_match(text, compiled_->re);
}

bool Pattern::Finds(const std::string &text) const {
    return std::regex_search(text, compiled_->re);
}

std::optional<Found> Pattern::First(const std::string &text) const {
    std::smatch m;
    if (!std::regex_search(text, m, compiled_->re))
        return std::nullopt;
    return FoundOf(m);
}

std::vector<Found> Pattern::All(const std::string &text) const {
    std::vector<Found> all;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), compiled_->re);
         it != std::sregex_iterator(); ++it)
        all.push_back(FoundOf(*it));
    return all;
}

// `with` is a format string: $1 and $& are expanded, and $$ gives a plain dollar sign.
std::string Pattern::Replace(const std::string &text, const std::string &with) const {
    return std::regex_replace(text, compiled_->re, with);
}

} // namespace orvanta::test
