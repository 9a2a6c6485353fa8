#pragma once
// What the three about boxes share: a panel holding the program's icon, the version and rights
// labels and the labels each box adds, an OK button below it (the default button, with the
// focus; Esc closes the box), a language flag, and the links every box opens through the
// desktop's shell (the support page, a mail to the authors).

#include "platform/Text.h"
#include "platform/components/TButton.h"
#include "platform/components/TForm.h"
#include "platform/components/TImage.h"
#include "platform/components/TLabel.h"
#include "platform/components/TPanel.h"

#include <string>

namespace orvanta {

class TAboutBoxFrame : public TForm {
public:
    TPanel Panel1{u"Panel1"};
    TImage ProgramIcon{u"ProgramIcon"};
    TLabel VersionLabel{u"VersionLabel"};
    TLabel CopyrightLabel{u"CopyrightLabel"};
    TButton OKButton{u"OKButton"};

    /// The box's language, taken at creation.
    Language Lang = Language::Japanese;

    // Colours of the boxes' labels (BGR).
    static constexpr int kMaroon = 0x000080;
    static constexpr int kGreen = 0x008000;
    static constexpr int kRed = 0x0000FF;
    static constexpr int kNavy = 0x800000;

protected:
    /// A box of that name and client size with the shared controls in their places; the box
    /// registers and places its own labels after.
    TAboutBoxFrame(std::u16string name, int width, int height);

    /// "Ver. " and the version text, and the rights line, as AppInfo holds them.
    void ShowVersionAndRights();
    /// The support page of a language through the shell; its answer.
    bool OpenSupportPage(Language lang);
    /// "mailto:" + the authors' address + "?Subject=" + subject (+ what follows), through the
    /// shell; its answer.
    bool OpenMail(const std::u16string &subjectAndMore);
    /// A label that turns to `colour` (and shows the hand or not).
    static void LookOf(TLabel &label, int colour, bool hand);
    /// A label of the box's own design: caption, font size, boldness and colour.
    static void Style(TLabel &label, std::u16string_view caption, int size, bool bold, int colour);
    /// Closes the box as OK does.
    void CloseOk() { SetModalResult(TModalResult::mrOk); }
};

} // namespace orvanta
