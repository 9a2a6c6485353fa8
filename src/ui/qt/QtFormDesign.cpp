#include "ui/qt/QtFormDesign.h"

namespace orvanta {

namespace {

using K = TComponentKind;
using A = TAlign;

const DesignExtra kExtras[] = {
    {u"SpeedTrackBarGroupBox", K::GroupBox, u"CtrlPanel", A::None, 4, 2, 212, 128,
     u"クロック周波数設定"},
    {u"RegStrGrid", K::StringGrid, u"CtrlPanel", A::None, 770, 78, 240, 46, u""},
};

const DesignPlace kPlaces[] = {
    {u"CtrlPanel", 0, 0, 0, 134},
    {u"StatusBar1", 0, 0, 0, 22},
    {u"StatusBar2", 0, 0, 0, 22},
    {u"MsgSplitter", 0, 0, 0, 4},
    {u"MemoMrySplitter", 0, 0, 4, 0},
    {u"MryStackSplitter", 0, 0, 0, 4},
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
    // The message grids' pop-up items are the window's own models.
    return {};
}
std::span<const DesignToolButton> DesignToolButtons() {
    return kToolButtons;
}

} // namespace orvanta
