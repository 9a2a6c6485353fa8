// What a learner can press in the window and the fast run's gate in front of it: the design's
// tables register every menu item and tool button once under its name, and while a fast run lets
// the window handle its messages only the halt button and the exit item pass, also for a command
// that no table names.

#include "WindowFixture.h"

#include "Comet2/comet2.h"

#include "ui/TMFormCaptionTexts.h"
#include "ui/TMFormDesign.h"

#include <algorithm>
#include <map>
#include <set>

namespace orvanta::test {
namespace {

void CollectMenu(TMenuItem &item, std::vector<TComponent *> &out) {
    out.push_back(&item);
    for (TMenuItem *child : item.Items)
        CollectMenu(*child, out);
}

/// Everything of the window a learner can press: the main menu's items, the pop-up and drop-down
/// items, the buttons, the commands behind them and behind the keys, the tool bar's buttons.
std::vector<TComponent *> Pressables(TMForm &f) {
    std::vector<TComponent *> out;
    for (TMenuItem *root : f.MainMenu)
        CollectMenu(*root, out);
    for (TComponent *c : f.Components()) {
        if (c->Kind() == TComponentKind::PopupMenu) {
            for (TMenuItem *item : static_cast<TPopupMenu &>(*c).Items)
                out.push_back(item);
        } else if (c->Kind() == TComponentKind::Button || c->Kind() == TComponentKind::Command) {
            out.push_back(c);
        }
    }
    for (const DesignToolButton &d : DesignToolButtons()) {
        if (d.button != nullptr)
            out.push_back(&(f.*d.button));
    }
    return out;
}

TEST_F(WindowTest, EveryMenuItemToolButtonAndCommandIsRegisteredOnceUnderItsName) {
    TMForm &f = Open();
    std::set<std::u16string> names;
    for (const TComponent *c : f.Components())
        EXPECT_TRUE(names.insert(c->Name()).second) << U16ToUtf8(c->Name()) << " twice";
    std::set<const TComponent *> pressable;
    for (TComponent *c : Pressables(f)) {
        pressable.insert(c);
        EXPECT_EQ(f.FindComponent(c->Name()), c) << U16ToUtf8(c->Name());
        if (const auto *linked = dynamic_cast<const TCommandLinked *>(c);
            linked != nullptr && linked->Action() != nullptr) {
            EXPECT_EQ(f.FindComponent(linked->Action()->Name()), linked->Action())
                << U16ToUtf8(c->Name());
        }
    }
    // No menu item or tool button is registered that the menus and the tool bar do not show.
    for (const TComponent *c : f.Components()) {
        if (c->Kind() == TComponentKind::MenuItem || c->Kind() == TComponentKind::ToolButton) {
            EXPECT_TRUE(pressable.contains(c)) << U16ToUtf8(c->Name()) << " shown nowhere";
        }
    }
}

/// What a press of `c` runs is missing: the command it is or carries has no handler, or it carries
/// none and has no click handler of its own. A menu that opens others and a separator run nothing
/// of their own.
bool HandlerMissing(const TComponent &c) {
    if (c.Kind() == TComponentKind::Command)
        return !static_cast<const TCommand &>(c).OnExecute;
    if (const auto *item = dynamic_cast<const TMenuItem *>(&c);
        item != nullptr && (!item->Items.empty() || item->Caption() == u"-"))
        return false;
    const auto *linked = dynamic_cast<const TCommandLinked *>(&c);
    if (linked == nullptr)
        return false;
    return linked->Action() != nullptr ? !linked->Action()->OnExecute : !linked->OnClick;
}

// The window's commands that run nothing on purpose, each with the reason no learner reaches it.
// clang-format off
const std::map<std::u16string_view, const char *> kWithoutHandler = {
    {u"ImportTxtMenuItem",       "hidden at start for good; the import has no effect"},
    {u"SearchFindFirstMenuItem", "hidden at start for good"},
    {u"SearchFindFirst1",        "carried only by SearchFindFirstMenuItem"},
    {u"FileSrcPrintSetup1",      "no control carries it"},
    {u"MryPrintDlg1",            "no control carries it; the memory print runs its dialog"},
};
// clang-format on

TEST_F(WindowTest, EveryCommandMenuItemAndButtonHasTheHandlerItsPressRuns) {
    TMForm &f = Open();
    std::vector<TComponent *> all = Pressables(f);
    for (TComponent *c : all) {
        if (kWithoutHandler.contains(c->Name()))
            continue;
        EXPECT_FALSE(HandlerMissing(*c)) << U16ToUtf8(c->Name()) << " has no handler";
    }
}

TEST_F(WindowTest, AComponentMadeUnderANameTheWindowHasIsReportedAndNotRegistered) {
    TMForm &f = Open();
    const std::size_t registered = f.Components().size();
    TMenuItem &second = f.AddComponent<TMenuItem>(u"FileExitMenuItem");
    const auto calls = Boxes().TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, u"Error of else!\nThe design names FileExitMenuItem twice.\n"
                             u"TMForm::NameFree");
    EXPECT_EQ(f.Components().size(), registered);
    EXPECT_NE(f.FindComponent(u"FileExitMenuItem"), &second);
    // A free name is registered.
    TMenuItem &later = f.AddComponent<TMenuItem>(u"LaterMenuItem");
    EXPECT_EQ(f.FindComponent(u"LaterMenuItem"), &later);
    EXPECT_TRUE(Boxes().TakeCalls().empty());
}

TEST_F(WindowTest, TheMenusAreMadeWithTheJapaneseTextsTheirSetterWrites) {
    const TMForm f;
    std::vector<TComponent *> onTheMenus;
    for (TMenuItem *root : f.MainMenu)
        CollectMenu(*root, onTheMenus);
    int items = 0;
    for (const caption_texts::CaptionRow &row : caption_texts::CaptionRows()) {
        const std::string name = U16ToUtf8(std::u16string(row.name));
        const TComponent *c = f.FindComponent(row.name);
        EXPECT_NE(c, nullptr) << name << " is no component of the window";
        const auto *item = dynamic_cast<const TMenuItem *>(c);
        if (item == nullptr || !caption_texts::Written(row.ja))
            continue;
        ++items;
        EXPECT_EQ(item->Caption(), row.ja) << name;
        EXPECT_EQ(std::ranges::count(onTheMenus, c), 1) << name << " is not on the menus once";
    }
    // Counted on the menus as well: a text row given twice or an item shown twice does not add up.
    const auto written = [](const TComponent *c) {
        return std::ranges::any_of(caption_texts::CaptionRows(), [c](const auto &row) {
            return row.name == c->Name() && caption_texts::Written(row.ja);
        });
    };
    EXPECT_EQ(items, std::ranges::count_if(onTheMenus, written));
    // Every other item is made with its own text.
    for (const TComponent *c : onTheMenus) {
        EXPECT_FALSE(static_cast<const TMenuItem *>(c)->Caption().empty())
            << U16ToUtf8(c->Name()) << " has no text";
    }
    // An item no setter writes in Japanese keeps its own text.
    EXPECT_EQ(f.DspEffAdrCntFormMenuItem.Caption(), U("実効アドレスとその値表示"));
}

TEST_F(WindowTest, AShortCutForANameThatIsNoCommandOrMenuItemIsReported) {
    TMForm &f = Open();
    // A name spelt wrong, and a tool button, which takes its command's keys.
    for (const std::u16string_view name : {u"FileOpenMenuItme", u"FileOpenToolButton"}) {
        SCOPED_TRACE(U16ToUtf8(std::u16string(name)));
        f.SetShortCutOf(name, u"Ctrl+Shift+Q");
        EXPECT_EQ(Boxes().TakeInternalErrors(),
                  std::vector<std::u16string>{u"Prg Error: no command or menu item " +
                                              std::u16string(name) + u"\nSetShortCutsOfDesign"});
    }
    EXPECT_EQ(f.MenuItemOf(u"FileOpenMenuItem").ShortCut(), u"Ctrl+O");
    // A command and a menu item take theirs.
    f.SetShortCutOf(u"FileOpenMenuItem", u"Ctrl+Shift+Q");
    f.SetShortCutOf(u"AssembleAction", u"Ctrl+Shift+W");
    EXPECT_EQ(f.MenuItemOf(u"FileOpenMenuItem").ShortCut(), u"Ctrl+Shift+Q");
    EXPECT_EQ(f.AssembleAction.ShortCut(), u"Ctrl+Shift+W");
    EXPECT_TRUE(Boxes().TakeCalls().empty());
}

TEST_F(WindowTest, AFastRunLetsOnlyTheHaltButtonAndTheExitItemThrough) {
    TMForm &f = Open();
    Type(EndlessJump());
    // A command put on a menu without any table: it is the window's all the same.
    TCommand later{u"LaterCommand"};
    int laterRuns = 0;
    later.OnExecute = [&laterRuns] { ++laterRuns; };
    TMenuItem laterItem{u"LaterMenuItem", &later};
    std::vector<TMenuItem *> &tools = f.MenuItemOf(u"ToolMenuItem").Items;
    tools.push_back(&laterItem);
    std::vector<std::u16string> passed;
    int pumps = 0;
    f.WindowRunHost().pump = [&] {
        if (++pumps != 3)
            return;
        for (const TComponent *c : Pressables(f)) {
            if (CommandAllowed(*c))
                passed.push_back(c->Name());
        }
        laterItem.Click();
        f.OnFormKeyDown(27, 0);
    };
    Boxes().ScriptAnswer(MsgBoxAnswer::Ok); // the stop by Esc
    ASSERT_TRUE(f.RunFastAction.Execute());
    EXPECT_EQ(MainForm.mm->GetLastRunEnd(), comet2::RunEnd::Esc);
    EXPECT_EQ(passed, (std::vector<std::u16string>{u"FileExitMenuItem", u"HaultToolButton"}));
    EXPECT_EQ(laterRuns, 0);
    // Idle, the gate lets everything through.
    for (const TComponent *c : Pressables(f))
        EXPECT_TRUE(CommandAllowed(*c)) << U16ToUtf8(c->Name());
    laterItem.Click();
    EXPECT_EQ(laterRuns, 1);
    tools.pop_back();
}

} // namespace
} // namespace orvanta::test
