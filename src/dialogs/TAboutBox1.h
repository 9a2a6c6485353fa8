#pragma once
// The first about box of the Help menu: the product's names, version and rights; the version
// label leads to the support page and the author label starts a mail, both turning red with the
// hand while the mouse is over them; the icon's double click tells what system this is. It takes
// the main window's language, and stands a third of the way down the main window's screen.

#include "dialogs/TAboutBoxFrame.h"

namespace orvanta {

class TAboutBox1 : public TAboutBoxFrame {
public:
    TAboutBox1();
    ~TAboutBox1() override { Destroy(); }
    TAboutBox1(const TAboutBox1 &) = delete;
    TAboutBox1 &operator=(const TAboutBox1 &) = delete;

    TLabel ProductNameLabel{u"ProductNameLabel"};
    TLabel OrvantaLabel{u"OrvantaLabel"};
    TLabel AuthorLabel{u"AuthorLabel"};
    TLabel NationLabel{u"NationLabel"};

    static constexpr int kWidth = 298;
    static constexpr int kHeight = 246;

    void FormCreate();
    void FormShow();
    void OKButtonClick();
    void VersionLabelMouseEnter();
    void VersionLabelMouseLeave();
    void VersionLabelClick();
    void AuthorLabelMouseEnter();
    void AuthorLabelMouseLeave();
    void AuthorLabelClick();
    void OnProgramIconDblClick();
    void FormClose() {}
    void FormDestroy() {}
    void CopyrightLabelMouseEnter() {}
    void CopyrightLabelMouseLeave() {}
};

} // namespace orvanta
