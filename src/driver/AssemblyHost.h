#pragma once
// What an assembly needs of the window beyond the machine's run (MachineHost): the pass count,
// the display copies of the source that the memory grid and the highlight of the executing
// line read, the initial-value mode of memory, and the views after a fast run. The window's
// controller (`TMainForm`) implements it under the same names and installs itself; the driver
// reaches it through `AssemblyOwner()` and knows nothing above it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvanta {

class TBasicData;
class TTakePrgOut;

class AssemblyHost {
public:
    using LineList = std::vector<std::u16string>;

    AssemblyHost() = default;
    virtual ~AssemblyHost() = default;
    AssemblyHost(const AssemblyHost &) = delete;
    AssemblyHost &operator=(const AssemblyHost &) = delete;

    /// The assembly driver's actions the run entries start; the driver sets them
    /// (InstallRunActions).
    struct RunDriverActions {
        std::function<void()> assemble; ///< the window's assembly (sets AsmErrKazu)
        std::function<void()> assembleAndStartAutoStep;
        std::function<void()> assembleAndRunFast;
        std::function<void()> assembleAndRunFastWithRisk;
    };
    RunDriverActions RunActions;
    int AsmErrKazu = 0; ///< error total of the last assembly

    /// The four lists of the views and a fifth that stays empty; null until made.
    std::unique_ptr<LineList> TpoLineList, BdLineList, DspLineList, MergedLineList, FifthLineList;

    /// One more assembly pass (the window's AsmPassCount).
    virtual void CountAsmPass() = 0;
    /// Fills the frame checker's lines (one per editor line); their count.
    virtual int SetStlSrcFromTPO(const TTakePrgOut &tpo) = 0;
    /// Fills BD's source lines (one per editor line); their count.
    virtual int SetStlSrcFromBD(const TBasicData &bd) = 0;
    // The display copies of the source lines, made after a placement without errors.
    /// Makes the view's line lists that do not exist yet (a pass without a window).
    virtual void EnsureLineLists() = 0;
    virtual int AlignStlSrcForDsp() = 0;
    virtual int RemoveBlankBeforeCommaStl(const LineList &source, LineList &destination) = 0;
    virtual void CopyTrimmedLines() = 0;
    virtual int MergeLinesForDsp(const LineList &editorLines, const LineList &codeLines,
                                 LineList &destination) = 0;
    /// The line tables from MergedLineList; the line count of MergedLineList.
    virtual int SetLineIndexTables() = 0;
    /// Memory initial-value mode 0 zero, 1 random, 2 pattern, 3 the user's value, 4 nothing.
    [[nodiscard]] virtual int GetMryShokikaIndex() = 0;
    /// The register, flag, stack and memory grids show the machine as it stands.
    virtual void DspMachineInGrids() = 0;
    /// The clock label after a fast run: clocks, run time and clock frequency; -1 when the run
    /// took no measurable time, else 0.
    virtual int DspClockFrequency() = 0;
};

/// The host of the assemblies: the controller while it exists, else a headless one that keeps
/// the lists and shows nothing.
[[nodiscard]] AssemblyHost &AssemblyOwner();
/// The controller installs itself (null: back to the headless one).
void InstallAssemblyOwner(AssemblyHost *host);

} // namespace orvanta
