#pragma once
// The user interface's language as the language menu items set it. Texts that speak to the
// learner about the program itself (rather than about one checked line) follow this language,
// not the checker's own flag.

#include <string>

namespace orvanta {

class CToolVcl {
public:
    constexpr CToolVcl() = default;

    /// 0 Japanese, 1 English.
    [[nodiscard]] int GetLang() const { return lang_; }
    /// Stores 1 for any non-zero argument, else 0; called by the language menu items.
    void SetLang(int lang) { lang_ = lang != 0 ? 1 : 0; }

    static constexpr int kSlotKazu = 20;
    /// Text slot i (0 to 19): the recent-file menu keeps the full path of its item i there.
    /// Empty outside the slots.
    [[nodiscard]] const std::u16string &GetSlot(int i) const;
    /// Writes slot i; a number outside the slots writes nothing.
    void SetSlot(int i, const std::u16string &text);

private:
    int lang_ = 1; // English until the main window applies the chosen language
};

/// The single interface-language holder.
extern constinit CToolVcl ToolVcl;

} // namespace orvanta
