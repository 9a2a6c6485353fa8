#pragma once
// The normaliser of a typed value that the rewrite dialogs and the initial-values dialog share:
// the edit's text is trimmed, cleaned of every character that is no digit of its form, read as
// decimal, "#" hexadecimal or "0x" hexadecimal, and shown back in the edit. The steps are one;
// what differs from dialog to dialog (its messages, what an empty edit becomes, whether a "#"
// form must have four digits, how the edit shows an accepted "#") is the dialog's variant.
//
//     ReEditState state;
//     if (!ReEditValStr(MryValEdit, kReWriteMryVariant, state))
//         return; // corrected (the edit shows the corrected text), empty or refused
//     Write(state.data.value);

#include "platform/components/TEdit.h"
#include "ui/NumberEntry.h"

#include <string>
#include <string_view>

namespace orvanta {

/// What one dialog's normaliser does in its own way. The texts are the dialog's own literals.
struct ReEditVariant {
    /// The trimmed text is empty: this text in a plain box.
    std::u16string_view emptyMsg;
    /// ... and then the edit shows this text; null leaves the edit empty.
    const char16_t *emptyEditText = nullptr;
    /// Nothing is left after the cleaning, or a prefix without digits: this text in a plain box.
    std::u16string_view noDigitsMsg;
    /// In both empty cases the result becomes value 0, text "#0000", format 161 (else it keeps
    /// what it held).
    bool zeroWhenEmpty = false;
    /// A "#" form not exactly five characters long ("#" and four digits) is refused with this
    /// box (information icon); an empty title accepts it.
    std::u16string_view hashLengthTitle;
    std::u16string_view hashLengthMsg;
    /// After acceptance the edit shows a leading "#" as "0x" ("#1a2b" becomes "0x1A2B"); else
    /// it shows the cleaned text ("#1A2B").
    bool hashShownAs0x = false;
};

/// The normaliser's working state: what it last read.
struct ReEditState {
    /// The edit's text trimmed, as the learner typed it.
    std::u16string typed;
    /// The cleaned text (a "#" form keeps its "#"), its value (decimal digits read as decimal,
    /// leading zeros included; saturated at the 32-bit limit) and its format code (100 decimal,
    /// 160 "0x", 161 "#").
    EditData data;
};

/// Normalises the edit's text in place. True when the text was accepted as typed; false when
/// it had to be corrected (the edit shows the corrected text, and the next call accepts it),
/// was empty, or was refused (a box explained it). `state` takes the reading whenever a number
/// was read (accepted or corrected), and the zero of an empty text with `zeroWhenEmpty`.
bool ReEditValStr(TEdit &edit, const ReEditVariant &variant, ReEditState &state);

} // namespace orvanta
