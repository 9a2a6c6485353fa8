#pragma once
// The main window's values for a program that has none (orvanta-batch, the fuzz targets, the
// benchmarks, the default when nothing is installed): plain fields the program sets.

#include "seams/MainFormHost.h"
#include "seams/StackTop.h"

#include <string>
#include <vector>

namespace orvanta {

class HeadlessMainFormHost : public MainFormHost {
public:
    Language GetLang() const override { return lang; }
    const std::vector<std::u16string> &GetMemoLines() const override { return memoLines; }
    int GetMemoLineCount() const override { return static_cast<int>(memoLines.size()); }
    int GetBinCodeOffset() const override { return binCodeOffset; }
    int GetStackTopSP() const override { return stackTopSP; }
    std::u16string GetFileNameMF() const override { return fileName; }
    int GetPreparedLineCount() const override { return static_cast<int>(mslNtab.size()); }
    /// No window object takes the language; GetLang answers `lang`.
    void setLanguage(Language /*language*/) override {}
    // Source road (file reading)
    const std::vector<std::u16string> &GetMslNtab() const override { return mslNtab; }
    int GetFileInGuard() const override { return FileInGuard; }
    void SetFileInGuard(int guard) override { FileInGuard = guard; }
    // Load offset and stack top
    void SetBinCodeOffset(int offset) override { binCodeOffset = offset; }
    void SetStackTopSP(int top) override { stackTopSP = top; }
    // Initial value of DS areas
    int GetDSShokikaIndex() const override { return dsShokikaIndex; }
    int GetDSShokikaValue() const override { return dsShokikaValue; }

    Language lang = Language::English;
    std::vector<std::u16string> memoLines;
    int binCodeOffset = 0;
    int stackTopSP = stack_top::kAddress;
    std::u16string fileName;
    // Source road (file reading)
    std::vector<std::u16string> mslNtab; ///< the prepared source list
    int FileInGuard = 0;
    // Initial value of DS areas
    int dsShokikaIndex = 0;
    int dsShokikaValue = 0;
};

} // namespace orvanta
