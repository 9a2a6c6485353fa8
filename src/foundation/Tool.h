#pragma once
// Base of every assembler data object (BD, CS, LS, PrgTable, TakePrgOut, AssembleDriver): the
// language flag, the bilingual message prefixes, the main and secondary message lists and the
// four finding counters that the report gathers after every step.

#include "platform/Text.h"
#include "seams/ReportView.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

/// The kinds of finding a checker can raise; each has its own counter.
enum class MsgKind { Error, Warning, Note, Memo };

class Tool {
public:
    static constexpr int kPrefixSlots = 27;

    Tool() = default;
    ~Tool();
    Tool(const Tool &) = delete;
    Tool &operator=(const Tool &) = delete;

    /// The language flag from the settings, counters zeroed, both lists emptied.
    /// SrcLineKazu keeps its value.
    void Reset();

    [[nodiscard]] static bool IsTabOrSpace(char16_t c) { return IsBlankOrTab(c); }
    /// " 'text' ": blank, apostrophe, the text, apostrophe, blank.
    [[nodiscard]] static std::u16string QuoteStr(std::u16string_view text);
    /// Names the n-th character of a token as a full-width character, in EngFlag's language.
    [[nodiscard]] std::u16string GetZenKakuPosMsg(int n, std::u16string_view token) const;
    [[nodiscard]] static std::u16string GetSpecRefEng(std::u16string_view text);
    [[nodiscard]] static std::u16string GetSpecRefJpn(std::u16string_view text);

    /// The prefix text of a slot of the table (0 to 26); empty outside it.
    [[nodiscard]] static const std::u16string &Prefix(int slot);

    /// Raises the counter of a finding kind.
    void Count(MsgKind kind);
    /// The head of a report line up to the line number: "Error: line=5" (line index 4).
    [[nodiscard]] static std::u16string HeadEng(MsgKind kind, int lineIndex);
    /// The Japanese head including the line word: "エラー： 5 行目： " (line index 4).
    [[nodiscard]] static std::u16string HeadJpn(MsgKind kind, int lineIndex);
    /// The head of a report line in one language: HeadEng or HeadJpn.
    [[nodiscard]] static std::u16string Head(Language language, MsgKind kind, int lineIndex) {
        return language == Language::English ? HeadEng(kind, lineIndex) : HeadJpn(kind, lineIndex);
    }
    /// The head before a line's subject: the English head ends in ": ", the Japanese head already
    /// ends in the line word ("NOTE: line=5: " / "注意： 5 行目： ").
    [[nodiscard]] static std::u16string HeadBefore(Language language, MsgKind kind, int lineIndex) {
        return language == Language::English ? HeadEng(kind, lineIndex) + MsgColonEng
                                             : HeadJpn(kind, lineIndex);
    }
    /// Appends one line to the main list.
    void AddMsg(std::u16string line) { MainMsgList.push_back(std::move(line)); }
    /// Appends an explanation line: four blanks and the text.
    void AddIndented(std::u16string_view text);
    /// Shows the main list in column 1 of a grid from `firstRow` on; rows below keep their text.
    void CopyMsgToStrGrid(ReportGrid grid, int firstRow = 0) const;

    // The prefix table; slots 1-11 Japanese, 13-26 English. Never changed.
    static inline const std::u16string MsgReserved0 = u"";
    static inline const std::u16string MsgErrJpn = u"エラー： ";
    static inline const std::u16string MsgWarnJpn = u"警告： ";
    static inline const std::u16string MsgNoteJpn = u"注意： ";
    static inline const std::u16string MsgMemoHeadJpn = u"Note： ";
    static inline const std::u16string MsgMemoJpn = u"Memo: ";
    static inline const std::u16string MsgLineJpn = u" 行目： ";
    static inline const std::u16string MsgMoziJpn = u" 文字目： ";
    static inline const std::u16string MsgConstJpn = u" 番目の定数： ";
    static inline const std::u16string MsgIndent = u"    ";
    static inline const std::u16string MsgColonJpn = u":  ";
    static inline const std::u16string MsgHelpJpn = u"Help=";
    static inline const std::u16string MsgReserved12 = u"";
    static inline const std::u16string MsgErrEng = u"Error: ";
    static inline const std::u16string MsgWarnEng = u"Warning: ";
    static inline const std::u16string MsgNoteEng = u"NOTE: ";
    static inline const std::u16string MsgMemoHeadEng = u"NOTE: ";
    static inline const std::u16string MsgMemoEng = u"Memo: ";
    static inline const std::u16string MsgLineEng = u"line=";
    static inline const std::u16string MsgReserved19 = u"";
    static inline const std::u16string MsgConstEng = u"nd Constant: ";
    static inline const std::u16string MsgSpColonEng = u" : ";
    static inline const std::u16string MsgColonEng = u": ";
    static inline const std::u16string MsgHelpEng = u"Help=";
    static inline const std::u16string MsgErrLineEng = u"Error: line=";
    static inline const std::u16string MsgWarnLineEng = u"Warning: line=";
    static inline const std::u16string MsgNoteLineEng = u"Note: line=";

    Language EngFlag = Language::Japanese; ///< set by Reset from the settings
    std::vector<std::u16string> MainMsgList;
    std::vector<std::u16string> SubMsgList; ///< long runs of one kind; the report limits them
    // The four counters stay together: the report sums and clears them as one group.
    int ErrKazu = 0;
    int WarnKazu = 0;
    int NoteKazu = 0;
    int MemoKazu = 0;
    int SrcLineKazu = 0; ///< lines of the prepared source list
    /// Outstanding work allocations of a derived object; with owned buffers it stays 0.
    int NewCount = 0;
};

} // namespace orvanta
