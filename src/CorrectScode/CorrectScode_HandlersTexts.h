#pragma once
// Texts of the op-code dispatcher and the instruction handlers as {ja, en} data. Marks filled by
// the writer: {o} op-code text, {s} text of operand slot 1. Explanation lines are
// given without their four-blank indent unless a struct says it holds whole lines.

#include "CorrectScode/CorrectScode_ExplainersTexts.h"

#include <string_view>

namespace orvanta::handlers {

// Dispatcher, no-operand rule, START and END labels.
extern const JaEnLines kNoSuchInstrLines;
/// Follows the no-such-instruction lines when the op code is EXIT; counts nothing.
extern const JaEnLines kExitLines;
extern const JaEnLines kLabelOnlyLines;
extern const JaEnLines kNoOperandLines;
/// Stands on the head line itself.
extern const JaEn kStartNoLabel;
extern const JaEnLines kEndLabelLines;

/// The report of a missing second operand of a register-operand instruction.
struct MissingOperandText {
    std::u16string_view mnemonic;
    bool enSubject;         ///< the English head ends with ": " and the mnemonic
    std::u16string_view en; ///< the whole English explanation line, indent included
    std::u16string_view ja; ///< the whole Japanese explanation line, indent included
};
/// The text of a mnemonic of LD ... SRL; nullptr for any other.
[[nodiscard]] const MissingOperandText *FindMissingOperandText(std::u16string_view m);

/// What an address-operand instruction writes besides its words.
struct AdrMemberText {
    std::u16string_view mnemonic;
    std::u16string_view jaName;       ///< heads the Japanese report of a missing operand
    std::u16string_view internalLine; ///< whole line, the same in both languages
};
/// The text of JMI ... SVC; nullptr for any other.
[[nodiscard]] const AdrMemberText *FindAdrMemberText(std::u16string_view m);
/// JUMP writes a warning head before its internal line; in both languages.
extern const std::u16string_view kJumpInternalHead;

/// The SVC warning: the recommendation stands on the head line in both languages; the further
/// lines carry no indent.
extern const std::u16string_view kSvcRecommendation;
extern const JaEnLines kSvcWarningLines;

// IN and OUT.
extern const JaEnLines kMacroCommaMissingLines;
extern const JaEnLines kMacroCommaNeedlessLines;

} // namespace orvanta::handlers
