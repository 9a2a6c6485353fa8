#pragma once
// The main window's hints in both languages: the fixed order in which each language's setter
// writes them, the hints the window is made with where no Japanese setter writes them, the
// English ones of the hints only the Japanese setter writes, and the components that show none.

#include <span>
#include <string_view>

namespace orvanta::hint_texts {

/// One assignment of a hint setter: the component takes `text`, or, when `copyOf` names a
/// component, the hint that component shows at that moment.
struct HintStep {
    std::u16string_view name;
    std::u16string_view text;
    std::u16string_view copyOf;
};

/// A hint the window is made with.
struct DesignHint {
    std::u16string_view name;
    std::u16string_view text; ///< empty: a tool button follows its command
};

/// The English setter's assignments, in order.
[[nodiscard]] std::span<const HintStep> EnglishHintSteps();
/// The Japanese setter's assignments, in order.
[[nodiscard]] std::span<const HintStep> JapaneseHintSteps();
/// The hints the window is made with for the components only the English setter writes; a switch
/// back to Japanese writes them again.
[[nodiscard]] std::span<const DesignHint> DesignHints();
/// The English texts of the components only the Japanese setter writes; a switch to English
/// writes them first, so that no Japanese hint is left where the window has an English one.
[[nodiscard]] std::span<const DesignHint> EnglishOwnHints();

/// The menu items, tool buttons and commands that show no hint in either language, each once;
/// every other one shows a hint of each language the window writes.
[[nodiscard]] std::span<const std::u16string_view> ComponentsWithoutHint();

} // namespace orvanta::hint_texts
