/*
 * Reads and writes captions and hints through a plain TComponent reference, so a caller can treat
 * mixed components alike. The two caption functions switch on Kind() and cast to the class that
 * kind stands for; their case lists match, so a caption that can be read can also be written.
 * ShownHint needs no such switch, since the hint lives in the base class, and looks further only
 * for components that may carry a command.
 */
#pragma once
// The caption and the shown hint of any component, whatever its kind: what the language setters
// write and what a hint copy takes.

#include "platform/components/TButton.h"
#include "platform/components/TCheckBox.h"
#include "platform/components/TForm.h"
#include "platform/components/TGroupBox.h"
#include "platform/components/TLabel.h"
#include "platform/components/TMenuItem.h"
#include "platform/components/TPanel.h"
#include "platform/components/TRadioButton.h"
#include "platform/components/TRadioGroup.h"
#include "platform/components/TToolButton.h"

namespace orvanta {

/// The component's caption; empty for a kind without one.
[[nodiscard]] inline std::u16string CaptionOf(const TComponent &c) {
    // The casts are unchecked: a component built with a kind that is not its class's would be read
    // as the wrong type. A new kind with a caption needs a case here and in SetCaptionOf.
    switch (c.Kind()) {
    case TComponentKind::MenuItem:
        return static_cast<const TMenuItem &>(c).Caption();
    case TComponentKind::Command:
        return static_cast<const TCommand &>(c).Caption();
    case TComponentKind::ToolButton:
        return static_cast<const TToolButton &>(c).Caption();
    case TComponentKind::Label:
        return static_cast<const TLabel &>(c).Caption();
    case TComponentKind::GroupBox:
        return static_cast<const TGroupBox &>(c).Caption();
    case TComponentKind::CheckBox:
        return static_cast<const TCheckBox &>(c).Caption();
    case TComponentKind::Button:
        return static_cast<const TButton &>(c).Caption();
    case TComponentKind::Panel:
        return static_cast<const TPanel &>(c).Caption();
    case TComponentKind::RadioButton:
        return static_cast<const TRadioButton &>(c).Caption();
    case TComponentKind::RadioGroup:
        return static_cast<const TRadioGroup &>(c).Caption();
    case TComponentKind::Form:
        return static_cast<const TForm &>(c).Caption();
    default:
        return {};
    }
}

/// Writes the component's caption; false for a kind without one.
inline bool SetCaptionOf(TComponent &c, const std::u16string &text) {
    // True tells that the kind has a caption, not that the text changed: a button given its
    // present caption still yields true, though its listener is not called.
    switch (c.Kind()) {
    case TComponentKind::MenuItem:
        static_cast<TMenuItem &>(c).SetCaption(text);
        return true;
    case TComponentKind::Command:
        static_cast<TCommand &>(c).SetCaption(text);
        return true;
    case TComponentKind::ToolButton:
        static_cast<TToolButton &>(c).SetCaption(text);
        return true;
    case TComponentKind::Label:
        static_cast<TLabel &>(c).SetCaption(text);
        return true;
    case TComponentKind::GroupBox:
        static_cast<TGroupBox &>(c).SetCaption(text);
        return true;
    case TComponentKind::CheckBox:
        static_cast<TCheckBox &>(c).SetCaption(text);
        return true;
    case TComponentKind::Button:
        static_cast<TButton &>(c).SetCaption(text);
        return true;
    case TComponentKind::Panel:
        static_cast<TPanel &>(c).SetCaption(text);
        return true;
    case TComponentKind::RadioButton:
        static_cast<TRadioButton &>(c).SetCaption(text);
        return true;
    case TComponentKind::RadioGroup:
        static_cast<TRadioGroup &>(c).SetCaption(text);
        return true;
    case TComponentKind::Form:
        static_cast<TForm &>(c).SetCaption(text);
        return true;
    default:
        return false;
    }
}

/// The hint the component shows: its own, else (a menu item or tool button without one) its
/// command's.
[[nodiscard]] inline const std::u16string &ShownHint(const TComponent &c) {
    // The hint comes back whole, as "tooltip|long hint"; splitting it is left to the caller.
    if (!c.Hint().empty())
        return c.Hint();
    if (c.Kind() == TComponentKind::MenuItem || c.Kind() == TComponentKind::ToolButton) {
        // One cast serves both kinds because the command link sits in their shared base,
        // TCommandLinked.
        if (const TCommand *command = static_cast<const TCommandLinked &>(c).Action())
            return command->Hint();
    }
    // The hint is empty here, but returning the member keeps the reference valid as long as the
    // component lives.
    return c.Hint();
}

} // namespace orvanta
