/*
 * Holds the window's design figures as constant tables and hands each out as a span over a static
 * array, so nothing is copied and a span stays valid while the program runs. The tables refer to
 * controls by name alone, so the compiler does not notice a misspelt or renamed one.
 */
#include "ui/qt/QtFormDesign.h"

namespace orvanta {

namespace {

// Left, top, width, height. The first six rows give only a thickness. The others are laid out by
// hand: 458 + 150 leaves 6 before the next button at 614, and 614 + 150 leaves 6 before 770, so
// widening one means moving those to its right.
const DesignPlace kPlaces[] = {
    {u"CtrlPanel", 0, 0, 0, 134},
    {u"StatusBar1", 0, 0, 0, 22},
    {u"StatusBar2", 0, 0, 0, 22},
    {u"MsgSplitter", 0, 0, 0, 4},
    {u"MemoMrySplitter", 0, 0, 4, 0},
    {u"MryStackSplitter", 0, 0, 0, 4},
    {u"SpeedTrackBarGroupBox", 4, 2, 212, 128},
    {u"jKazuLabel", 12, 20, 196, 36},
    {u"SpeedTrackBar", 12, 58, 196, 36},
    {u"StateLabel", 12, 98, 196, 30},
    {u"TraceGroupBox", 222, 2, 230, 128},
    {u"ScodeCheckBox", 10, 30, 105, 28},
    {u"MryCheckBox", 118, 30, 105, 28},
    {u"StackCheckBox", 10, 76, 105, 28},
    {u"RegCheckBox", 118, 76, 105, 28},
    {u"EffAdrCntBitBtn", 458, 4, 150, 124},
    {u"RollBackBitBtn", 614, 4, 150, 124},
    {u"StackAreaOpenButton", 770, 6, 130, 30},
    {u"MsgStrGridOpenButton", 770, 40, 130, 30},
    {u"RegStrGrid", 770, 78, 240, 46},
};

// The run's commands right after the file commands, and the run's tools after them: a narrow
// window folds the buttons at the end into the bar's overflow, never those a run needs.
const DesignToolButton kToolButtons[] = {
    {u"FileNewToolButton"},
    {u"FileNewTemplateToolButton"},
    {u"FileOpenToolButton"},
    {u"FileSaveToolButton"},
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
    {u"HelpToolButton"},
};

// The flags are horizontal, then vertical: the last two grids scroll through their rows but not
// sideways.
const DesignScrollBars kScrollBars[] = {
    {u"RegAStrGrid", false, false},
    {u"RegStrGrid", false, false},
    {u"MsgStrGrid", false, true},
    {u"StackStrGrid", false, true},
};

// Every register, eight rows of memory, three of the messages and of an open stack area.
const DesignLeastRows kLeastRows[] = {
    {u"RegPanel", u"RegAStrGrid", 11},
    {u"MryStrGrid", u"MryStrGrid", 8},
    {u"MsgWarnPanel", u"MsgStrGrid", 3},
    {u"MryStackPanel", u"StackStrGrid", 3},
};

// Three of the four grids whose rows kLeastRows counts; the message grid is not among them.
const std::u16string_view kCompactGrids[] = {u"RegAStrGrid", u"MryStrGrid", u"StackStrGrid"};

} // namespace

std::span<const DesignLeastRows> DesignLeastHeights() {
    return kLeastRows;
}
std::span<const std::u16string_view> DesignCompactGrids() {
    return kCompactGrids;
}
std::span<const DesignScrollBars> DesignGridScrollBars() {
    return kScrollBars;
}
std::span<const DesignPlace> DesignPlaces() {
    return kPlaces;
}
// Separators come through as entries with an empty name, so a caller tests for that before looking
// a button up.
std::span<const DesignToolButton> DesignToolButtons() {
    return kToolButtons;
}

} // namespace orvanta
