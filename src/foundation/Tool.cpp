/*
 * Builds the wording of the assembler's findings in English and Japanese and keeps the lists and
 * counters behind them. Reset takes the language from the settings and empties the lists, so text
 * built from EngFlag before it may be in another language than text built after it. Counting a
 * finding and adding its text are separate calls, and neither does the other. CopyMsgToStrGrid
 * hands the finished main list to the current report view.
 */
#include "foundation/Tool.h"

#include "foundation/AssemblerSettings.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"

#include <cassert>

namespace orvanta {

Tool::~Tool() {
    // Work buffers are owned by their objects, so nothing can be left outstanding here.
    assert(NewCount == 0);
}

void Tool::Reset() {
    EngFlag = BDG.GetLang();
    NewCount = 0;
    ErrKazu = WarnKazu = NoteKazu = MemoKazu = 0;
    MainMsgList.clear();
    SubMsgList.clear();
}

std::u16string Tool::QuoteStr(std::u16string_view text) {
    std::u16string out = u" '";
    out += text;
    out += u"' ";
    return out;
}

std::u16string Tool::GetZenKakuPosMsg(int n, std::u16string_view token) const {
    if (EngFlag == Language::English) {
        const char16_t *suffix = n == 1 ? u"st " : n == 2 ? u"nd " : n == 3 ? u"rd " : u"th ";
        return u"It is the " + IntToU16(n) + suffix + u"character in " + QuoteStr(token) + u".";
    }
    return QuoteStr(token) + u" の中の " + IntToU16(n) + u" 番目の文字は ２バイトの全角である。";
}

std::u16string Tool::GetSpecRefEng(std::u16string_view text) {
    return u"(Spec. of CASL2: " + std::u16string(text) + u")";
}

std::u16string Tool::GetSpecRefJpn(std::u16string_view text) {
    return u"(CASL2 仕様： " + std::u16string(text) + u")";
}

const std::u16string &Tool::Prefix(int slot) {
    // The position in this table is the slot number, so an entry put in the middle renumbers all
    // that follow. Slots 1 to 8 have their English counterparts 12 places further on: 1 is
    // MsgErrJpn and 13 is MsgErrEng.
    static const std::array<const std::u16string *, kPrefixSlots> kTable = {
        &MsgReserved0,   &MsgErrJpn,      &MsgWarnJpn,    &MsgNoteJpn,  &MsgMemoHeadJpn,
        &MsgMemoJpn,     &MsgLineJpn,     &MsgMoziJpn,    &MsgConstJpn, &MsgIndent,
        &MsgColonJpn,    &MsgHelpJpn,     &MsgReserved12, &MsgErrEng,   &MsgWarnEng,
        &MsgNoteEng,     &MsgMemoHeadEng, &MsgMemoEng,    &MsgLineEng,  &MsgReserved19,
        &MsgConstEng,    &MsgSpColonEng,  &MsgColonEng,   &MsgHelpEng,  &MsgErrLineEng,
        &MsgWarnLineEng, &MsgNoteLineEng,
    };
    // The range is tested while the slot is still signed, since -1 cast to size_t would become a
    // huge index.
    if (slot < 0 || slot >= kPrefixSlots)
        return MsgReserved0;
    return *kTable[static_cast<std::size_t>(slot)];
}

void Tool::Count(MsgKind kind) {
    switch (kind) {
    case MsgKind::Error:
        ++ErrKazu;
        break;
    case MsgKind::Warning:
        ++WarnKazu;
        break;
    case MsgKind::Note:
        ++NoteKazu;
        break;
    case MsgKind::Memo:
        ++MemoKazu;
        break;
    }
}

namespace {

/// The word that heads a finding of each kind, in MsgKind's order, in both languages.
const Bilingual<const std::u16string *> &HeadWordOf(MsgKind kind) {
    // Indexed by the value of MsgKind, so a new kind needs a row here in the enum's order as well
    // as a case in Count.
    static const std::array<Bilingual<const std::u16string *>, 4> kWords = {{
        {&Tool::MsgErrJpn, &Tool::MsgErrEng},
        {&Tool::MsgWarnJpn, &Tool::MsgWarnEng},
        {&Tool::MsgNoteJpn, &Tool::MsgNoteEng},
        {&Tool::MsgMemoHeadJpn, &Tool::MsgMemoHeadEng},
    }};
    return kWords[static_cast<std::size_t>(kind)];
}

} // namespace

std::u16string Tool::HeadEng(MsgKind kind, int lineIndex) {
    return *HeadWordOf(kind).en + MsgLineEng + IntToU16(lineIndex + 1);
}

// The number stands before the line word here and after it in English: a warning at index 0 gives
// "警告： 1 行目： " against "Warning: line=1".
std::u16string Tool::HeadJpn(MsgKind kind, int lineIndex) {
    return *HeadWordOf(kind).ja + IntToU16(lineIndex + 1) + MsgLineJpn;
}

void Tool::CopyMsgToStrGrid(ReportGrid grid, int firstRow) const {
    // With an empty list the view is not called at all, so the grid keeps what it showed before.
    if (MainMsgList.empty())
        return;
    Current<ReportView>().CopyLines(grid, firstRow, MainMsgList);
}

void Tool::AddIndented(std::u16string_view text) {
    MainMsgList.push_back(MsgIndent + std::u16string(text));
}

} // namespace orvanta
