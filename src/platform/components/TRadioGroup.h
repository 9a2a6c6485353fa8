#pragma once
// A radio group: a framed caption over a list of items, one radio button each, laid out in
// columns; at most one item is chosen (ItemIndex, -1 for none). Choosing an item, by the user or
// by the program, runs OnClick; each item may carry its own hint.

#include "platform/components/TComponent.h"

#include <string>
#include <vector>

namespace orvanta {

class TRadioGroup : public TComponent {
public:
    explicit TRadioGroup(std::u16string name)
        : TComponent(std::move(name), TComponentKind::RadioGroup) {}

    [[nodiscard]] const std::u16string &Caption() const { return caption_; }
    void SetCaption(const std::u16string &text) { Assign(caption_, text); }
    [[nodiscard]] const TFont &Font() const { return font_; }
    void SetFont(const TFont &font) { Assign(font_, font); }

    /// The items' captions ("&" before an access key). New items keep the chosen index while it
    /// still names an item, else the last item is chosen; the hints of the items that remain stay.
    [[nodiscard]] const std::vector<std::u16string> &Items() const { return items_; }
    void SetItems(std::vector<std::u16string> items);
    [[nodiscard]] int ItemCount() const { return static_cast<int>(items_.size()); }

    /// Columns the items are spread over, top to bottom and then left to right; at least 1.
    [[nodiscard]] int Columns() const { return columns_; }
    void SetColumns(int columns);

    /// The chosen item, -1 for none. An index below -1 means none and one past the last item
    /// the last; choosing another item runs OnClick.
    [[nodiscard]] int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    /// The user's click on item `index`.
    void ClickItem(int index);

    /// The hint of one item ("tooltip|long hint"); empty for an item without one.
    [[nodiscard]] std::u16string ItemHint(int index) const;
    void SetItemHint(int index, const std::u16string &hint);

    std::function<void()> OnClick;

private:
    std::u16string caption_;
    TFont font_;
    std::vector<std::u16string> items_;
    std::vector<std::u16string> hints_;
    int columns_ = 1;
    int itemIndex_ = -1;
};

} // namespace orvanta
