#include "foundation/StrTool.h"

#include "platform/Text.h"

#include <algorithm>
#include <limits>

namespace orvanta {

// No locale is set here: the conversion is UTF-8 whatever the process locale, so number
// formatting elsewhere in the process is left alone.
constinit TStrTool StrTool;

int TStrTool::ScanMoziConst(std::u16string_view text) {
    // The text ends at its first zero, as the fixed rows of the line tables do.
    const std::size_t zero = text.find(u'\0');
    if (zero != std::u16string_view::npos)
        text = text.substr(0, zero);
    const auto last = std::min<std::size_t>(text.size(), std::numeric_limits<int>::max() - 2);
    const auto at = [&](std::size_t k) { return k < last ? text[k] : u'\0'; };

    std::size_t i = MoziConstStart < 0 ? 0 : static_cast<std::size_t>(MoziConstStart) + 1;
    while (i < last) {
        if (text[i] == u'\'') {
            if (at(i + 1) == u'\'') {
                i += 2;
                continue;
            }
            MoziConstEnd = static_cast<int>(i);
            MoziConstLen = MoziConstEnd - MoziConstStart;
            MoziConstClosed = true;
            return static_cast<int>(i + 1);
        }
        ++i;
    }
    MoziConstClosed = false;
    return static_cast<int>(i < last ? i : last);
}

namespace {

std::size_t TrimmedLength(std::u16string_view text) {
    std::size_t n = text.size();
    while (n > 0 && TStrTool::IsTabSpaceZenSpace(text[n - 1]))
        --n;
    return n;
}

int ToInt(std::size_t n) {
    return n > static_cast<std::size_t>(std::numeric_limits<int>::max())
               ? std::numeric_limits<int>::max()
               : static_cast<int>(n);
}

} // namespace

int TStrTool::TrimRight(std::u16string &text) {
    text.resize(TrimmedLength(text));
    return ToInt(text.size());
}

int TStrTool::TrimRight(std::span<char16_t> row) {
    std::size_t len = 0;
    while (len < row.size() && row[len] != u'\0')
        ++len;
    const std::size_t n = TrimmedLength(std::u16string_view(row.data(), len));
    if (n < row.size())
        row[n] = u'\0';
    return ToInt(n);
}

std::string TStrTool::WStrToStr(std::u16string_view w) {
    return U16ToUtf8(w);
}

} // namespace orvanta
