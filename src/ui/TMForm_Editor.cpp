// The editor's operations on the main window: the comment toggle, the editor choice, the caption
// with the file's name and the control panel's look.

#include "platform/components/TFormTypes.h"
#include "ui/TMForm.h"
#include "ui/TMFormTexts.h"

#include <algorithm>

namespace orvanta {

namespace texts = mform_texts;

namespace {

/// The system colour of the application's work space.
constexpr int kClAppWorkSpace = static_cast<int>(0xFF00000CU);

std::u16string ToggledComment(const std::u16string &line) {
    return !line.empty() && line.front() == u';' ? line.substr(1) : u";" + line;
}

} // namespace

int TMForm::ToggleCommentLines(int first, int last) {
    if (Memo.ReadOnly())
        return 0;
    std::vector<std::u16string> lines = Memo.Lines();
    const int from = std::max(first, 0);
    const int to = std::min(last, static_cast<int>(lines.size()) - 1);
    if (from > to)
        return 0;
    for (int i = from; i <= to; ++i) {
        auto &line = lines[static_cast<std::size_t>(i)];
        line = ToggledComment(line);
    }
    // The toggled lines stay selected, so that a second toggle takes them back.
    int start = 0;
    for (int i = 0; i < from; ++i)
        start += static_cast<int>(lines[static_cast<std::size_t>(i)].size()) + 1;
    int end = start;
    for (int i = from; i <= to; ++i)
        end += static_cast<int>(lines[static_cast<std::size_t>(i)].size()) + (i < to ? 1 : 0);
    Memo.EditLines(lines, start, end - start);
    FileSaveToolButton.SetOwnEnabled(true);
    return 0;
}

int TMForm::ToggleCommentLine(int line) {
    return ToggleCommentLines(line, line);
}

bool TMForm::ToggleCommentOfSelection() {
    if (Memo.SelLength() <= 0)
        return false;
    const TMemoPos start = Memo.PosOfIndex(Memo.SelStart());
    const TMemoPos end = Memo.PosOfIndex(Memo.SelStart() + Memo.SelLength());
    // The selection's end decides, whichever way the selection was made.
    const int last = end.Col == 0 && end.Line > start.Line ? end.Line - 1 : end.Line;
    (void)ToggleCommentLines(start.Line, last);
    return true;
}

int TMForm::SetEditorChoice(bool memo) {
    // The flag pair is kept and written back; `Memo` stays the editor that every command reads,
    // and the rich editor never shows.
    MemoFlagPair = {static_cast<unsigned char>(memo ? 1 : 0),
                    static_cast<unsigned char>(memo ? 0 : 1)};
    Memo.SetAlign(TAlign::Client);
    Memo.SetVisible(true);
    RichEdit1.SetAlign(TAlign::Left);
    RichEdit1.SetWidth(0);
    RichEdit1.SetVisible(false);
    return 0;
}

void TMForm::OnMemoMenuItemClick() {
    (void)SetEditorChoice(true);
}

void TMForm::OnRichEditMenuItemClick() {
    (void)SetEditorChoice(false);
}

void TMForm::SetCaptionWithFileName(const std::u16string &text1, const std::u16string &text2) {
    const std::size_t slash = FullPathName.find_last_of(u'/');
    FileName = slash == std::u16string::npos ? FullPathName : FullPathName.substr(slash + 1);
    Caption = std::u16string(texts::kFileCaptionHead) + FileName + u"   " + text1 + u"   " + text2;
}

void TMForm::SetCtrlPanelLook(int look) {
    if (look != 0)
        return;
    SpeedTrackBarGroupBox.SetColor(kClAppWorkSpace);
    TFont font = TraceGroupBox.Font();
    font.Size = 11;
    font.Height = 0;
    TraceGroupBox.SetFont(font);
}

} // namespace orvanta
