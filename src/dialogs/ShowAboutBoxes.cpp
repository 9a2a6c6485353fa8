// The window's about commands: the Help menu's item writes what this computer is into the
// settings file and shows the first two boxes one after the other; two items the window hides
// show the first and the third. Each box is made for one showing, placed over the window, shown
// modally and freed.

#include "dialogs/TAboutBox.h"
#include "dialogs/TAboutBox1.h"
#include "dialogs/TAboutBoxGA.h"
#include "foundation/SysInfoTool.h"
#include "ui/TMForm.h"

namespace orvanta {

namespace {

template <class Box> int ShowAboutBoxOver(TMForm &form) {
    Box box;
    box.Create();
    TDialogPlace place{box.ClientWidth(), box.ClientHeight()};
    (void)form.PlaceDialog(place, 1, 7);
    box.Place(place.Left, place.Top);
    (void)box.ShowModal();
    return 0;
}

} // namespace

int TMForm::ShowAboutBox1() {
    return ShowAboutBoxOver<TAboutBox1>(*this);
}

int TMForm::ShowAboutBox() {
    return ShowAboutBoxOver<TAboutBox>(*this);
}

int TMForm::ShowAboutBoxGA() {
    return ShowAboutBoxOver<TAboutBoxGA>(*this);
}

void TMForm::HelpAboutMenuItemClick() {
    TSysInfoTool::WriteSysInfoToIni();
    (void)ShowAboutBox1();
    (void)ShowAboutBox();
}

void TMForm::AboutBoxLegacy6MenuItemClick() {
    (void)ShowAboutBox1();
}

void TMForm::OnAboutBoxGlobalAreaMenuItemClick() {
    (void)ShowAboutBoxGA();
}

} // namespace orvanta
