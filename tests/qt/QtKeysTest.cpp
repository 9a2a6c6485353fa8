// One key, one command, whatever its spelling: every key a learner can press in the window (the
// keys of the commands and of the menu items without one, Alt with the access key of a menu of the
// menu bar or of a tool button) runs one command, in both languages. The keys are compared as the
// toolkit reads them, so "Delete" and "Del", or "Shift+Ctrl+L" and "Ctrl+Shift+L", are one key.

#include "QtWindowFixture.h"

#include "platform/qt/QtConvert.h"
#include "support/TestSupport.h"
#include "support/WindowKeys.h"

#include <QKeySequence>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace orvanta {
namespace {

/// A key as the window's commands take it from their text, in the toolkit's portable spelling;
/// empty where the toolkit reads no key in the text.
std::string KeyOfTheToolkit(const std::u16string &keys) {
    return QKeySequence::fromString(ShortCutText(keys), QKeySequence::PortableText)
        .toString(QKeySequence::PortableText)
        .toStdString();
}

// The headless tests read a key of two names by one (test::KeyOf); each pair is one key here too.
TEST(QtKeys, TheNamesTheHeadlessTestsReadAsOneKeyAreOneKeyToTheToolkit) {
    for (const test::KeySpelling &s : test::kOneKeyTwoNames) {
        SCOPED_TRACE(std::string(s.also) + " / " + s.as);
        const std::string also = KeyOfTheToolkit(Utf8ToU16(s.also));
        EXPECT_FALSE(also.empty());
        EXPECT_EQ(also, KeyOfTheToolkit(Utf8ToU16(s.as)));
    }
}

TEST(QtKeys, NoKeyIsGivenToTwoCommands) {
    (void)test::WithWindow([](TMForm &f, QtMainWindow &) {
        for (const bool english : {false, true}) {
            SCOPED_TRACE(english ? "English" : "Japanese");
            english ? f.OnMenuItemENUClick() : f.OnMenuItemJPNClick();
            std::map<std::string, const TComponent *> ownerOfKey;
            for (const test::Press &press : test::KeysOfTheWindow(f)) {
                const std::string key = KeyOfTheToolkit(press.keys);
                EXPECT_FALSE(key.empty()) << "no key can be read in \"" << U16ToUtf8(press.keys)
                                          << "\" of " << test::Named(f, *press.runs);
                const auto [seen, first] = ownerOfKey.emplace(key, press.runs);
                EXPECT_TRUE(first || seen->second == press.runs)
                    << "the key " << key
                    << " is given to two commands: " << test::Named(f, *seen->second) << " and "
                    << test::Named(f, *press.runs);
            }
            // The walk sees the keys of commands, of items without a command, of the item and tool
            // button a command has, and the access keys of the menu bar.
            const struct {
                const char *key;
                const char *owner;
            } kSeen[] = {
                {"F4", "AssembleAction"},
                {"CTRL+O", "FileOpenMenuItem"},
                {"CTRL+P", "MryPrintMenuItem"},
                {"CTRL+X", "EditCut1"},
                {"CTRL+SHIFT+L", "ALineUpperCaseAction"},
                {"ALT+F", "FileMenuItem"},
                {"ALT+H", "HelpMenuItem"},
            };
            for (const auto &s : kSeen) {
                SCOPED_TRACE(s.key);
                const std::string key = KeyOfTheToolkit(Utf8ToU16(s.key));
                ASSERT_TRUE(ownerOfKey.contains(key));
                EXPECT_EQ(U16ToUtf8(ownerOfKey.at(key)->Name()), s.owner);
            }
        }
    });
}

} // namespace
} // namespace orvanta
