#pragma once
// The rewrite-memory dialog: while a stepped run is paused, the learner overwrites one word of
// main memory or of the stack area of the running machine, sees it at once in the memory or
// stack grid, and may put every word back as it was when the dialog opened (Restore All). A
// modal debugging tool, made for one showing.

#include "Comet2/comet2.h"
#include "dialogs/ReEditValStr.h"
#include "platform/Text.h"
#include "platform/components/TButton.h"
#include "platform/components/TEdit.h"
#include "platform/components/TForm.h"
#include "platform/components/TLabel.h"
#include "platform/components/TMemo.h"
#include "platform/components/TStatusBar.h"

#include <array>
#include <cstdint>
#include <string>

namespace orvanta {

class TReWriteMryForm : public TForm {
public:
    TReWriteMryForm();
    ~TReWriteMryForm() override;
    TReWriteMryForm(const TReWriteMryForm &) = delete;
    TReWriteMryForm &operator=(const TReWriteMryForm &) = delete;

    // Handlers
    /// Language, labels, captions and hints, the guide text, and the snapshot of the memory.
    void FormCreate();
    /// Reads both edits, then writes the word into memory or the stack area.
    void ApplyBitBtnClick();
    void RestoreBitBtnClick();
    void CloseBitBtnClick();
    /// The long hint into the main window's second status bar and into StatusBar1.
    void ShowHintAtStatusBars(const std::u16string &longHint);

    /// The dialog's normaliser on one of its edits.
    bool ReEditValStr(TEdit &edit);
    /// The snapshot of main memory and the stack area: 0, or -1 without a machine.
    int SaveAllMemories();
    /// Every word of the snapshot back, each row shown: 0; -1 without a machine, -11 when a
    /// stack cell refuses the write.
    int RestoreAllMry();
    /// One word of main memory (0 to 6800), its row shown: 0; -11 (with a box) above 6800,
    /// -199 without a machine.
    int ReWriteMryAtAdr(int value, int address);
    /// One word of the stack area (65035 to 65535), its row shown: 0; -11 (with a box) outside,
    /// -199 without a machine.
    int ReWriteMryValAtStackAreaAdr(int value, int address);

    [[nodiscard]] Language Lang() const { return lang_; }
    /// The address and the value last read from the edits.
    [[nodiscard]] const ReEditState &AdrState() const { return adrState_; }
    [[nodiscard]] const ReEditState &ValState() const { return valState_; }

    static constexpr int kClientWidth = 521;
    static constexpr int kClientHeight = 334;
    /// Main-memory words the snapshot holds (0 to 6800) and stack cells (0 to 500).
    static constexpr int kMryWords = comet2::MaxMemory + 1;
    static constexpr int kStackWords = comet2::MaxStackArea + 1;

    TMemo Memo1{u"Memo1"};
    TLabel Label2{u"Label2"};
    TEdit AdrValEdit{u"AdrValEdit"};
    TLabel Label3{u"Label3"};
    TEdit MryValEdit{u"MryValEdit"};
    TLabel Label1{u"Label1"};
    TLabel ResultMsgLabel{u"ResultMsgLabel"};
    TLabel SafeMsgLabel{u"SafeMsgLabel"};
    TLabel ReadyLabel{u"ReadyLabel"};
    TButton ApplyBitBtn{u"ApplyBitBtn"};
    TButton CloseBitBtn{u"CloseBitBtn"};
    TButton RestoreBitBtn{u"RestoreBitBtn"};
    TStatusBar StatusBar1{u"StatusBar1"};
    TComponent ApplicationEvents1{u"ApplicationEvents1", TComponentKind::Other};

private:
    void DesignForm();
    /// The captions of a language (Japanese the design's).
    void SetCaptions(Language lang);
    void SetCaptionsAndHints();
    /// The address 65536 or above: the warning box, nothing written.
    void ShowNoSuchAddressBox(int address) const;

    Language lang_ = Language::Japanese;
    ReEditState adrState_;
    ReEditState valState_;
    std::array<std::int16_t, kMryWords> savedMry_{};
    std::array<std::int16_t, kStackWords> savedStack_{};
};

/// Makes the dialog, places it over the main window, shows it modally and frees it. 0.
int ShowReWriteMryForm();

} // namespace orvanta
