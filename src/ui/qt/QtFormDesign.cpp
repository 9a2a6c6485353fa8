#include "ui/qt/QtFormDesign.h"

namespace orvanta {

namespace {

using K = TComponentKind;
using A = TAlign;

const DesignExtra kExtras[] = {
    {u"SpeedTrackBarGroupBox", K::GroupBox, u"CtrlPanel", A::None, 4, 2, 212, 128,
     u"クロック周波数設定"},
    {u"StackAreaOpenButton", K::Button, u"CtrlPanel", A::None, 900, 8, 150, 28, u"Stack Area Open"},
    {u"MsgStrGridOpenButton", K::Button, u"CtrlPanel", A::None, 900, 40, 150, 28,
     u"Message Area Open"},
    {u"RegStrGrid", K::StringGrid, u"CtrlPanel", A::None, 1060, 8, 330, 46, u""},
};

const DesignPlace kPlaces[] = {
    {u"CtrlPanel", 0, 0, 0, 134},           {u"StatusBar1", 0, 0, 0, 22},
    {u"StatusBar2", 0, 0, 0, 22},           {u"MsgSplitter", 0, 0, 0, 4},
    {u"MemoMrySplitter", 0, 0, 4, 0},       {u"MryStackSplitter", 0, 0, 0, 4},
    {u"jKazuLabel", 12, 20, 196, 36},       {u"SpeedTrackBar", 12, 58, 196, 36},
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
    {u"FileNewToolButton", u"新規"},
    {u"FileNewTemplateToolButton", u"ひな型"},
    {u"FileOpenToolButton", u"開く"},
    {u"FileSaveToolButton", u"保存"},
    {u"", u""},
    {u"UndoToolButton", u"元に戻す"},
    {u"CutToolButton", u"切取"},
    {u"CopyToolButton", u"コピー"},
    {u"PasteToolButton", u"貼付"},
    {u"DeleteToolButton", u"削除"},
    {u"", u""},
    {u"FindToolButton", u"検索"},
    {u"ReplaceToolButton", u"置換"},
    {u"FileInFilesToolButton", u"ファイル検索"},
    {u"GoToLineToolButton", u"行へ"},
    {u"MoveToMryAdrToolButton", u"アドレスへ"},
    {u"MoveToMryValToolButton", u"値を探す"},
    {u"", u""},
    {u"AssembleToolButton", u"アセンブル"},
    {u"RunAutoStepToolButton", u"実行"},
    {u"RunOneStepToolButton", u"ステップ"},
    {u"RunAutoStepAgainToolButton", u"再開"},
    {u"KExitToolButton", u"終了"},
    {u"RunFastToolButton", u"高速実行"},
    {u"HaultToolButton", u"強制終了"},
    {u"", u""},
    {u"EffAdrCntToolButton", u"実効アドレス"},
    {u"RollBackToolButton", u"ロールバック"},
    {u"HelpToolButton", u"ヘルプ"},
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
