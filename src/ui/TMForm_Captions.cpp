// The main window's caption as the controller's three setters build it: a title, the current
// file's name, the state's text and, for the full caption, the path.

#include "ui/TMForm.h"
#include "ui/TMFormTexts.h"
#include "ui/TMainForm.h"

namespace orvanta {

namespace texts = mform_texts;

void TMForm::ShowMFormCaption(CaptionSetter setter, const std::u16string &text,
                              const std::u16string &path) {
    const std::size_t slash = path.find_last_of(u'/');
    const std::u16string name = slash == std::u16string::npos ? path : path.substr(slash + 1);
    MainForm.FileNameMF = name;
    // The full, the assembler's and the machine's titles are one and the same.
    const std::u16string title(texts::kStartCaption);
    switch (setter) {
    case CaptionSetter::Full:
        Caption = title + name + u"   " + text + u"   " + path;
        break;
    case CaptionSetter::Casl2:
        Caption = title + name + u"   " + text;
        break;
    case CaptionSetter::Comet2:
        Caption = title + name + u"   " + text + u"   ";
        break;
    }
}

} // namespace orvanta
