#pragma once
// The words a macro line expands to, which both the address count of a program and its
// loading must agree on.

#include <string_view>

namespace orvanta {

/// Words a macro line expands to (IN and OUT 12, RPUSH 14, RPOP 7); 0 for any other op code.
[[nodiscard]] inline int MacroWordKazu(std::u16string_view op) {
    if (op == u"IN" || op == u"OUT")
        return 12;
    if (op == u"RPUSH")
        return 14;
    if (op == u"RPOP")
        return 7;
    return 0;
}

} // namespace orvanta
