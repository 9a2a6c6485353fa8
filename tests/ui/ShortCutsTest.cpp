// The key table checked on the wired window in both languages: every row of the key table is the
// key the window holds for what the row names, so a row that a command's key hides or that
// overwrites a command's key fails; no two items of one menu share an access key, but for the
// design's own pairs; and the help's table names every key by its menu item. A menu item or a tool
// button that carries a command has the command's keys; a menu item without a command holds keys
// of its own. That no key runs two commands, however each is spelt, is checked where the keys are
// read as the toolkit reads them (tests/qt/QtKeysTest.cpp).

#include "HelpTables.h"
#include "WindowFixture.h"

#include "support/WindowKeys.h"

#include "ui/TMFormDesign.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace orvanta::test {
namespace {

// The tables spell a key as a learner reads it; the window and its help name one key alike
// however each spells it, as the toolkit reads them (tests/qt/QtKeysTest.cpp holds the toolkit to
// the names read as one here).
TEST(KeyOf, ReadsTheSpellingsOfOneKeyAsOneKey) {
    struct Case {
        const char16_t *a, *b;
        bool same;
    };
    const Case kCases[] = {
        {u"Delete", u"Del", true},
        {u"Ctrl+Delete", u"ctrl+del", true},
        {u"Escape", u"Esc", true},
        {u"Insert", u"Ins", true},
        {u"Shift+Ctrl+L", u"Ctrl+Shift+L", true},
        {u"Ctrl+Del", u"Del", false},
        {u"Del", u"D", false},
        {u"F3", u"Ctrl+F3", false},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(U16ToUtf8(c.a) + " / " + U16ToUtf8(c.b));
        EXPECT_EQ(KeyOf(c.a) == KeyOf(c.b), c.same) << KeyOf(c.a) << " / " << KeyOf(c.b);
    }
}

/// A row of the key table as written: "{FileNewMenuItem, F9}".
std::string RowText(const DesignShortCut &row) {
    return "{" + U16ToUtf8(std::u16string(row.name)) + ", " + U16ToUtf8(std::u16string(row.keys)) +
           "}";
}

// The table is read before the menu items are linked to their commands: a row that names an item
// which carries a command either gives the command its key in place of the command's own row, or
// stays on the item, hidden by the command's key that the item shows and runs.
TEST_F(WindowTest, EachRowOfTheKeyTableIsTheKeyTheWindowHoldsForWhatItNames) {
    TMForm &f = Open();
    std::map<std::string, const TComponent *> runsOfKey;
    for (const Press &press : KeysOfTheWindow(f))
        runsOfKey.emplace(KeyOf(press.keys), press.runs);
    for (const DesignShortCut &row : DesignShortCuts()) {
        SCOPED_TRACE(RowText(row));
        const TComponent *named = f.FindComponent(row.name);
        ASSERT_NE(named, nullptr) << "the row names no command or menu item";
        const TComponent *runner = OwnerOf(*named);
        const std::string given = KeyOf(std::u16string(row.keys));
        const std::string held = KeyOf(KeysOf(*runner));
        if (runner != named && held == given) {
            std::string ownRow;
            for (const DesignShortCut &other : DesignShortCuts()) {
                if (other.name == runner->Name())
                    ownRow = ", in place of its own row " + RowText(other);
            }
            ADD_FAILURE() << "the row " << RowText(row) << " gives its key to "
                          << U16ToUtf8(runner->Name()) << ", which "
                          << U16ToUtf8(std::u16string(row.name)) << " carries" << ownRow
                          << ": the row belongs to the command";
        } else if (runner != named) {
            const auto pressed = runsOfKey.find(given);
            ADD_FAILURE() << "the row " << RowText(row)
                          << " does nothing: " << U16ToUtf8(std::u16string(row.name)) << " carries "
                          << Named(f, *runner) << ", whose key " << (held.empty() ? "(none)" : held)
                          << " hides the row's; " << given << " runs "
                          << (pressed == runsOfKey.end() ? "nothing" : Named(f, *pressed->second));
        } else if (held != given) {
            std::string by;
            for (const DesignShortCut &other : DesignShortCuts()) {
                const TComponent *c = f.FindComponent(other.name);
                if (&other != &row && c != nullptr && OwnerOf(*c) == runner &&
                    KeyOf(std::u16string(other.keys)) == held)
                    by = " by the row " + RowText(other);
            }
            ADD_FAILURE() << "the row " << RowText(row) << " is overwritten" << by << ": "
                          << Named(f, *runner) << " holds " << (held.empty() ? "no key" : held);
        }
        if (runner != named || held != given)
            continue;
        // The key is the command's: pressed, it runs the command.
        const auto pressed = runsOfKey.find(given);
        ASSERT_NE(pressed, runsOfKey.end()) << "no key of the window is " << given;
        EXPECT_TRUE(pressed->second == runner)
            << given << " runs " << Named(f, *pressed->second) << ", not " << Named(f, *runner);
    }
}

/// Where an item of a menu sits: "RunMainMenuItem: R (RunAutoStepMenuItem, RunRiskyFastMenuItem)".
std::string SharedKey(const TComponent &menu, const std::string &key, const TMenuItem &first,
                      const TMenuItem &second) {
    return U16ToUtf8(menu.Name()) + ": " + key + " (" + U16ToUtf8(first.Name()) + ", " +
           U16ToUtf8(second.Name()) + ")";
}

/// The access keys two shown items of one menu share, one text each.
void CollectSharedKeys(const TComponent &menu, const std::vector<TMenuItem *> &items,
                       std::set<std::string> &shared) {
    std::map<std::string, const TMenuItem *> itemOfKey;
    for (const TMenuItem *item : items) {
        if (!item->Items.empty())
            CollectSharedKeys(*item, item->Items, shared);
        const std::string key = AccessKeyOf(ShownCaption(*item));
        if (!item->Visible() || item->IsSeparator() || key.empty())
            continue;
        if (const auto [seen, first] = itemOfKey.emplace(key, item); !first)
            shared.insert(SharedKey(menu, key, *seen->second, *item));
    }
}

// In an open menu the letter alone chooses an item; two items with one letter make it move
// between them and run neither.
TEST_F(WindowTest, NoTwoItemsOfOneMenuShareAnAccessKeyButTheDesignsOwnPairs) {
    // The pairs the design's captions give, kept as the captions are.
    const std::set<std::string> kDesignsPairs = {
        "EditMenuItem: U (UndoMenuItem, AllLinesUpperCaseMenuItem)",
        "RunMainMenuItem: R (RunAutoStepMenuItem, RunRiskyFastMenuItem)",
        "ToolMenuItem: T (ClockCtrlBoxMenuItem, TimeAnalystMenuItem)",
        "HelpMenuItem: H (MenuItemHelpGenereal, MenuItemHelpJPN)",
    };
    // Every item the settings can show is shown.
    for (const char16_t *key : {u"MemoRichEdit", u"TimeAnalyst", u"MenuItemJPN", u"MenuItemENU",
                                u"ReWriteMryValMenuItem", u"ReWriteRegValMenuItem"})
        store.WriteString(u"MenuItem", key, u"1");
    TMForm &f = Open();
    ASSERT_TRUE(f.TimeAnalystMenuItem.Visible());
    std::set<std::string> seenPairs;
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Japanese");
        english ? f.OnMenuItemENUClick() : f.OnMenuItemJPNClick();
        std::set<std::string> shared;
        for (const TMenuItem *menu : f.MainMenu)
            CollectSharedKeys(*menu, menu->Items, shared);
        for (const TComponent *c : f.Components()) {
            if (const auto *popup = dynamic_cast<const TPopupMenu *>(c);
                popup != nullptr && popup->AutoHotkeys)
                CollectSharedKeys(*popup, popup->Items, shared);
        }
        for (const std::string &pair : shared) {
            EXPECT_TRUE(kDesignsPairs.contains(pair)) << "two items share an access key: " << pair;
            seenPairs.insert(pair);
        }
    }
    // A pair the captions no longer make leaves the list.
    for (const std::string &pair : kDesignsPairs)
        EXPECT_TRUE(seenPairs.contains(pair)) << "no longer shared: " << pair;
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
// gives a command and no other (Esc, which stops a fast run or a printout, is read by those, and
// the editor's own Undo and Redo keys are the editor's: none is a command's key), and calls each
// command by the caption of the menu item that carries it.
TEST_F(WindowTest, TheHelpsShortcutTableNamesEveryKeyByItsMenuItem) {
    TMForm &f = Open();
    const std::set<std::string> kReadOutsideCommands = {"ESC", "CTRL+Z", "CTRL+SHIFT+Z"};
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
