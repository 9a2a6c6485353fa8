#pragma once
// The main window as the core sees it: the values the assembler and the machine read from the
// window (editor lines, load offset, stack top, language of the controller, the file guard, the
// DS mode) come from the window's models and the controller's fields.

#include "seams/MainFormHost.h"
#include "seams/StackTop.h"

#include <string>
#include <vector>

namespace orvanta {

class TMForm;

class TMFormHost : public MainFormHost {
public:
    explicit TMFormHost(TMForm &form) : form_(form) {}

    /// The controller's language; its one home.
    Language GetLang() const override { return lang_; }
    void setLanguage(Language lang) override { lang_ = lang; }
    const std::vector<std::u16string> &GetMemoLines() const override;
    int GetMemoLineCount() const override;
    int GetBinCodeOffset() const override { return binCodeOffset_; }
    int GetStackTopSP() const override { return stackTopSP_; }
    std::u16string GetFileNameMF() const override;
    int GetPreparedLineCount() const override;
    const std::vector<std::u16string> &GetMslNtab() const override;
    int GetFileInGuard() const override;
    void SetFileInGuard(int guard) override;
    void SetBinCodeOffset(int offset) override { binCodeOffset_ = offset; }
    void SetStackTopSP(int top) override { stackTopSP_ = top; }
    int GetDSShokikaIndex() const override;
    int GetDSShokikaValue() const override;

private:
    TMForm &form_;
    Language lang_ = Language::Japanese;
    int binCodeOffset_ = 0;
    int stackTopSP_ = stack_top::kAddress;
};

} // namespace orvanta
