#pragma once
// The system's errors and the reasons of source-file refusals for a line that must speak one
// language throughout (the batch driver's), beside SourceFile.h's versions for a box.

#include "platform/SourceFile.h"
#include "platform/Text.h"

#include <string>

namespace orvanta {

/// How a system error without words of ours is named. A box gives the system's own English
/// words, which a reader can look up; a line that must speak one language throughout gives, in
/// Japanese, 「システムのエラー（番号 N）」 with the error's number.
enum class UnknownSystemError { SystemWords, Numbered };

/// SystemErrorWords, with an error the table does not know named as `unknown` says.
[[nodiscard]] std::u16string SystemErrorWords(int sysError, Language lang,
                                              UnknownSystemError unknown);

/// SourceFileReason, with a system error in it named as `unknown` says.
[[nodiscard]] std::u16string SourceFileReason(const SourceFileError &error, Language lang,
                                              UnknownSystemError unknown);

} // namespace orvanta
