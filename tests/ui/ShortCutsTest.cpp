// One key, one command: across the window's short-cut table, its menus and its tool buttons no
// key is given to two commands. A menu item or a tool button that carries a command has the
// command's keys, so the item and the button of one command share them without a clash; a menu
// item without a command holds keys of its own and counts as a command of its own.

#include "HelpTables.h"
#include "WindowFixture.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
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

/// The captions of the shown menu items that carry `owner` (a command, or an item without one).
std::vector<std::string> MenuCaptionsOf(const TMForm &f, const TComponent &owner) {
    std::vector<std::string> captions;
    for (const TComponent *c : f.Components()) {
        const auto *item = dynamic_cast<const TMenuItem *>(c);
        if (item != nullptr && item->Visible() && !item->IsSeparator() && OwnerOf(*item) == &owner)
            captions.push_back(Quoted(U16ToUtf8(item->Caption())));
    }
    return captions;
}

// The short-cut table of the main window's page, in each language, names every key the window
// gives a command and no other (Esc, which stops a fast run or a printout, is read by those and
// is no command's key), and calls each command by the caption of the menu item that carries it.
TEST_F(WindowTest, TheHelpsShortcutTableNamesEveryKeyByItsMenuItem) {
    TMForm &f = Open();
    const std::set<std::string> kReadOutsideCommands = {"ESC"};
    for (const char *language : {"ja", "en"}) {
        SCOPED_TRACE(language);
        std::string(language) == "en" ? f.OnMenuItemENUClick() : f.OnMenuItemJPNClick();
        std::map<std::string, std::string> commandOfKey;
        const auto rows =
            TableRows(PartWithId(HelpPage(language, "main-window.html"), "keys", "</table>"));
        ASSERT_FALSE(rows.empty());
        for (const auto &row : rows) {
            ASSERT_EQ(row.size(), 2u);
            const std::vector<std::string> keys = Parts(row[0]);
            const std::vector<std::string> commands = Parts(row[1]);
            for (std::size_t i = 0; i < keys.size(); ++i)
                commandOfKey[KeyOf(Utf8ToU16(keys[i]))] =
                    commands.size() == keys.size() ? commands[i] : row[1];
        }
        std::set<std::string> wired;
        for (const TComponent *c : f.Components()) {
            const std::u16string keys = KeysOf(*c);
            if (keys.empty())
                continue;
            const std::string key = KeyOf(keys);
            wired.insert(key);
            SCOPED_TRACE(key);
            ASSERT_TRUE(commandOfKey.contains(key)) << "the help leaves out " << Named(f, *c);
            for (const std::string &caption : MenuCaptionsOf(f, *OwnerOf(*c))) {
                EXPECT_NE(commandOfKey.at(key).find(caption), std::string::npos)
                    << "\"" << commandOfKey.at(key) << "\" does not quote \"" << caption << "\"";
            }
        }
        for (const auto &[key, command] : commandOfKey) {
            EXPECT_TRUE(wired.contains(key) || kReadOutsideCommands.contains(key))
                << "the help names " << key << " (" << command << "), which no command has";
        }
    }
}

} // namespace
} // namespace orvanta::test
