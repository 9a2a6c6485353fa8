// The typed-value normaliser of the rewrite dialogs: what each text becomes in the edit, whether
// it is taken as typed, its value and format, and the box that explains a refusal, for the
// memory dialog's variant and the register dialog's.
#include "support/TestSupport.h"

#include "dialogs/ReEditValStr.h"
#include "dialogs/ReWriteMryValForm/TReWriteMryFormTexts.h"
#include "dialogs/ReWriteRegValForm/TReWriteRegValFormTexts.h"

#include <optional>

namespace orvanta::test {
namespace {

/// No box, a plain box, or a titled one.
enum class Box { None, Empty, NoDigits, HashLength };

// One typed text and its outcome. Without data, the state must keep what it held before the call,
// which Check verifies.
struct Case {
    const char *name;
    std::u16string typed;
    bool accepted;
    std::u16string edit; ///< the edit's text afterwards
    std::optional<EditData> data;
    Box box;
};

void Check(const Case &c, const ReEditVariant &variant) {
    SCOPED_TRACE(c.name);
    TEdit edit{u"AnEdit"};
    edit.SetText(c.typed);
    ReEditState state;
    // A recognisable old value: a refusal that stores nothing must leave exactly this, while a
    // correction replaces it.
    state.data = EditData{u"untouched", -1, 0};
    // An answer is scripted only where a box is expected, and the calls recorded afterwards must
    // agree.
    if (c.box != Box::None)
        Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
    EXPECT_EQ(ReEditValStr(edit, variant, state), c.accepted);
    EXPECT_EQ(edit.Text(), c.edit);
    EXPECT_EQ(state.data, c.data.value_or(EditData{u"untouched", -1, 0}));
    const auto boxes = Boxes().TakeCalls();
    if (c.box == Box::None) {
        EXPECT_TRUE(boxes.empty());
        return;
    }
    ASSERT_EQ(boxes.size(), 1u);
    // None has already returned above, so the default branch is reached by HashLength alone.
    switch (c.box) {
    case Box::Empty:
        EXPECT_EQ(boxes[0].text, variant.emptyMsg);
        EXPECT_EQ(boxes[0].kind, MsgBoxKind::Plain);
        break;
    case Box::NoDigits:
        EXPECT_EQ(boxes[0].text, variant.noDigitsMsg);
        break;
    default:
        EXPECT_EQ(boxes[0].caption, U("注意：４桁で記述すること"));
        EXPECT_EQ(boxes[0].text, variant.hashLengthMsg);
        EXPECT_EQ(boxes[0].kind, MsgBoxKind::Info);
        break;
    }
}

// Trimming is no correction, so " 42\t" is accepted as 42. Dropping a character is one: "-5" is
// refused, yet the edit and the data already hold 5, so the same edit passes at the next try.
// Texts that end in a box leave the data untouched. The last number in the data follows the
// prefix: 161 after #, 160 after 0x, 100 without one.
TEST(ReEditValStr, MemoryDialogShowsHashAs0xAndRefusesWhatIsNoWord) {
    const Case kCases[] = {
        {"Design", u"#0000", true, u"0x0000", EditData{u"#0000", 0, 161}, Box::None},
        {"HashLowerCase", u"#1a2b", true, u"0x1A2B", EditData{u"#1A2B", 0x1A2B, 161}, Box::None},
        {"ZeroXUpper", u"0X1f", true, u"0X1F", EditData{u"0X1F", 31, 160}, Box::None},
        {"LeadingZeroIsDecimal", u"017", true, u"017", EditData{u"017", 17, 100}, Box::None},
        {"TrimmedIsNoCorrection", u" 42\t", true, u"42", EditData{u"42", 42, 100}, Box::None},
        {"SixDigits", u"999999", true, u"999999", EditData{u"999999", 999999, 100}, Box::None},
        {"MinusDropped", u"-5", false, u"5", EditData{u"5", 5, 100}, Box::None},
        {"InnerBlank", u"12 34", false, u"1234", EditData{u"1234", 1234, 100}, Box::None},
        {"LetterInDecimal", u"1a", false, u"1", EditData{u"1", 1, 100}, Box::None},
        {"SecondHash", u"#12#3", false, u"#123", std::nullopt, Box::HashLength},
        {"ShortHash", u"#12", false, u"#12", std::nullopt, Box::HashLength},
        {"HashAlone", u"#", false, u"#", std::nullopt, Box::HashLength},
        {"BarePrefix", u"0x", false, u"0x", std::nullopt, Box::NoDigits},
        {"FullWidthDigits", u"４２", false, u"", std::nullopt, Box::NoDigits},
        {"Empty", u"  ", false, u"0x0000", std::nullopt, Box::Empty},
    };
    for (const Case &c : kCases)
        Check(c, rewrite_mry_texts::kVariant);
}

// Here # stays in the edit instead of turning into 0x. An empty input and one with nothing left,
// such as "-", set the data to zero, where the memory variant leaves it alone. A # value of the
// wrong length, such as #5A8, still changes no data.
TEST(ReEditValStr, RegisterDialogKeepsHashAndZeroesAnEmptyValue) {
    const EditData zero{u"#0000", 0, 161};
    const Case kCases[] = {
        {"Hash", u"#8000", true, u"#8000", EditData{u"#8000", 32768, 161}, Box::None},
        {"HashLowerCase", u"#00ff", true, u"#00FF", EditData{u"#00FF", 255, 161}, Box::None},
        {"Decimal", u"70000", true, u"70000", EditData{u"70000", 70000, 100}, Box::None},
        {"Empty", u"", false, u"#0000", zero, Box::Empty},
        {"NothingLeft", u"-", false, u"", zero, Box::NoDigits},
        {"ShortHash", u"#5A8", false, u"#5A8", std::nullopt, Box::HashLength},
    };
    for (const Case &c : kCases)
        Check(c, rewrite_reg_texts::kVariant);
}

// The texts are compared literally because the variants differ in small ways: the memory variant
// has an empty line before the closing ReEditValStr() reference of the length message and the
// register variant does not, while both name ReWriteMryValStr there. Sharing one text between the
// variants would break one of these checks.
TEST(ReEditValStr, TheVariantsWordTheirBoxesInTheirOwnWay) {
    const ReEditVariant &mry = rewrite_mry_texts::kVariant;
    const ReEditVariant &reg = rewrite_reg_texts::kVariant;
    EXPECT_EQ(mry.emptyMsg, U("入力がありません。 空白です。\n再試行願います。\nReEditValStr(), "
                              "ReWriteMryValFrm!"));
    EXPECT_EQ(reg.emptyMsg, U("入力がありません。 空白です。\n再試行願います。\nReEditValStr(), "
                              "ReWriteRegValStr!"));
    EXPECT_TRUE(
        mry.hashLengthMsg.ends_with(u"３．　再試行願います。\n\nReEditValStr(); ReWriteMryValStr"));
    EXPECT_TRUE(
        reg.hashLengthMsg.ends_with(u"３．　再試行願います。\nReEditValStr(); ReWriteMryValStr"));
    EXPECT_TRUE(reg.noDigitsMsg.ends_with(u"\n\nReEditValStr(), GetSetRMS!"));
}

} // namespace
} // namespace orvanta::test
