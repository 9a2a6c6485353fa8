#pragma once
// How the source road writes an error finding: the error head of the line in the checker's
// language, and the lines of a {ja, en} text with their marks filled. The op-code field and the
// label checks write their findings alike, so they share these two.

#include "CorrectScode/CorrectScode.h"
#include "CorrectScode/CorrectScode_ExplainersTexts.h"
#include "foundation/Tool.h"
#include "platform/Text.h"

#include <initializer_list>
#include <string>

namespace orvanta::source_texts {

/// "Error: line=N" / "エラー： N 行目： " for line index k.
[[nodiscard]] inline std::u16string ErrorHead(const CorrectScode &cs, int k) {
    return Tool::Head(cs.GetLang(), MsgKind::Error, k);
}

/// Appends the lines of the checker's language to the main list, unindented, marks filled.
inline void AddFindingLines(CorrectScode &cs, const JaEnLines &lines,
                            std::initializer_list<explain::Mark> marks) {
    explain::AddLines(cs.MainMsgList, lines.Pick(cs.GetLang()), marks, false);
}

} // namespace orvanta::source_texts
