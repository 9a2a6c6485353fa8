#pragma once
// The result window of find in files: one row per file found (its number, name and full path),
// the searched folder and the count. A click on a hit (or Enter on the selected one) asks about a
// changed editor text as Open does, then opens the file in the editor, puts it first in the
// recent files, selects the matching line after a string search, and closes the window.

#include "platform/Text.h"
#include "platform/components/TButton.h"
#include "platform/components/TForm.h"
#include "platform/components/TLabel.h"
#include "platform/components/TStatusBar.h"
#include "platform/components/TStringGrid.h"

#include <string>
#include <vector>

namespace orvanta {

class TFindFilenameForm;

class TDspResultFileForm : public TForm {
public:
    /// `finder` is the dialog that searched; its line indexes tell a string search.
    explicit TDspResultFileForm(TFindFilenameForm &finder);
    ~TDspResultFileForm() override;
    TDspResultFileForm(const TDspResultFileForm &) = delete;
    TDspResultFileForm &operator=(const TDspResultFileForm &) = delete;

    /// The full paths of the hits; the grid gets a row for each below its header.
    void SetFilePathStl(std::vector<std::u16string> paths);
    /// The file names, index for index with the paths.
    void SetFilenameStl(std::vector<std::u16string> names) { FilenameStl = std::move(names); }
    /// The rows of the hits and the count text.
    void WriteIntoStrGrid(TStringGrid &grid);
    /// The folder that was searched.
    void SetTargetDir(const std::u16string &folder);

    void FormCreate();
    /// A mouse button released over the grid, on the cell (col, row); -1 off the cells.
    void ResultStrGridMouseUp(int col, int row);
    void ResultStrGridKeyDown(int key, int shift);

    static constexpr int kClientWidth = 989;
    static constexpr int kClientHeight = 279;

    TStringGrid ResultStrGrid{u"ResultStrGrid"};
    TLabel SearchLabel{u"SearchLabel"};
    TLabel MainTargetDirLabel{u"MainTargetDirLabel"};
    TLabel DspCntLabel{u"DspCntLabel"};
    TLabel MsgLabel{u"MsgLabel"};
    TButton CloseBitBtn{u"CloseBitBtn"};
    TButton HelpBitBtn{u"HelpBitBtn"};
    TStatusBar StatusBar1{u"StatusBar1"};
    TComponent ApplicationEvents1{u"ApplicationEvents1", TComponentKind::Other};

    std::vector<std::u16string> FilenameStl;
    std::vector<std::u16string> FilePathStl;
    std::u16string TargetDir;
    Language lang = Language::Japanese;

private:
    /// Opens the file of hit `row` (from 1) as its click does.
    void OpenHit(int row);

    TFindFilenameForm &finder_;
};

} // namespace orvanta
