// The four language setters of the main window: the captions of each language in their tables'
// order, and the hints in each setter's fixed order. Switching back to Japanese gives the texts
// only English writes back the ones the window was made with, so that no English is left; the
// hints only Japanese writes get English ones of the window's own the other way.

#include "platform/components/TComponentText.h"
#include "platform/components/TextTable.h"
#include "ui/HintTexts.h"
#include "ui/TMForm.h"
#include "ui/TMFormCaptionTexts.h"
#include "ui/TMFormHintTexts.h"

namespace orvanta {

namespace {

using caption_texts::CaptionRows;
using caption_texts::ToolButtonLabels;
using caption_texts::Written;

void RunHintSteps(TMForm &form, std::span<const hint_texts::HintStep> steps) {
    for (const hint_texts::HintStep &step : steps) {
        TComponent *target = NamedComponent(form, step.name);
        if (target == nullptr)
            continue;
        if (step.copyOf.empty()) {
            target->SetHint(std::u16string(step.text));
        } else if (const TComponent *source = NamedComponent(form, step.copyOf)) {
            // What the source shows now: its own hint, else its command's.
            target->SetHint(ShownHint(*source));
        }
    }
}

/// The clock label shows the clocks a run counted (and after a run its time): a switch leaves
/// them, as it leaves the caption and the messages a run wrote, and writes the label's heading
/// only while the label shows a heading.
bool ShowsRunText(const TMForm &form, const TComponent &c, const caption_texts::CaptionRow &row) {
    return &c == &form.jKazuLabel && CaptionOf(c) != row.en && CaptionOf(c) != row.ja;
}

/// The memory grid's hint of the column under the mouse, or its own, in the language `lang`; the
/// hints of the run's phases are one text for both languages and stay.
void FollowMryGridHint(TStringGrid &grid, Language lang) {
    const std::u16string &shown = grid.Hint();
    for (const std::u16string_view phase :
         {hint_texts::kMry1, hint_texts::kMry2, hint_texts::kMry3})
        if (shown == phase)
            return;
    const JaEn *follow = &hint_texts::kMryOtherColumn;
    for (const JaEn &column : hint_texts::kMryColumn)
        if (shown == column.ja || shown == column.en)
            follow = &column;
    grid.SetHint(std::u16string(follow->Pick(lang)));
}

void SetToolButtonLabels(TMForm &form, Language lang) {
    for (const auto &label : ToolButtonLabels()) {
        if (TComponent *button = NamedComponent(form, label.name))
            (void)SetCaptionOf(*button, std::u16string(label.text.Pick(lang)));
    }
}

} // namespace

void TMForm::DesignLanguageTexts() {
    for (const auto &hint : hint_texts::DesignHints()) {
        if (TComponent *c = NamedComponent(*this, hint.name))
            c->SetHint(std::u16string(hint.text));
    }
    SetToolButtonLabels(*this, Language::Japanese);
    for (const auto &row : CaptionRows()) {
        if (Written(row.ja))
            continue;
        if (TComponent *c = NamedComponent(*this, row.name))
            designCaptions_.emplace_back(c, CaptionOf(*c));
    }
}

void TMForm::SetCaptionsENU() {
    for (const auto &row : CaptionRows()) {
        TComponent *c = NamedComponent(*this, row.name);
        if (c != nullptr && !ShowsRunText(*this, *c, row))
            WriteRowText(*c, row, Language::English);
    }
    SetToolButtonLabels(*this, Language::English);
}

void TMForm::SetCaptionsJPN() {
    // The captions only English writes take back the window's own texts where English still
    // stands (a state a run wrote since stays).
    for (const auto &[c, text] : designCaptions_) {
        for (const auto &row : CaptionRows()) {
            if (row.name == c->Name() && CaptionOf(*c) == row.en)
                (void)SetCaptionOf(*c, text);
        }
    }
    for (const auto &row : CaptionRows()) {
        if (!Written(row.ja))
            continue;
        TComponent *c = NamedComponent(*this, row.name);
        if (c != nullptr && !ShowsRunText(*this, *c, row))
            WriteRowText(*c, row, Language::Japanese);
    }
    SetToolButtonLabels(*this, Language::Japanese);
}

void TMForm::SetControlsCaptionENU() {
    // The hints only Japanese writes become the window's own English ones first.
    for (const auto &hint : hint_texts::EnglishOwnHints()) {
        if (TComponent *c = NamedComponent(*this, hint.name))
            c->SetHint(std::u16string(hint.text));
    }
    RunHintSteps(*this, hint_texts::EnglishHintSteps());
    MryStrGrid.SetShowHint(true);
    FollowMryGridHint(MryStrGrid, Language::English);
}

void TMForm::SetControlsCaptionJPN() {
    // The hints only English writes become the window's own again first: the tool buttons
    // follow their commands, and the copies below take Japanese texts.
    for (const auto &hint : hint_texts::DesignHints()) {
        if (TComponent *c = NamedComponent(*this, hint.name))
            c->SetHint(std::u16string(hint.text));
    }
    RunHintSteps(*this, hint_texts::JapaneseHintSteps());
    MryStrGrid.SetShowHint(true);
    FollowMryGridHint(MryStrGrid, Language::Japanese);
}

} // namespace orvanta
