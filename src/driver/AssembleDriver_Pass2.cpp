// The second half of the assembly pass: display lists, placement of the programs, unreferenced
// names, loading into the machine, the display copies of the source, the success report and
// the memory outside the programs.

#include "Comet2/comet2.h"
#include "Comet2/comet2_Init.h"
#include "CorrectScode/CorrectScode.h"
#include "TakePrgOut/TTakePrgOut.h"
#include "driver/AssembleDriver.h"
#include "driver/AssembleDriverTexts.h"
#include "foundation/AssemblerSettings.h"
#include "foundation/TBasicData.h"
#include "foundation/TLabelStore.h"
#include "foundation/TimeVcl.h"
#include "platform/ServiceSlot.h"
#include "seams/MainFormHost.h"
#include "seams/ReportView.h"
#include "seams/RunHost.h"
#include "ui/TMainForm.h"

namespace orvanta {

bool AssembleDriver::PlacementSteps() {
    (void)MainForm.SetStlSrcFromTPO(TakePrgOut);
    (void)MainForm.SetStlSrcFromBD(BD);
    if (!Gate(0))
        return false;
    if (!Gate(BD.SetAbAdrAtStart()))
        return false;
    for (int i = 0; i < BD.PeekPrgKazuInFile(); ++i)
        (void)LS.DspUnrefLabel(i);
    (void)BD.DspUnrefPrgName();
    if (!Gate(0))
        return false;
    CS.CopyLabelsToBD();
    if (!Gate(LoadAllPrg(*MainForm.mm)))
        return false;
    // The display copies of the source: the memory grid's source column and the highlight of the
    // executing line read them.
    MainForm.EnsureLineLists();
    (void)MainForm.AlignStlSrcForDsp();
    (void)MainForm.RemoveBlankBeforeCommaStl(*MainForm.BdLineList, *MainForm.DspLineList);
    MainForm.CopyTrimmedLines();
    if (!Gate(0))
        return false;
    const TMainForm::LineList editorLines = Current<MainFormHost>().GetMemoLines();
    (void)MainForm.MergeLinesForDsp(editorLines, *MainForm.DspLineList, *MainForm.MergedLineList);
    (void)MainForm.SetLineIndexTables();
    return true;
}

void AssembleDriver::ShowSuccess() {
    const int lang = engFlag_ != 0 ? 1 : 0;
    Current<ReportView>().SetMFormCaptionCASL2(
        std::u16string(report_texts::kPassCaption.Pick(lang)), u"");
    DspAsmOkReport();
    RunHost &host = Current<RunHost>();
    const int lines = static_cast<int>(MainMsgList.size());
    host.DspAsmView(AsmView::MsgWarnPanelHeight, host.GetMsgStrGridRowHeight() * (lines + 1));
}

void AssembleDriver::InitMry(comet2 &machine) {
    RunHost &host = Current<RunHost>();
    SetMryShokika(machine, MainForm.GetMryShokikaIndex());
    host.DspAsmView(AsmView::DspStackStrGrid, 0);
    LS.SetAllLabels();
    LS.SetLineValuesOfPrgs();
    host.DspAsmView(AsmView::DspMryStrGrid, 0);
    MainForm.SetMaxDefinedMemory(machine.GetMaxMemoryInFile());
    ZenLabelSource labels;
    labels.zenLabelKazu = BD.GetZenLabelKazu();
    labels.lineKazu = BD.GetLineKazu();
    labels.labelStr = [](int line) { return BD.GetLabelStr(line); };
    labels.abAdrAtLine = [](int line) { return BD.GetAbAdrAtLine(line); };
    (void)machine.CopyZenLabelFromBD(labels);
    TimeVcl.SetLinkEnd();
}

void AssembleDriver::WriteSuccessLine() const {
    const std::u16string line =
        std::u16string(report_texts::kSuccessHead) + u"(" + TimeVcl.GetTimeDiffStr("ReadFileTime") +
        u", " + TimeVcl.GetTimeDiffStr("AssembleTime") + u", " +
        TimeVcl.GetTimeDiffStr("LinkTime") + std::u16string(report_texts::kSuccessTail);
    Current<ReportView>().CopyLines(ReportGrid::MsgStrGrid, 0, {line});
}

} // namespace orvanta
