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

/// A caption as a tooltip names it: without its accelerator ("(&L)", "&"), its "..." and the
/// blanks around them.
std::u16string Named(std::u16string caption) {
    for (const std::u16string_view mark : {u"...", u"(&"}) {
        for (std::size_t at = caption.find(mark); at != std::u16string::npos;
             at = caption.find(mark, at)) {
            const std::size_t end = mark == u"(&" ? caption.find(u')', at) + 1 : at + mark.size();
            caption.erase(at, end - at);
        }
    }
    std::erase(caption, u'&');
    while (!caption.empty() && caption.back() == u' ')
        caption.pop_back();
    return caption;
}

// A tool button's tooltip, and the hint of the command behind it, begin with the name the learner
// finds the command by: the caption of its menu item, or the button's own label. A key may
// follow in brackets ("Stop (F9)"), and so may a gloss of a Japanese caption.
TEST_F(DesignTextsTest, ATooltipNamesItsCommandAsTheMenuOrTheButtonDoes) {
    const struct {
        const char *shows;
        const char *namedBy;
    } kCases[] = {
        {"GoToLineToolButton", "GoToLineMenuItem"},
        {"GotoLineAction", "GoToLineMenuItem"},
        {"MoveToMryAdrToolButton", "MoveToMryAdrMenuItem"},
        {"MoveToMryAdrAction", "MoveToMryAdrMenuItem"},
        {"MoveToMryValToolButton", "MoveToMryValMenuItem"},
        {"MoveToMryValAction", "MoveToMryValMenuItem"},
        {"FileInFilesToolButton", "FindAFileInFilesMenuItem"},
        {"SearchFindAFileInFilesAction", "FindAFileInFilesMenuItem"},
        {"FileNewTemplateToolButton", "FileNewTemplateMenuItem"},
        {"MryPrintDlg1", "MrySelectPrintMEenuItem"},
        {"FileSaveAs1", "FileSaveAsMenuItem"},
        // The stop button's own label: the command's hint names 「強制終了」, the label of the
        // button beside it, which stops a fast run.
        {"KExitToolButton", "KExitToolButton"},
    };
    TMForm &f = Open();
    for (const Language lang : {Language::Japanese, Language::English, Language::Japanese}) {
        ShowIn(f, lang);
        for (const auto &c : kCases) {
            SCOPED_TRACE(std::string(NameOf(lang)) + " " + c.shows);
            const TComponent *shows = f.FindComponent(U(c.shows));
            const TComponent *namedBy = f.FindComponent(U(c.namedBy));
            ASSERT_NE(shows, nullptr);
            ASSERT_NE(namedBy, nullptr);
            const std::u16string &hint = ShownHint(*shows);
            const std::u16string title = hint.substr(0, hint.find(u'|'));
            const std::u16string name = Named(CaptionOf(*namedBy));
            ASSERT_FALSE(name.empty());
            EXPECT_TRUE(title == name || title.starts_with(name + u" ("))
                << "the tooltip \"" << U16ToUtf8(title) << "\" is not \"" << U16ToUtf8(name)
                << "\"";
        }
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
              U("最速で最後まで実行します。キイ入力を調べる回数を高速実行より減らしているぶん速く"
                "、暴走や無限ループも「Esc」キイで強制終了できます。それでも Orvanta が応答しなく"
                "なったときは、デスクトップのシステムモニタか、端末の kill コマンドで終了させてくだ"
                "さい。"));
}

} // namespace
} // namespace orvanta::test
