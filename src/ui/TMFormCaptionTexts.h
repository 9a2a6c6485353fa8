#pragma once
// The main window's menu captions and control texts in both languages, in the order the two
// caption setters write them, and the tool bar's labels.

#include "platform/Text.h"
#include "platform/components/TextTable.h"

#include <span>
#include <string_view>

namespace orvanta::caption_texts {

/// One component's texts; a text whose data is null is not written by that language's setter.
using orvanta::CaptionRow;
using orvanta::Written;

/// The label a tool button shows in place of an icon.
struct ToolButtonLabel {
    std::u16string_view name;
    JaEn text;
};

[[nodiscard]] std::span<const CaptionRow> CaptionRows();
[[nodiscard]] std::span<const ToolButtonLabel> ToolButtonLabels();

} // namespace orvanta::caption_texts
