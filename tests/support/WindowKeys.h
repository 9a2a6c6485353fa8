#pragma once
// The keys a learner can press in the wired main window and what each runs, read from the window's
// models: the keys of the commands and of the menu items without one, and Alt with the access key
// of a menu of the menu bar or of a tool button. Read by the headless checks of the key table and
// by the Qt check that no key runs two commands.

#include "platform/Text.h"
#include "platform/components/TCommand.h"
#include "platform/components/TCommandLinked.h"
#include "ui/TMForm.h"
#include "ui/TMFormDesign.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace orvanta::test {

/// The keys the toolkit reads by two names, each with the name the tables' keys are read by.
struct KeySpelling {
    const char *also; ///< in upper case
    const char *as;
};
inline constexpr KeySpelling kOneKeyTwoNames[] = {
    {"DELETE", "DEL"},
    {"ESCAPE", "ESC"},
    {"INSERT", "INS"},
};

/// A key's name in upper case, one name for a key the toolkit reads by two.
inline std::string KeyNameOf(std::string upper) {
    for (const KeySpelling &s : kOneKeyTwoNames) {
        if (upper == s.also)
            return s.as;
    }
    return upper;
}

/// A key as the tables write it ("Ctrl+Shift+L"), its modifiers in one order and in upper case,
/// so that "Shift+Ctrl+L" is the same key, and a key of two names by one, so that "Delete" is
/// "Del".
inline std::string KeyOf(const std::u16string &keys) {
    std::vector<std::string> parts;
    std::string part;
    for (const char c : U16ToUtf8(keys) + "+") {
        if (c == '+' && !part.empty()) {
            parts.push_back(KeyNameOf(part));
            part.clear();
        } else {
            part += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    std::sort(parts.begin(), parts.empty() ? parts.end() : parts.end() - 1);
    std::string key;
    for (const std::string &p : parts)
        key += (key.empty() ? "" : "+") + p;
    return key;
}

/// What runs when a key is pressed: a command, or a menu item that carries none.
inline const TComponent *OwnerOf(const TComponent &c) {
    if (const auto *linked = dynamic_cast<const TCommandLinked *>(&c);
        linked != nullptr && linked->Action() != nullptr)
        return linked->Action();
    return &c;
}

/// The keys of a part as the window has them: a command's, or a menu item's without a command.
inline std::u16string KeysOf(const TComponent &c) {
    if (const auto *command = dynamic_cast<const TCommand *>(&c))
        return command->ShortCut();
    if (const auto *item = dynamic_cast<const TMenuItem *>(&c); item != nullptr && !item->Action())
        return item->ShortCut();
    return {};
}

/// The owner's name and the parts that carry it: "EditCut1 (CutMenuItem, CutToolButton)".
inline std::string Named(const TMForm &f, const TComponent &owner) {
    std::string carriers;
    for (const TComponent *c : f.Components()) {
        if (c != &owner && OwnerOf(*c) == &owner)
            carriers += (carriers.empty() ? " (" : ", ") + U16ToUtf8(c->Name());
    }
    if (const auto *menu = dynamic_cast<const TMenuItem *>(&owner);
        menu != nullptr && !menu->Items.empty())
        return U16ToUtf8(owner.Name()) + " (a menu)";
    return U16ToUtf8(owner.Name()) + (carriers.empty() ? "" : carriers + ")");
}

/// The caption a menu item shows: its own, else its command's.
inline const std::u16string &ShownCaption(const TMenuItem &item) {
    return item.Caption().empty() && item.Action() != nullptr ? item.Action()->Caption()
                                                              : item.Caption();
}

/// The access key of a caption ("File (&F)" gives "F"), in upper case; empty without one ("&&" is
/// an ampersand shown).
inline std::string AccessKeyOf(const std::u16string &caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return KeyOf(caption.substr(i + 1, 1));
    }
    return {};
}

/// A key a learner can press in the main window, as the window spells it, and what it runs.
struct Press {
    std::u16string keys;
    const TComponent *runs;
};

/// Every key of the wired window: the keys of the commands and of the menu items without one,
/// and Alt with the access key of a shown menu of the menu bar (it opens the menu) or of a shown
/// tool button (it presses the button, so it runs the button's command).
inline std::vector<Press> KeysOfTheWindow(const TMForm &f) {
    std::vector<Press> keys;
    for (const TComponent *c : f.Components()) {
        if (const std::u16string k = KeysOf(*c); !k.empty())
            keys.push_back({k, c});
    }
    for (const TMenuItem *menu : f.MainMenu) {
        if (const std::string a = AccessKeyOf(ShownCaption(*menu)); menu->Visible() && !a.empty())
            keys.push_back({u"Alt+" + Utf8ToU16(a), menu});
    }
    for (const DesignToolButton &place : DesignToolButtons()) {
        if (place.button == nullptr)
            continue;
        const TToolButton &button = f.*place.button;
        if (const std::string a = AccessKeyOf(button.Caption()); button.Visible() && !a.empty())
            keys.push_back({u"Alt+" + Utf8ToU16(a), OwnerOf(button)});
    }
    return keys;
}

} // namespace orvanta::test
