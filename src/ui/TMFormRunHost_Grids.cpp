// The machine's rows land in the window's register, memory and stack grids.
#include "ui/TMForm.h"
#include "ui/TMFormRunHost.h"
#include "ui/TMainForm.h"
#include "ui/WordFormats.h"

namespace orvanta {

void TMFormRunHost::DspRegGR(int n, int value) {
    form_.DspRegGR(n, value);
}

void TMFormRunHost::DspRegPR(int value) {
    form_.DspRegPR(value);
}

void TMFormRunHost::DspRegSP(int value) {
    form_.DspRegSP(value);
}

// The three flags are plain ints that the compiler cannot tell apart, so the order of, sf, zf must
// hold at each call.
void TMFormRunHost::DspRegFlags(int of, int sf, int zf, Language engFlag) {
    form_.DspRegFlags(of, sf, zf, engFlag);
}

void TMFormRunHost::DspRegAll(const RegSnapshot &regs) {
    form_.DspRegAll(regs);
}

// The register calls above go to the window's own methods, but a memory word goes straight to the
// grid helper that the stack row shares; the last argument alone decides which grid changes.
void TMFormRunHost::DspWordAtMryRow(int value, int row) {
    DspWordAtStrGridRow(MainForm.mm.get(), value, row, form_.MryStrGrid);
}

void TMFormRunHost::DspWordAtStackRow(int value, int row) {
    DspWordAtStrGridRow(MainForm.mm.get(), value, row, form_.StackStrGrid);
}

} // namespace orvanta
