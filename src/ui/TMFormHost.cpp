/*
 * Answers the core's questions by reading the window's form and the global controller at the
 * moment of each call, so no copy here can go stale. The prepared lines are handed out by
 * reference, so a caller that keeps that reference sees later changes to them.
 */
#include "ui/TMFormHost.h"

#include "ui/TMForm.h"
#include "ui/TMainForm.h"

namespace orvanta {

const std::vector<std::u16string> &TMFormHost::GetMemoLines() const {
    return form_.Memo.Lines();
}

int TMFormHost::GetMemoLineCount() const {
    return form_.Memo.LineCount();
}

std::u16string TMFormHost::GetFileNameMF() const {
    return form_.FileNameAtPresent;
}

int TMFormHost::GetPreparedLineCount() const {
    return static_cast<int>(form_.MslNtab.size());
}

const std::vector<std::u16string> &TMFormHost::GetMslNtab() const {
    return form_.MslNtab;
}

int TMFormHost::GetFileInGuard() const {
    return MainForm.FileInGuard;
}

void TMFormHost::SetFileInGuard(int guard) {
    MainForm.FileInGuard = guard;
}

int TMFormHost::GetDSShokikaIndex() const {
    return MainForm.DSShokikaIndex;
}

int TMFormHost::GetDSShokikaValue() const {
    return MainForm.DSShokikaEditData.value;
}

} // namespace orvanta
