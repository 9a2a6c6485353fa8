#include "ui/MsgFormTexts.h"

#include <string_view>

namespace orvanta::msg_form_texts {

namespace {

constexpr auto kHint = TextField::Hint;

// OK's hint and its panel's read alike; the footer is the same sentence in Japanese.
constexpr std::u16string_view kClosesByItself = u"自動的に閉じます。";
constexpr std::u16string_view kHintEn = u"This message box closes automatically. *";

// clang-format off
const CaptionRow kDesign[] = {
    {u"MsgForm", {}, u"実行終了 End of the Program"},
    {u"MsgLabel2", {}, u"This message box  closes automatically."},
    {u"OkBitBtn", {}, u"OK"},
};

const CaptionRow kHints[] = {
    {u"OkBitBtn", kHintEn, kClosesByItself, kHint},
    {u"Panel1", kHintEn, kClosesByItself, kHint},
};

const CaptionRow kFooter[] = {
    {u"MsgLabel2", u"This message box closes automatically. **", kClosesByItself},
};
// clang-format on

} // namespace

std::span<const CaptionRow> DesignTexts() {
    return kDesign;
}

std::span<const CaptionRow> HintTexts() {
    return kHints;
}

std::span<const CaptionRow> FooterTexts() {
    return kFooter;
}

} // namespace orvanta::msg_form_texts
