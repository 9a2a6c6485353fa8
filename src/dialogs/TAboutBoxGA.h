#pragma once
// The third about box, on a menu item the window hides: the product's name, version and rights;
// the author label leads to the support page in the assembler's language at the moment of the
// click.

#include "dialogs/TAboutBoxFrame.h"

namespace orvanta {

class TAboutBoxGA : public TAboutBoxFrame {
public:
    TAboutBoxGA();
    ~TAboutBoxGA() override { Destroy(); }
    TAboutBoxGA(const TAboutBoxGA &) = delete;
    TAboutBoxGA &operator=(const TAboutBoxGA &) = delete;

    TLabel ProductName{u"ProductName"};
    TLabel AuthorLabel{u"AuthorLabel"};
    TLabel Comments{u"Comments"};

    static constexpr int kWidth = 298;
    static constexpr int kHeight = 235;

    void OnCreateForm();
    void OnShowForm();
    void AuthorLabelClick();
    void VersionLabelClick() {}
};

} // namespace orvanta
