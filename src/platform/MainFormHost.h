#pragma once
// The values the core reads from the main window. The Qt window implements this; tests use
// FakeMainFormHost and set its fields.

#include <string>
#include <vector>

namespace orvanta {

class MainFormHost {
public:
    virtual ~MainFormHost() = default;
    /// The user interface's language: 0 Japanese, 1 English.
    [[nodiscard]] virtual int GetLang() const = 0;
    /// The editor's lines as typed.
    [[nodiscard]] virtual const std::vector<std::u16string> &GetMemoLines() const = 0;
    [[nodiscard]] virtual int GetMemoLineCount() const = 0;
    /// Load address of the first program: 0, 5 or 10.
    [[nodiscard]] virtual int GetBinCodeOffset() const = 0;
    /// Initial SP of a run: 65535, 65530 or 65520.
    [[nodiscard]] virtual int GetStackTopSP() const = 0;
    /// Path of the current source file.
    [[nodiscard]] virtual std::u16string GetFileNameMF() const = 0;
};

/// A host whose values are plain fields; the default when no window exists.
class FakeMainFormHost : public MainFormHost {
public:
    int GetLang() const override { return lang; }
    const std::vector<std::u16string> &GetMemoLines() const override { return memoLines; }
    int GetMemoLineCount() const override { return static_cast<int>(memoLines.size()); }
    int GetBinCodeOffset() const override { return binCodeOffset; }
    int GetStackTopSP() const override { return stackTopSP; }
    std::u16string GetFileNameMF() const override { return fileName; }

    int lang = 1;
    std::vector<std::u16string> memoLines;
    int binCodeOffset = 0;
    int stackTopSP = 65535;
    std::u16string fileName;
};

} // namespace orvanta
