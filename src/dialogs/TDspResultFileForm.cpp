/*
 * Lists the hits of a file search in a grid and opens the one picked in the editor. The caller
 * hands over paths and names, then calls WriteIntoStrGrid, which takes its row count from the
 * paths and its wording from lang, so creation must come before it too. Mouse and Enter meet in
 * ResultStrGridMouseUp, which checks the row before OpenHit turns it into an index. Paths, names
 * and the finder's line indexes are matched by position, so they must keep the same order.
 */
#include "dialogs/TDspResultFileForm.h"

#include "dialogs/FileOpen.h"
#include "dialogs/FindFilenameFormTexts.h"
#include "dialogs/RecentFiles.h"
#include "dialogs/TFindFilenameForm.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "seams/MainFormHost.h"
#include "ui/StartUp.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"

namespace orvanta {

namespace texts = find_texts;

namespace {

constexpr TDesignPlace kPlaces[] = {
    // clang-format off
    {u"SearchLabel", u"", 8, 8, 150, 18},
    {u"MainTargetDirLabel", u"", 160, 8, 820, 18},
    {u"DspCntLabel", u"", 8, 30, 500, 18},
    {u"MsgLabel", u"", 8, 52, 970, 18},
    {u"ResultStrGrid", u"", 8, 74, 973, 152},
    {u"CloseBitBtn", u"", 790, 230, 90, 26},
    {u"HelpBitBtn", u"", 890, 230, 90, 26},
    {u"StatusBar1", u"", 0, 0, 0, 20, TAlign::Bottom},
    // clang-format on
};

constexpr int kNrWidth = 33;
constexpr int kNameWidth = 60;
constexpr int kPathWidth = 4000;

} // namespace

TDspResultFileForm::TDspResultFileForm(TFindFilenameForm &finder)
    : TForm(u"DspResultFileForm"), finder_(finder) {
    Register({&SearchLabel, &MainTargetDirLabel, &DspCntLabel, &MsgLabel, &ResultStrGrid,
              &CloseBitBtn, &HelpBitBtn, &StatusBar1, &ApplicationEvents1});
    Design(kPlaces);
    SetClientSize(kClientWidth, kClientHeight);
    SetBorderStyle(TBorderStyle::bsDialog);
    ResultStrGrid.SetSize(3, 2);
    ResultStrGrid.SetFixed(1, 1);
    ResultStrGrid.SetColWidth(0, kNrWidth);
    ResultStrGrid.SetColWidth(1, kNameWidth);
    ResultStrGrid.SetColWidth(2, kPathWidth);
    ResultStrGrid.SetElideInMiddle(true);
    MsgLabel.SetFont({u"", 0, 0, 0, true});
    CloseBitBtn.SetModalResult(TModalResult::mrOk);
    CloseBitBtn.SetCancel(true);
    WriteTextTable(*this, texts::ResultDesignTexts(), Language::Japanese);

    OnCreate = [this] { FormCreate(); };
    // The grid has the keyboard, so that Enter opens the selected hit.
    OnActivate = [this] { ResultStrGrid.SetFocus(); };
    OnShowHint = [](const std::u16string &hint) {
        if (MForm != nullptr)
            MForm->ShowHintAtStatusBar2(hint);
    };
    ResultStrGrid.OnKeyDown = [this](int key, int shift) { ResultStrGridKeyDown(key, shift); };
    ResultStrGrid.OnMouseUp = [this](const TGridMouse &e) { ResultStrGridMouseUp(e.Col, e.Row); };
}

TDspResultFileForm::~TDspResultFileForm() {
    Destroy();
}

void TDspResultFileForm::FormCreate() {
    // WriteIntoStrGrid later chooses its count text by this value.
    lang = Current<MainFormHost>().GetLang();
    WriteTextTable(*this, texts::ResultCreatedTexts(), lang);
}

void TDspResultFileForm::SetFilePathStl(std::vector<std::u16string> paths) {
    FilePathStl = std::move(paths);
    // The extra row is the header: three paths give four rows. The cells get their text only from
    // WriteIntoStrGrid.
    ResultStrGrid.SetSize(ResultStrGrid.ColCount(), static_cast<int>(FilePathStl.size()) + 1);
}

void TDspResultFileForm::WriteIntoStrGrid(TStringGrid &grid) {
    grid.SetCell(0, 0, std::u16string(texts::kHeaderNr));
    grid.SetCell(1, 0, std::u16string(texts::kHeaderFilename));
    grid.SetCell(2, 0, std::u16string(texts::kHeaderPath));
    const int n = static_cast<int>(FilePathStl.size());
    for (int k = 1; k <= n; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        grid.SetCell(0, k, IntToU16(k));
        // Names can be fewer than paths; the row then gets an empty name instead of a read past
        // the end.
        grid.SetCell(1, k, i < FilenameStl.size() ? FilenameStl[i] : std::u16string());
        grid.SetCell(2, k, FilePathStl[i]);
    }
    std::u16string count;
    // Japanese puts the number first and has one form. The other language has a singular for
    // exactly one hit, so 0 hits are worded like 2.
    if (lang == Language::Japanese) {
        count = IntToU16(n) + std::u16string(texts::kCountJapaneseAfter);
    } else if (n == 1) {
        count = std::u16string(texts::kCountOneBefore) + IntToU16(n) +
                std::u16string(texts::kCountOneAfter);
    } else {
        count =
            std::u16string(texts::kCountBefore) + IntToU16(n) + std::u16string(texts::kCountAfter);
    }
    DspCntLabel.SetCaption(count);
}

void TDspResultFileForm::SetTargetDir(const std::u16string &folder) {
    TargetDir = folder;
    MainTargetDirLabel.SetCaption(folder);
}

// Row 1 shows index 0, so the last valid row equals the number of paths: with three hits, rows 1
// to 3 pass and row 4 does nothing.
void TDspResultFileForm::ResultStrGridMouseUp(int col, int row) {
    // Off the cells, on the header, or below the last hit: nothing.
    if (col < 0 || row < 1 || row > static_cast<int>(FilePathStl.size()))
        return;
    OpenHit(row);
}

// Column 0 is passed only to satisfy the test for a cell; the selected row gets the same range
// check as a click.
void TDspResultFileForm::ResultStrGridKeyDown(int key, int /*shift*/) {
    if (key == vkReturn)
        ResultStrGridMouseUp(0, ResultStrGrid.Selection().Top);
}

void TDspResultFileForm::OpenHit(int row) {
    const auto i = static_cast<std::size_t>(row - 1);
    const std::u16string path = Trim(FilePathStl[i]);
    if (MForm == nullptr)
        return;
    // The hit takes the editor's place as Open does, so a changed text is asked about first; a
    // Cancel leaves the text and this list as they were, for another hit or for a save.
    if (MainForm.AskSaveModifiedText() != 0)
        return;
    if (FileOpen1Accept(*MForm, path) < 0) {
        (void)Current<MessageBox>().Show(std::u16string(texts::kOpenFailed),
                                         std::u16string(kAppTitle), MsgBoxKind::Plain,
                                         MsgBoxButtons::Ok);
    }
    // A file that failed to open still goes first in the recent files.
    ReadWriteRecentFileAtIniFile(MainForm, path);
    // Without line indexes there is no line to mark. The hit in row 3 uses entry 2 of them.
    if (const std::vector<int> *lines = finder_.LineIndexes();
        lines != nullptr && i < lines->size()) {
        // The whole matching line, up to its last non-blank character.
        const int line = (*lines)[i];
        // Looked up only after the open, since the line number counts in the file found and not in
        // the text that was there before.
        TMemo &memo = MForm->Memo;
        const int start = memo.LineStartIndex(line);
        // A negative start means the editor gives no place for this line, so Lines() is not
        // indexed with it.
        if (start >= 0) {
            // Only trailing blanks go, so the selection starts at the line's beginning: "  LAD
            // GR1,5  " selects 11 characters.
            const std::u16string code = TrimRight(memo.Lines()[static_cast<std::size_t>(line)]);
            memo.SetSelection(start, static_cast<int>(code.size()));
        }
        memo.SetFocus();
    }
    (void)Close();
}

} // namespace orvanta
