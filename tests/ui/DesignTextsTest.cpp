// The texts every pressable part of the window carries in each language: each menu item, tool
// button and command shows a hint of the language the window is in, or the hint texts list it
// among those without one; each tool button of the bar shows its label of that language. A part
// added without its texts fails here under its name.

#include "WindowFixture.h"

#include "platform/components/TComponentText.h"
#include "ui/TMFormCaptionTexts.h"
#include "ui/TMFormHintTexts.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace orvanta::test {
namespace {

const char *NameOf(Language lang) {
    return lang == Language::English ? "English" : "Japanese";
}

/// Every text the hint tables write in `lang`: the setter's own steps, and the texts it gives
/// back before them (the window's own Japanese hints, the English ones of the Japanese-only).
std::set<std::u16string_view> HintTextsOf(Language lang) {
    const bool english = lang == Language::English;
    std::set<std::u16string_view> texts;
    for (const hint_texts::HintStep &step :
         english ? hint_texts::EnglishHintSteps() : hint_texts::JapaneseHintSteps()) {
        if (!step.text.empty())
            texts.insert(step.text);
    }
    for (const hint_texts::DesignHint &hint :
         english ? hint_texts::EnglishOwnHints() : hint_texts::DesignHints()) {
        if (!hint.text.empty())
            texts.insert(hint.text);
    }
    return texts;
}

bool ListedWithoutHint(std::u16string_view name) {
    const auto listed = hint_texts::ComponentsWithoutHint();
    return std::ranges::find(listed, name) != listed.end();
}

bool Pressable(const TComponent &c) {
    return c.Kind() == TComponentKind::MenuItem || c.Kind() == TComponentKind::ToolButton ||
           c.Kind() == TComponentKind::Command;
}

class DesignTextsTest : public WindowTest {
protected:
    DesignTextsTest() { SetLocale(u"ja_JP.UTF-8"); }

    /// The window in `lang`: as it is made (Japanese), or switched to it from the other.
    static void ShowIn(TMForm &f, Language lang) {
        if (lang == Language::English)
            f.MenuItemENU.Click();
        else
            f.MenuItemJPN.Click();
    }

    static void ExpectHintsIn(const TMForm &f, Language lang) {
        const std::set<std::u16string_view> texts = HintTextsOf(lang);
        for (const TComponent *c : f.Components()) {
            if (!Pressable(*c))
                continue;
            const std::string name = U16ToUtf8(c->Name());
            const std::u16string &shown = ShownHint(*c);
            if (ListedWithoutHint(c->Name())) {
                EXPECT_FALSE(texts.contains(shown))
                    << name << " shows a " << NameOf(lang)
                    << " hint: take it off the list of those without one";
            } else {
                EXPECT_TRUE(texts.contains(shown))
                    << name << " shows no " << NameOf(lang) << " hint (it shows \""
                    << U16ToUtf8(shown)
                    << "\"): give it one in ui/TMFormHintTexts.cpp, or a row among those "
                       "without one there";
            }
        }
    }

    static void ExpectLabelsIn(const TMForm &f, Language lang) {
        for (const TComponent *c : f.Components()) {
            if (c->Kind() != TComponentKind::ToolButton)
                continue;
            const std::string name = U16ToUtf8(c->Name());
            std::vector<std::u16string_view> labels;
            for (const caption_texts::ToolButtonLabel &row : caption_texts::ToolButtonLabels()) {
                if (row.name == c->Name())
                    labels.push_back(row.text.Pick(lang));
            }
            ASSERT_EQ(labels.size(), 1u)
                << name << " needs one row in the labels' table of ui/TMFormCaptionTexts.cpp";
            EXPECT_FALSE(labels[0].empty()) << name << " has no " << NameOf(lang) << " label";
            EXPECT_EQ(CaptionOf(*c), labels[0]) << name;
        }
    }
};

TEST_F(DesignTextsTest, EveryMenuItemToolButtonAndCommandShowsAHintOfEachLanguageOrIsListed) {
    TMForm &f = Open();
    SCOPED_TRACE("as made");
    ExpectHintsIn(f, Language::Japanese);
    for (const Language lang : {Language::English, Language::Japanese}) {
        SCOPED_TRACE(NameOf(lang));
        ShowIn(f, lang);
        ExpectHintsIn(f, lang);
    }
}

TEST_F(DesignTextsTest, TheListWithoutHintsNamesPressablePartsOfTheWindowOnce) {
    const TMForm &f = Open();
    std::set<std::u16string_view> seen;
    for (const std::u16string_view row : hint_texts::ComponentsWithoutHint()) {
        const std::string name = U16ToUtf8(std::u16string(row));
        EXPECT_TRUE(seen.insert(row).second) << name << " is listed twice";
        const TComponent *c = f.FindComponent(row);
        ASSERT_NE(c, nullptr) << name << " is no component of the window";
        EXPECT_TRUE(Pressable(*c)) << name << " is no menu item, tool button or command";
    }
}

TEST_F(DesignTextsTest, EveryToolButtonShowsItsLabelInEachLanguage) {
    TMForm &f = Open();
    int buttons = 0;
    for (const TComponent *c : f.Components())
        buttons += c->Kind() == TComponentKind::ToolButton ? 1 : 0;
    // Each row of the labels' table names a tool button of the window: none is left over.
    EXPECT_EQ(caption_texts::ToolButtonLabels().size(), static_cast<std::size_t>(buttons));
    SCOPED_TRACE("as made");
    ExpectLabelsIn(f, Language::Japanese);
    for (const Language lang : {Language::English, Language::Japanese}) {
        SCOPED_TRACE(NameOf(lang));
        ShowIn(f, lang);
        ExpectLabelsIn(f, lang);
    }
}

// Orvanta runs on a Linux desktop: a hint that tells the learner how to end a frozen program
// names the desktop's own ways, in both languages.
TEST_F(DesignTextsTest, NoHintSendsTheLearnerToAWindowsTool) {
    const std::u16string_view windowsTools[] = {
        u"タスクマネージャ", u"タスクの終了", u"タスクバー",   u"Task Manager",
        u"taskbar",          u"End task",     u"Ctrl+Alt+Del", u"Ctrl+Shift+Esc",
    };
    for (const Language lang : {Language::Japanese, Language::English}) {
        for (const std::u16string_view text : HintTextsOf(lang)) {
            for (const std::u16string_view tool : windowsTools) {
                EXPECT_EQ(text.find(tool), std::u16string_view::npos)
                    << NameOf(lang) << " hint names " << U16ToUtf8(std::u16string(tool)) << ": "
                    << U16ToUtf8(std::u16string(text));
            }
        }
    }
    TMForm &f = Open();
    ShowIn(f, Language::Japanese);
    EXPECT_EQ(f.RunRiskyFastMenuItem.Hint(),
              U("最速で最後まで実行しますが、リスクがあります。注意：高速実行よりキイの入力を調べる"
                "回数は少ないですが、暴走や無限ループも「Esc」キイで強制終了できます。Orvanta が応"
                "答しなくなった場合は、デスクトップのシステムモニタか、端末の kill コマンドで終了さ"
                "せてください。"));
}

} // namespace
} // namespace orvanta::test
