// The second half of the assembly pass: display lists, placement of the programs, unreferenced
// names, loading into the machine, the display copies of the source, the success report and
// the memory outside the programs.

#include "Comet2/MachineHost.h"
#include "Comet2/comet2.h"
#include "Comet2/comet2_Init.h"
#include "CorrectScode/CorrectScode.h"
#include "TakePrgOut/TTakePrgOut.h"
#include "driver/AssembleDriver.h"
#include "driver/AssembleDriverTexts.h"
#include "driver/AssemblyHost.h"
#include "foundation/AssemblerSettings.h"
#include "foundation/TBasicData.h"
#include "foundation/TLabelStore.h"
#include "foundation/TimeVcl.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "seams/MainFormHost.h"
#include "seams/ReportView.h"
#include "seams/RunHost.h"

namespace orvanta {

// Runs only after ProgramSteps has succeeded, with the machine that AssemblePass provided. False
// makes PassSteps return kPassAgain, so the steps after a failed gate are skipped.
bool AssembleDriver::PlacementSteps() {
    (void)AssemblyOwner().SetStlSrcFromTPO(TakePrgOut);
    (void)AssemblyOwner().SetStlSrcFromBD(BD);
    if (!Gate(0))
        return false;
    // Placement comes before the load because LoadAllPrg reads the program starts from BD. A
    // result of 1 means the programs end above kMaxMemory, -1 that the end came out negative.
    if (!Gate(BD.SetAbAdrAtStart()))
        return false;
    for (int i = 0; i < BD.PeekPrgKazuInFile(); ++i)
        (void)LS.DspUnrefLabel(i);
    (void)BD.DspUnrefPrgName();
    if (!Gate(0))
        return false;
    CS.CopyLabelsToBD();
    if (!Gate(LoadAllPrg(*RunOwner().mm)))
        return false;
    // The display copies of the source: the memory grid's source column and the highlight of the
    // executing line read them.
    AssemblyHost &view = AssemblyOwner();
    // The calls below dereference BdLineList, DspLineList and MergedLineList, so the lists have to
    // exist first.
    view.EnsureLineLists();
    (void)view.AlignStlSrcForDsp();
    (void)view.RemoveBlankBeforeCommaStl(*view.BdLineList, *view.DspLineList);
    view.CopyTrimmedLines();
    if (!Gate(0))
        return false;
    const AssemblyHost::LineList editorLines = Current<MainFormHost>().GetMemoLines();
    (void)view.MergeLinesForDsp(editorLines, *view.DspLineList, *view.MergedLineList);
    (void)view.SetLineIndexTables();
    return true;
}

void AssembleDriver::ShowSuccess() {
    const Language lang = engFlag_;
    Current<ReportView>().SetMFormCaptionCASL2(
        std::u16string(report_texts::kPassCaption.Pick(lang)), u"");
    DspAsmOkReport();
    RunHost &host = Current<RunHost>();
    // Counted after DspAsmOkReport, which rebuilds MainMsgList. The panel gets one row more than
    // there are lines: 4 lines make 5 row heights.
    const int lines = static_cast<int>(MainMsgList.size());
    host.DspAsmView(AsmView::MsgWarnPanelHeight, host.GetMsgStrGridRowHeight() * (lines + 1));
}

void AssembleDriver::InitMry(comet2 &machine) {
    RunHost &host = Current<RunHost>();
    SetMryShokika(machine, AssemblyOwner().GetMryShokikaIndex());
    host.DspAsmView(AsmView::DspStackStrGrid, 0);
    // ProgramSteps made this call before the placement; it is repeated now that the programs have
    // their starts.
    LS.SetAllLabels();
    LS.SetLineValuesOfPrgs();
    host.DspAsmView(AsmView::DspMryStrGrid, 0);
    RunOwner().SetMaxDefinedMemory(machine.GetMaxMemoryInFile());
    ZenLabelSource labels;
    labels.zenLabelKazu = BD.GetZenLabelKazu();
    labels.lineKazu = BD.GetLineKazu();
    // The callbacks read the global BD when they are called, so filling this struct copies no
    // label table.
    labels.labelStr = [](int line) { return BD.GetLabelStr(line); };
    labels.abAdrAtLine = [](int line) { return BD.GetAbAdrAtLine(line); };
    (void)machine.CopyZenLabelFromBD(labels);
    TimeVcl.SetLinkEnd();
}

// PassSteps calls this last, after InitMry has marked the link end. The line goes straight to the
// grid and does not enter MainMsgList.
void AssembleDriver::WriteSuccessLine() const {
    const std::u16string line =
        std::u16string(report_texts::kSuccessHead) + u"(" + TimeVcl.GetTimeDiffStr("ReadFileTime") +
        u", " + TimeVcl.GetTimeDiffStr("AssembleTime") + u", " +
        TimeVcl.GetTimeDiffStr("LinkTime") + std::u16string(report_texts::kSuccessTail);
    Current<ReportView>().CopyLines(ReportGrid::MsgStrGrid, 0, {line});
}

} // namespace orvanta
