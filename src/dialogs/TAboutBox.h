#pragma once
// The second about box of the Help menu: the product's names, version and rights; the Orvanta
// label leads to the support page and the rights label starts one mail to the authors, both with
// the hand while the mouse is over them. It takes the assembler's language.

#include "dialogs/TAboutBoxFrame.h"

namespace orvanta {

class TAboutBox : public TAboutBoxFrame {
public:
    TAboutBox();
    ~TAboutBox() override { Destroy(); }
    TAboutBox(const TAboutBox &) = delete;
    TAboutBox &operator=(const TAboutBox &) = delete;

    TLabel ProductNameLabel{u"ProductNameLabel"};
    TLabel LabelOrvanta{u"LabelOrvanta"};
    TLabel Label1{u"Label1"};
    TLabel AtPlaceLable{u"AtPlaceLable"};

    static constexpr int kWidth = 288;
    static constexpr int kHeight = 234;

    /// 1 once this box has started a mail.
    int MailFlag = 0;

    void OnFormCreate();
    void OnFormShow();
    void OnFormActivate() {}
    void OKButtonClick();
    void OnLabelOrvantaClick();
    void OnLabelOrvantaMouseEnter();
    void OnLabelOrvantaMouseLeave();
    void OnCopyrightLabelClick();
    void OnCopyrightLabelMouseEnter();
    void OnCopyrightLabelMouseLeave();
};

} // namespace orvanta
