#pragma once
// The effective-address window: a small tool window beside the main window that shows, while a
// program runs step by step, the effective address of the instruction to run next in three
// notations, the label and index register it is made of, and the word stored there in five
// notations. The machine fills it after every clock through the run host; the window formats,
// labels its fields in its language and takes its place from the settings file. It lives as
// long as the application and never takes the keyboard from the editor.

#include "platform/Text.h"
#include "platform/components/TForm.h"
#include "platform/components/TGroupBox.h"
#include "platform/components/TLabel.h"
#include "platform/components/TStatusBar.h"

#include <optional>
#include <string>

namespace orvanta {

class TEffAdrCntForm : public TForm {
public:
    TEffAdrCntForm();
    ~TEffAdrCntForm() override;
    TEffAdrCntForm(const TEffAdrCntForm &) = delete;
    TEffAdrCntForm &operator=(const TEffAdrCntForm &) = delete;

    /// Shows an effective address: hexadecimal, unsigned, signed, and "Adr(label) + GRx" when
    /// `label` (the operand's label, empty for none) names one. A negative address clears.
    void DspEffAdrInBox(int address, const std::u16string &label);
    /// Shows the word at the effective address in five notations.
    void DspValAtEffAdrInBox(int value);
    /// No word for an address where the machine keeps no memory: the word's fields empty and a
    /// note in the window's language that the address lies outside the memory.
    void DspNoWordAtEffAdrInBox();
    /// Empties the fields (a one-word instruction is next).
    void ClearEffAdrInBox();
    /// The language of the captions, before a show command shows it.
    void SetLangFlag(Language lang) { lang_ = lang; }
    [[nodiscard]] Language LangFlag() const { return lang_; }

    // Handlers
    /// The assembler's language, its captions and hints, then the place from the settings.
    void FormCreate();
    /// The assembler's language, when the captions show another, becomes the captions' and
    /// hints' language; what the fields show of the machine stays. The language switch runs it
    /// at once, so the window never waits for a paint to follow.
    void FormPaint();
    /// The settings' position keys: both 0 give the design place, else centred on the window.
    void ReadIniFile();
    /// The long hint into the main window's second status bar and into StatusBar1.
    void ShowHintAtStatusBars(const std::u16string &longHint);

    static constexpr int kClientWidth = 261;
    static constexpr int kClientHeight = 228;
    static constexpr int kDesignLeft = 354;
    static constexpr int kDesignTop = 99;

    TGroupBox EffAdrGroupBox{u"EffAdrGroupBox"};
    TLabel HexLabel{u"HexLabel"};
    TLabel DecLabel{u"DecLabel"};
    TLabel UDecLabel{u"UDecLabel"};
    TLabel SDecLabel{u"SDecLabel"};
    TLabel Label1{u"Label1"};
    TLabel HexValLabel{u"HexValLabel"};
    TLabel Label3{u"Label3"};
    TLabel UDecValLabel{u"UDecValLabel"};
    TLabel Label5{u"Label5"};
    TLabel SDecValLabel{u"SDecValLabel"};
    TLabel ByLabelAdrLabel{u"ByLabelAdrLabel"};
    TGroupBox CntAtEffAdrGroupBox{u"CntAtEffAdrGroupBox"};
    TLabel Label10{u"Label10"};
    TLabel HexValLabel2{u"HexValLabel2"};
    TLabel Label15{u"Label15"};
    TLabel UDecValLabel2{u"UDecValLabel2"};
    TLabel Label17{u"Label17"};
    TLabel SDecValLabel2{u"SDecValLabel2"};
    TLabel MojiValLabel2{u"MojiValLabel2"};
    TLabel BinValLabel2{u"BinValLabel2"};
    TStatusBar StatusBar1{u"StatusBar1"};
    TComponent ApplicationEvents1{u"ApplicationEvents1", TComponentKind::Other};

private:
    void DesignForm();
    /// The captions and hints of the window's language; the value fields show their
    /// placeholders until the machine first fills them, and then keep what it showed.
    void ApplyLang();

    Language lang_ = Language::Japanese;
    /// The language the captions show now; none before the first.
    std::optional<Language> shownLang_;
    /// The machine has filled the fields (or cleared them for a one-word instruction).
    bool filled_ = false;
    /// The fields show the note of an address outside the memory, which follows the language.
    bool noWord_ = false;
};

/// The window while the application has made it, else null.
extern TEffAdrCntForm *EffAdrCntForm;
/// The third form of the start: made, created and left to the main window's paint to show.
void MakeEffAdrCntForm();
void FreeEffAdrCntForm();

/// "+ 21", " 0", " -1": a plus and a blank before a number above 0, a blank before the others.
[[nodiscard]] std::u16string SignedFieldText(int value);
/// The window's character form: "'A'" for 32 to 126 ("'''" for the apostrophe), two blanks for
/// any other value (the value is not cut to 16 bits for this test).
[[nodiscard]] std::u16string EffAdrMoziText(int value);

} // namespace orvanta
