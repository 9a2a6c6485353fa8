// One key, one command: across the window's short-cut table, its menus and its tool buttons no
// key is given to two commands. A menu item or a tool button that carries a command has the
// command's keys, so the item and the button of one command share them without a clash; a menu
// item without a command holds keys of its own and counts as a command of its own.

#include "WindowFixture.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace orvanta::test {
namespace {

/// A key as the tables write it ("Ctrl+Shift+L"), its modifiers in one order and in upper case,
/// so that "Shift+Ctrl+L" is the same key.
std::string KeyOf(const std::u16string &keys) {
    std::vector<std::string> parts;
    std::string part;
    for (const char c : U16ToUtf8(keys) + "+") {
        if (c == '+' && !part.empty()) {
            parts.push_back(part);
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
const TComponent *OwnerOf(const TComponent &c) {
    if (const auto *linked = dynamic_cast<const TCommandLinked *>(&c);
        linked != nullptr && linked->Action() != nullptr)
        return linked->Action();
    return &c;
}

/// The keys of a part as the window has them: a command's, or a menu item's without a command.
std::u16string KeysOf(const TComponent &c) {
    if (const auto *command = dynamic_cast<const TCommand *>(&c))
        return command->ShortCut();
    if (const auto *item = dynamic_cast<const TMenuItem *>(&c); item != nullptr && !item->Action())
        return item->ShortCut();
    return {};
}

/// The owner's name and the parts that carry it: "EditCut1 (CutMenuItem, CutToolButton)".
std::string Named(const TMForm &f, const TComponent &owner) {
    std::string carriers;
    for (const TComponent *c : f.Components()) {
        if (c != &owner && OwnerOf(*c) == &owner)
            carriers += (carriers.empty() ? " (" : ", ") + U16ToUtf8(c->Name());
    }
    return U16ToUtf8(owner.Name()) + (carriers.empty() ? "" : carriers + ")");
}

TEST_F(WindowTest, NoKeyIsGivenToTwoCommands) {
    TMForm &f = Open();
    std::map<std::string, const TComponent *> ownerOfKey;
    for (const TComponent *c : f.Components()) {
        const std::u16string keys = KeysOf(*c);
        if (keys.empty())
            continue;
        const auto [seen, first] = ownerOfKey.emplace(KeyOf(keys), c);
        EXPECT_TRUE(first || seen->second == c)
            << "the key " << U16ToUtf8(keys)
            << " is given to two commands: " << Named(f, *seen->second) << " and " << Named(f, *c);
    }
    // The walk sees the keys of commands, of items without a command and of the item and tool
    // button a command has.
    const struct {
        const char *key;
        const char *owner;
    } kSeen[] = {
        {"F4", "AssembleAction"},
        {"CTRL+O", "FileOpenMenuItem"},
        {"CTRL+P", "MryPrintMenuItem"},
        {"CTRL+X", "EditCut1"},
        {"CTRL+SHIFT+L", "ALineUpperCaseAction"},
    };
    for (const auto &s : kSeen) {
        SCOPED_TRACE(s.key);
        ASSERT_TRUE(ownerOfKey.contains(s.key));
        EXPECT_EQ(U16ToUtf8(ownerOfKey.at(s.key)->Name()), s.owner);
    }
}

} // namespace
} // namespace orvanta::test
