/*
 * Decides which host the assembly code reaches: the one last passed to InstallAssemblyOwner or,
 * while that pointer is null, a headless fallback. Callers get a reference either way, so they
 * need no null test.
 */
#include "driver/AssemblyHost.h"

namespace orvanta {

namespace {

/// The host of an assembly without a window: it makes the lists the driver fills and shows
/// nothing; memory starts at zero.
class HeadlessAssemblyHost final : public AssemblyHost {
public:
    void CountAsmPass() override {}
    int SetStlSrcFromTPO(const TTakePrgOut &) override { return 0; }
    int SetStlSrcFromBD(const TBasicData &) override { return 0; }
    void EnsureLineLists() override {
        for (std::unique_ptr<LineList> *list :
             {&TpoLineList, &BdLineList, &DspLineList, &MergedLineList, &FifthLineList}) {
            // A list that already exists keeps its content, so repeated calls neither clear it nor
            // replace the object.
            if (!*list)
                *list = std::make_unique<LineList>();
        }
    }
    int AlignStlSrcForDsp() override { return 0; }
    int RemoveBlankBeforeCommaStl(const LineList &, LineList &) override { return 0; }
    void CopyTrimmedLines() override {}
    int MergeLinesForDsp(const LineList &, const LineList &, LineList &) override { return 0; }
    int SetLineIndexTables() override { return 0; }
    int GetMryShokikaIndex() override { return 0; }
    void DspMachineInGrids() override {}
    int DspClockFrequency() override { return -1; }
};

// Not owned: nothing here deletes it, so a host must be uninstalled with null before it is
// destroyed.
AssemblyHost *installedOwner = nullptr;

AssemblyHost &HeadlessOwner() {
    // Built on first use and then kept, so its lists and error total are still there when an
    // installed host goes away.
    static HeadlessAssemblyHost host;
    return host;
}

} // namespace

AssemblyHost &AssemblyOwner() {
    return installedOwner != nullptr ? *installedOwner : HeadlessOwner();
}

void InstallAssemblyOwner(AssemblyHost *host) {
    installedOwner = host;
}

} // namespace orvanta
