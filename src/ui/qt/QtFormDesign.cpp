#include "ui/qt/QtFormDesign.h"

namespace orvanta {

namespace {

using K = TComponentKind;
using A = TAlign;

const DesignExtra kExtras[] = {
    {u"StackAreaOpenButton", K::Button, u"CtrlPanel", A::None, 900, 8, 150, 28, u"Stack Area Open"},
    {u"MsgStrGridOpenButton", K::Button, u"CtrlPanel", A::None, 900, 40, 150, 28,
     u"Message Area Open"},
    {u"RegStrGrid", K::StringGrid, u"CtrlPanel", A::None, 1060, 8, 330, 46, u""},
};

const DesignPlace kPlaces[] = {
    {u"CtrlPanel", 0, 0, 0, 134},           {u"StatusBar1", 0, 0, 0, 22},
    {u"StatusBar2", 0, 0, 0, 22},           {u"MsgSplitter", 0, 0, 0, 4},
    {u"MemoMrySplitter", 0, 0, 4, 0},       {u"MryStackSplitter", 0, 0, 0, 4},
    {u"SpeedTrackBarGroupBox", 4, 2, 212, 128}, {u"jKazuLabel", 12, 20, 196, 36},       {u"SpeedTrackBar", 12, 58, 196, 36},
    {u"StateLabel", 12, 98, 196, 30},       {u"TraceGroupBox", 224, 2, 300, 128},
    {u"ScodeCheckBox", 14, 30, 130, 28},    {u"MryCheckBox", 150, 30, 130, 28},
    {u"StackCheckBox", 14, 76, 130, 28},    {u"RegCheckBox", 150, 76, 130, 28},
    {u"EffAdrCntBitBtn", 532, 4, 190, 124}, {u"RollBackBitBtn", 730, 4, 160, 124},
    {u"RegStrGrid", 1060, 8, 330, 46},
};

const DesignEntry kPopupItems[] = {
    {u"Copytheselectedmessagesonclick1", u"PopupMenuOnMsgStrGrid",
     u"Copy the selected messages on click", u""},
    {u"MenuItem_0", u"PopupMenuOnMsgErrorStrGrid", u"Copy", u""},
};

const DesignToolButton kToolButtons[] = {
    {u"FileNewToolButton"},
    {u"FileNewTemplateToolButton"},
    {u"FileOpenToolButton"},
    {u"FileSaveToolButton"},
    {u""},
    {u"UndoToolButton"},
    {u"CutToolButton"},
    {u"CopyToolButton"},
    {u"PasteToolButton"},
    {u"DeleteToolButton"},
    {u""},
    {u"FindToolButton"},
    {u"ReplaceToolButton"},
    {u"FileInFilesToolButton"},
    {u"GoToLineToolButton"},
    {u"MoveToMryAdrToolButton"},
    {u"MoveToMryValToolButton"},
    {u""},
    {u"AssembleToolButton"},
    {u"RunAutoStepToolButton"},
    {u"RunOneStepToolButton"},
    {u"RunAutoStepAgainToolButton"},
    {u"KExitToolButton"},
    {u"RunFastToolButton"},
    {u"HaultToolButton"},
    {u""},
    {u"EffAdrCntToolButton"},
    {u"RollBackToolButton"},
    {u"HelpToolButton"},
};

const DesignScrollBars kScrollBars[] = {
    {u"RegAStrGrid", false, false},
    {u"RegStrGrid", false, false},
    {u"MsgStrGrid", false, true},
    {u"StackStrGrid", false, true},
};

} // namespace

std::span<const DesignScrollBars> DesignGridScrollBars() {
    return kScrollBars;
}
std::span<const DesignExtra> DesignExtras() {
    return kExtras;
}
std::span<const DesignPlace> DesignPlaces() {
    return kPlaces;
}
std::span<const DesignEntry> DesignPopupItems() {
    return kPopupItems;
}
std::span<const DesignToolButton> DesignToolButtons() {
    return kToolButtons;
}

} // namespace orvanta
