#include "TakePrgOut/FileIn.h"

#include "TakePrgOut/FileInTexts.h"
#include "TakePrgOut/TTakePrgOut.h"
#include "foundation/PrepareSrcLines.h"
#include "foundation/TBasicData.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "seams/MainFormHost.h"

#include <string>
#include <vector>

namespace orvanta {

namespace ft = filein_texts;

namespace {

constexpr int kGuardRead = static_cast<int>(FileInResult::AlreadyRead);

void NoteTooManyLines(TTakePrgOut &tpo, int editorLines) {
    const std::u16string n = IntToU16(editorLines);
    explain::AddLines(tpo.MainMsgList, ft::kTooManyLines.Pick(tpo.GetEngFlag()), {{u'n', n}},
                      false);
    // Nothing is read, so without an error the report would call the source assembled.
    tpo.Count(MsgKind::Error);
}

// The head of both notes on a line's length, counted as a note: "NOTE: line=k: " or
// "注意： k 行目： ***…", and the note's own words after it.
void AddLengthNoteHead(TTakePrgOut &tpo, const std::u16string &line, Language lang,
                       const JaEn &head) {
    tpo.Count(MsgKind::Note);
    if (lang == Language::English) {
        tpo.AddMsg(Tool::MsgNoteEng + Tool::MsgLineEng + line + Tool::MsgColonEng +
                   std::u16string(head.en));
    } else {
        tpo.AddMsg(Tool::MsgNoteJpn + line + Tool::MsgLineJpn + std::u16string(head.ja));
    }
}

void NoteLongLine(TTakePrgOut &tpo, int k, std::size_t length) {
    const Language lang = tpo.GetEngFlag();
    const std::u16string line = IntToU16(k + 1);
    AddLengthNoteHead(tpo, line, lang, ft::kLongLineHead);
    explain::AddLines(tpo.MainMsgList, ft::kLongLine.Pick(lang),
                      {{u'k', line}, {u'L', IntToU16(static_cast<long long>(length))}});
}

// Whether a character constant is still open where the row ends: an apostrophe opens or closes
// one (two in a row, within a constant, stand for one apostrophe and leave it open), and a
// semicolon outside a constant begins the comment, whose apostrophes are only text.
bool EndsInCharConstant(std::u16string_view row) {
    bool open = false;
    for (const char16_t c : row) {
        if (c == u'\'') {
            open = !open;
        } else if (c == u';' && !open) {
            return false;
        }
    }
    return open;
}

// A line the preparation cut: the lines below the head name the column where the reading
// stopped and the line's own length, and speak of a character constant only where one was cut.
void NoteLineCut(TTakePrgOut &tpo, int k, std::u16string_view row, std::size_t length) {
    const Language lang = tpo.GetEngFlag();
    AddLengthNoteHead(tpo, IntToU16(k + 1), lang, ft::kLineCutHead);
    explain::AddLines(tpo.MainMsgList, ft::kLineCut.Pick(lang),
                      {{u'L', IntToU16(static_cast<long long>(length))}});
    if (EndsInCharConstant(row))
        explain::AddLines(tpo.MainMsgList, ft::kLineCutConstant.Pick(lang), {});
    explain::AddLines(tpo.MainMsgList, ft::kLineCutShorten.Pick(lang), {});
}

// The length of the editor's line k (without its trailing blanks) when the Assemble command's
// preparation cut it to its row, else 0: a cut row is full and the line longer. Shorter rows lost
// only blanks or a comment; on the road without preparation the rows are the editor's lines.
std::size_t CutLineLength(const MainFormHost &host, int k, std::u16string_view row) {
    if (row.size() != static_cast<std::size_t>(kPreparedRowChars))
        return 0;
    const std::size_t length = TrimRight(host.GetMemoLine(k)).size();
    return length > row.size() ? length : 0;
}

} // namespace

int FileIn(TTakePrgOut &tpo, TBasicData &bd) {
    MainFormHost &host = Current<MainFormHost>();
    if (host.GetFileInGuard() == kGuardRead) {
        tpo.CopyMsgToStrGrid(ReportGrid::MsgStrGrid, 0);
        return kGuardRead;
    }
    host.SetFileInGuard(kGuardRead);

    const std::vector<std::u16string> &lines = host.GetMslNtab();
    if (lines.size() > static_cast<std::size_t>(kMaxSrcLines)) {
        NoteTooManyLines(tpo, host.GetMemoLineCount());
        return static_cast<int>(FileInResult::TooManyLines);
    }

    const int n = static_cast<int>(lines.size());
    for (int k = 0; k < n; ++k) {
        const std::u16string &line = lines[static_cast<std::size_t>(k)];
        if (line.size() > static_cast<std::size_t>(kMaxLineChars)) {
            NoteLongLine(tpo, k, line.size());
        } else if (const std::size_t cut = CutLineLength(host, k, line); cut != 0) {
            NoteLineCut(tpo, k, line, cut);
        }
        tpo.SetLineTab(k, std::u16string_view(line).substr(0, kMaxLineChars));
    }
    // The counts end the table; rows below them are not part of this file.
    tpo.SetLineTabKazu(n);
    tpo.SrcLineKazu = n;
    bd.SrcLineKazu = n;
    bd.IncFileInKazu();
    return static_cast<int>(FileInResult::Read);
}

} // namespace orvanta
