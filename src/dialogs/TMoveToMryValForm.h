#pragma once
// The find-value window: made hidden at start-up, shown beside the main window (never modal)
// until the learner closes it. Each Find selects the next memory row whose word equals the typed
// value and numbers it against the total counted when the search began; past the last match a
// box ends the search and the next Find starts again at row 0. Its one key,
// [MoveToMryValForm] "MryValEditText", is read at creation and written at the end.

#include "platform/Text.h"
#include "platform/components/TButton.h"
#include "platform/components/TEdit.h"
#include "platform/components/TForm.h"
#include "platform/components/TLabel.h"
#include "platform/components/TStatusBar.h"

#include <cstdint>
#include <string>

namespace orvanta {

class TStringGrid;

/// Whether memory-grid row `row` holds the value: the tokens of its column 4 after the
/// character field (the word in hexadecimal, unsigned, and signed without its sign) read as
/// "0x" hexadecimal or decimal numbers, one of them equal to `value`.
[[nodiscard]] bool MryRowHoldsValue(const TStringGrid &grid, int row, std::int32_t value);

class TMoveToMryValForm : public TForm {
public:
    TMoveToMryValForm();
    ~TMoveToMryValForm() override;
    TMoveToMryValForm(const TMoveToMryValForm &) = delete;
    TMoveToMryValForm &operator=(const TMoveToMryValForm &) = delete;

    /// No search, the language and its texts, the ini key.
    void FormCreate();
    /// The language and its texts again.
    void FormShow();
    /// The next match, or the end of the search.
    void FindBitBtnClick();
    /// Hides the window and ends the search.
    void CloseBitBtnClick();
    void MryValEditChange();
    /// The rows of the memory grid that hold `value`.
    [[nodiscard]] int CountMatches(std::int32_t value) const;
    void ReadIniFile();
    void WriteIniFile();
    /// The long hint into the main window's StatusBar2 and this window's StatusBar1.
    void ShowHintAtStatusBars(const std::u16string &hint);

    static constexpr int kClientWidth = 403;
    static constexpr int kClientHeight = 196;

    TEdit MryValEdit{u"MryValEdit"};
    TLabel MsgLabel1{u"MsgLabel1"};
    TLabel MsgLabel2{u"MsgLabel2"};
    TLabel MsgLabel3{u"MsgLabel3"};
    TButton OkBitBtn{u"OkBitBtn"};
    TButton CloseBitBtn{u"CloseBitBtn"};
    TButton HelpBitBtn{u"HelpBitBtn"};
    TStatusBar StatusBar1{u"StatusBar1"};
    TComponent ApplicationEvents1{u"ApplicationEvents1", TComponentKind::Other};

    // The search.
    Language lang = Language::Japanese;
    std::int32_t SearchedVal = 0;
    int NextRow = 0;
    int MatchNr = 0;
    bool Counted = false;
    std::u16string TotalText;

private:
    void SetTexts();
    /// Back to no search: row 0, no match, nothing counted (the label stays).
    void ResetSearch();
    /// The search ended or was left: no search and an empty label.
    void EndSearch();

    bool reading_ = false;
};

/// The window from its creation at start-up to the program's end, else null.
extern TMoveToMryValForm *MoveToMryValForm;

/// The start-up's sixth form: made hidden, its key read; freed at the end, its key written.
void CreateMoveToMryValForm();
void DestroyMoveToMryValForm();

/// Shows the window (or brings the shown one to the front) over the main window at 1/6 of its
/// height; 0.
int ShowMoveToMryValForm();

} // namespace orvanta
