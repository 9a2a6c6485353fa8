// The main window's page tells the window as it is, in both languages: its tool-bar table names
// every button by the label the window shows and its command by the menu's caption, and its word
// on copying names the grids that have a copy menu, quoting that menu's item. So does the
// roll-back page's row of the power, for the roll-back started with the power off.

#include "HelpTables.h"
#include "WindowFixture.h"

#include "platform/components/TComponentText.h"
#include "platform/components/TPopupMenu.h"
#include "ui/TMFormDesign.h"

#include <map>
#include <string>

namespace orvanta::test {
namespace {

void ShowIn(TMForm &f, const std::string &language) {
    language == "en" ? f.OnMenuItemENUClick() : f.OnMenuItemJPNClick();
}

// Each button's row reads, in its first cell, the label the button shows and, in the second,
// the caption of the menu item that carries the same command, where one does.
TEST_F(WindowTest, TheHelpsToolBarTableNamesEachButtonByItsLabelAndItsCommandByTheMenu) {
    TMForm &f = Open();
    for (const char *language : {"ja", "en"}) {
        SCOPED_TRACE(language);
        ShowIn(f, language);
        std::map<std::string, std::string> commandOfLabel;
        const auto rows =
            TableRows(PartWithId(HelpPage(language, "main-window.html"), "toolbar", "</table>"));
        ASSERT_FALSE(rows.empty());
        for (const auto &row : rows) {
            ASSERT_EQ(row.size(), 2u);
            const std::vector<std::string> labels = Parts(row[0]);
            const std::vector<std::string> commands = Parts(row[1]);
            ASSERT_EQ(labels.size(), commands.size()) << row[0] << " | " << row[1];
            for (std::size_t i = 0; i < labels.size(); ++i)
                commandOfLabel[labels[i]] = commands[i];
        }
        int buttons = 0;
        for (const DesignToolButton &d : DesignToolButtons()) {
            if (d.button == nullptr)
                continue;
            ++buttons;
            const TToolButton &button = f.*d.button;
            const std::string label = U16ToUtf8(button.Caption());
            SCOPED_TRACE(U16ToUtf8(button.Name()) + " \"" + label + "\"");
            ASSERT_TRUE(commandOfLabel.contains(label));
            if (button.Action() == nullptr)
                continue;
            for (const TComponent *c : f.Components()) {
                const auto *item = dynamic_cast<const TMenuItem *>(c);
                if (item == nullptr || !item->Visible() || item->Action() != button.Action())
                    continue;
                const std::string caption = Quoted(U16ToUtf8(item->Caption()));
                EXPECT_NE(commandOfLabel.at(label).find(caption), std::string::npos)
                    << "\"" << commandOfLabel.at(label) << "\" does not quote \"" << caption
                    << "\"";
            }
        }
        EXPECT_EQ(static_cast<std::size_t>(buttons), commandOfLabel.size());
    }
}

/// A grid of the window and the words each page calls it by.
struct GridWords {
    const char16_t *grid;
    const char *en;
    const char *ja;
};
const GridWords kGrids[] = {
    {u"MsgStrGrid", "message area", "メッセージ欄"},
    {u"MsgErrorStrGrid", "list of errors", "エラーの一覧"},
    {u"RegAStrGrid", "register", "レジスタ"},
    {u"MryStrGrid", "memory", "メモリ"},
    {u"StackStrGrid", "stack", "スタック"},
};

bool HasCopyMenu(std::u16string_view grid) {
    for (const DesignGridPopup &d : DesignGridPopups()) {
        if (d.grid == grid)
            return true;
    }
    return false;
}

// The copy paragraph names, before its menu, exactly the grids the window gives a copy menu, and
// after it the grids without one; it quotes the menu's item as a right-click shows it.
TEST_F(WindowTest, TheHelpsCopyParagraphNamesTheGridsThatHaveACopyMenuAndItsItem) {
    TMForm &f = Open();
    for (const char *language : {"ja", "en"}) {
        SCOPED_TRACE(language);
        ShowIn(f, language);
        const bool en = std::string(language) == "en";
        const std::string copy =
            Shown(PartWithId(HelpPage(language, "main-window.html"), "copy", "</p>"));
        const std::size_t menuAt = copy.find(en ? "right-click menu" : "右クリックメニュー");
        ASSERT_NE(menuAt, std::string::npos) << copy;
        const std::size_t endOfFirst = copy.find(en ? ".\n" : "。\n", menuAt);
        ASSERT_NE(endOfFirst, std::string::npos) << copy;
        const std::string withMenu = copy.substr(0, menuAt);
        const std::string without = copy.substr(endOfFirst);
        for (const GridWords &g : kGrids) {
            const std::string words = en ? g.en : g.ja;
            SCOPED_TRACE(words);
            const bool has = HasCopyMenu(g.grid);
            EXPECT_EQ(withMenu.find(words) != std::string::npos, has);
            EXPECT_EQ(without.find(words) != std::string::npos, !has);
        }
        for (const DesignGridPopup &d : DesignGridPopups()) {
            auto *grid = dynamic_cast<TStringGrid *>(f.FindComponent(d.grid));
            auto *popup = dynamic_cast<TPopupMenu *>(f.FindComponent(d.popup));
            ASSERT_TRUE(grid != nullptr && popup != nullptr && !popup->Items.empty());
            if (grid->OnMouseDown)
                grid->OnMouseDown(TGridMouse{TMouseButton::mbRight, ssNone, 0, 0, 0, 1});
            const std::string item = Quoted(U16ToUtf8(popup->Items.front()->Caption()));
            EXPECT_NE(copy.find(item), std::string::npos) << item;
        }
    }
}

// With the roll-back's power off, starting it in the auto-step run pauses the run and a box sends
// the learner to "Time Machine Settings"; the help's row of the power says both, and that the
// setting is the Tool menu's item of the roll-back settings, under its caption.
TEST_F(WindowTest, RollBackWithThePowerOffPausesTheRunAndTheHelpSaysWhereToSwitchItOn) {
    struct Case {
        Language lang;
        const char *folder;
        const char *pauses;
        const char *settings; ///< as the box quotes them
    };
    const Case kCases[] = {
        {Language::English, "en", "pauses the run", "Time Machine Settings"},
        {Language::Japanese, "ja", "一時停止", "Time Machine の設定"},
    };
    TMForm &f = Open();
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.folder);
        c.lang == Language::English ? f.OnMenuItemENUClick() : f.OnMenuItemJPNClick();
        Type(CountDown());
        MainForm.SetRBonFlag(0);
        ASSERT_TRUE(f.RunAutoStepAction.Execute());
        ASSERT_EQ(f.GetFormRunMode(), 3);
        Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
        f.RollBackToolButton.Click();
        const auto calls = Boxes().TakeCalls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_NE(calls[0].text.find(U(c.settings)), std::u16string::npos);
        EXPECT_EQ(f.GetFormRunMode(), 2);
        EXPECT_FALSE(TMCtrlBoxForm.Visible());
        ASSERT_TRUE(f.KExitAction.Execute());

        std::string item = U16ToUtf8(CaptionOf(f.MenuItemOf(u"ClockCtrlBoxSetteiMenuItem")));
        item = item.substr(0, item.find('('));
        while (item.ends_with(' '))
            item.pop_back();
        const std::string settingsPart =
            PartWithId(HelpPage(c.folder, "time-machine.html"), "settings", "</table>");
        const std::vector<std::vector<std::string>> rows = TableRows(settingsPart);
        ASSERT_FALSE(rows.empty());
        const std::string &power = rows[0].back();
        for (const std::string &said : {std::string(c.pauses), std::string(c.settings), item})
            EXPECT_NE(power.find(said), std::string::npos) << said << " in: " << power;
    }
}

} // namespace
} // namespace orvanta::test
