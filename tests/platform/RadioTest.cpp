// The radio kinds headless: the radio group's choice from -1, its clicks and item hints; radio
// buttons grouped by the control they lie on.
#include "support/SampleForm.h"
#include "support/TestSupport.h"

namespace orvanta {
namespace {

using test::SampleForm;

TEST(TRadioGroup, TheChoiceStartsAtNoneAndRunsOnClickWhenAnotherItemIsChosen) {
    struct Case {
        const char *name;
        int from;
        int set;
        int index;
        int clicks;
    };
    // An index is first held to -1..2 for the three items: -7 becomes -1 and 9 becomes 2. OnClick
    // then runs if the held index differs from the old one and names an item, which is why 3 set
    // on top of 2 stays silent, and so does a change to -1.
    const Case kCases[] = {
        {"NoneToFirst", -1, 0, 0, 1}, {"SameItem", 1, 1, 1, 0},
        {"ToNone", 1, -1, -1, 0},     {"BelowNone", 2, -7, -1, 0},
        {"PastTheLast", -1, 9, 2, 1}, {"PastTheLastFromLast", 2, 3, 2, 0},
        {"AnotherItem", 0, 2, 2, 1},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        TRadioGroup group(u"RegRadioGroup");
        group.SetItems({u"GR0", u"GR1", u"GR2"});
        EXPECT_EQ(group.ItemIndex(), -1);
        // The starting choice is made before the handler is attached, so a click it causes is not
        // counted.
        group.SetItemIndex(c.from);
        int clicks = 0;
        group.OnClick = [&clicks] { ++clicks; };
        group.SetItemIndex(c.set);
        EXPECT_EQ(group.ItemIndex(), c.index);
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST(TRadioGroup, AUserClickChoosesAnEnabledGroupsItemOnly) {
    TRadioGroup group(u"MrySetRadioGroup");
    group.SetItems({u"Zero", u"Random", u"#BFFF", u"*", u"None"});
    std::vector<int> chosen;
    // The handler reads the index back from the group, so the new choice must be stored before
    // OnClick runs; otherwise -1 would be recorded here in place of 3.
    group.OnClick = [&] { chosen.push_back(group.ItemIndex()); };
    group.ClickItem(3);
    group.ClickItem(3); // the chosen item again: no click event
    group.ClickItem(5); // no such item
    group.SetEnabled(false);
    group.ClickItem(0);
    EXPECT_EQ(chosen, std::vector<int>{3});
    EXPECT_EQ(group.ItemIndex(), 3);
}

TEST(TRadioGroup, NewItemsKeepTheChoiceAndTheHintsOfTheItemsThatRemain) {
    TRadioGroup group(u"BinCodeOffsetRadioGroup");
    group.SetItems({u"#0000", u"#0005", u"#000A"});
    // Zero columns are raised to one, the least the group accepts here.
    group.SetColumns(0);
    EXPECT_EQ(group.Columns(), 1);
    group.SetItemHint(0, u"first");
    group.SetItemHint(2, u"|third");
    // Index 3 lies past the three items. The hint is dropped and does not wait for a fourth item:
    // index 3 still reads empty further down.
    group.SetItemHint(3, u"none");
    group.SetItemIndex(2);
    // Hints and choice belong to the position and not to the text: the captions change here, yet
    // index 2 keeps both.
    group.SetItems({u"#0000 =  0 (Recommended)", u"#0005 =  5 (Dec.)", u"#000A = 10 (Dec.)"});
    EXPECT_EQ(group.ItemIndex(), 2);
    EXPECT_EQ(group.ItemHint(0), u"first");
    EXPECT_EQ(group.ItemHint(1), u"");
    EXPECT_EQ(group.ItemHint(2), u"|third");
    EXPECT_EQ(group.ItemHint(3), u"");
    // With one item left, the choice of 2 moves down to the last remaining index, 0, and the hint
    // of the lost item is forgotten. An empty list leaves nothing to choose, so the index returns
    // to -1.
    group.SetItems({u"only"});
    EXPECT_EQ(group.ItemIndex(), 0);
    EXPECT_EQ(group.ItemHint(2), u"");
    group.SetItems({});
    EXPECT_EQ(group.ItemIndex(), -1);
}

TEST(TRadioButton, CheckingOneUnchecksOnlyTheButtonsOnTheSameParent) {
    SampleForm form;
    // Two buttons start out checked at the same time, which is possible since they lie on
    // different parents.
    EXPECT_TRUE(form.OnRadioButton.Checked());
    EXPECT_TRUE(form.SmallRadioButton.Checked());

    // A press and a click are separate events with separate log entries, and it is the click that
    // moves the check.
    form.OffRadioButton.MouseDown();
    form.OffRadioButton.Click();
    EXPECT_TRUE(form.OffRadioButton.Checked());
    EXPECT_FALSE(form.OnRadioButton.Checked());
    EXPECT_TRUE(form.SmallRadioButton.Checked()); // another group box, another group
    form.OffRadioButton.Click();                  // the checked one again: nothing runs
    EXPECT_EQ(form.log, (std::vector<std::u16string>{u"OffMouseDown", u"OffClick"}));

    // The program's check is a check too; unchecking runs nothing.
    form.OnRadioButton.SetChecked(true);
    EXPECT_FALSE(form.OffRadioButton.Checked());
    // The second "OffClick" in the count below comes from this call; the first came from the
    // user's click. Unchecking the button afterwards does not hand the check back to its
    // neighbour, so the group can end up with none checked.
    form.OffRadioButton.SetChecked(true);
    form.OffRadioButton.SetChecked(false);
    EXPECT_FALSE(form.OnRadioButton.Checked());
    EXPECT_EQ(form.Count(u"OffClick"), 2);

    // A disabled button ignores both halves of a user's click and stays unchecked.
    form.LargeRadioButton.SetEnabled(false);
    form.LargeRadioButton.MouseDown();
    form.LargeRadioButton.Click();
    EXPECT_FALSE(form.LargeRadioButton.Checked());
}

} // namespace
} // namespace orvanta
