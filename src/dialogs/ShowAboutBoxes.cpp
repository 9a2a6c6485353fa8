// The window's about commands: the Help menu's item writes what this computer is into the
// settings file and shows the first two boxes one after the other; two items the window hides
// show the first and the third. Each box is made for one showing, placed over the window, shown
// modally and freed.

#include "dialogs/DialogSupport.h"
#include "dialogs/TAboutBox.h"
#include "dialogs/TAboutBox1.h"
#include "dialogs/TAboutBoxGA.h"
#include "foundation/SysInfoTool.h"
#include "ui/TMForm.h"

namespace orvanta {

namespace {

template <class Box> int ShowAboutBoxOverMainForm() {
    Box box;
    (void)ShowModalOverMainForm(box, 1, 7);
    return 0;
}

} // namespace

int TMForm::ShowAboutBox1() {
    return ShowAboutBoxOverMainForm<TAboutBox1>();
}

int TMForm::ShowAboutBox() {
    return ShowAboutBoxOverMainForm<TAboutBox>();
}

int TMForm::ShowAboutBoxGA() {
    return ShowAboutBoxOverMainForm<TAboutBoxGA>();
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
