#pragma once
// The values the core reads from the main window. The Qt window implements this; tests use
// FakeMainFormHost and set its fields.

#include <cstddef>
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
    /// Editor line n (from 0) as typed; empty when the editor has no such line, so a caller
    /// that looks a position up in it finds none instead of reading past the editor's lines.
    [[nodiscard]] std::u16string GetMemoLine(int n) const {
        const std::vector<std::u16string> &lines = GetMemoLines();
        if (n < 0 || static_cast<std::size_t>(n) >= lines.size()) return {};
        return lines[static_cast<std::size_t>(n)];
    }
    /// Load address of the first program: 0, 5 or 10.
    [[nodiscard]] virtual int GetBinCodeOffset() const = 0;
    /// Initial SP of a run: 65535, 65530 or 65520.
    [[nodiscard]] virtual int GetStackTopSP() const = 0;
    /// Path of the current source file.
    [[nodiscard]] virtual std::u16string GetFileNameMF() const = 0;
    /// Line count of the prepared source list (the editor's lines after preparation).
    [[nodiscard]] virtual int GetPreparedLineCount() const = 0;
    /// Sets the main-window object's language (0 Japanese, 1 English).
    virtual void setLanguage(int lang) = 0;

    // Source road (file reading)
    /// The prepared source list file reading consumes (on the first-paint road the editor's
    /// lines as they are).
    [[nodiscard]] virtual const std::vector<std::u16string> &GetMslNtab() const = 0;
    /// Guards file reading within one action: 0 set by the assemble action, 99 by file reading.
    [[nodiscard]] virtual int GetFileInGuard() const = 0;
    virtual void SetFileInGuard(int guard) = 0;

    // Load offset and stack top
    /// The controller sets the values of the learner's choices here, where every reader finds
    /// them.
    virtual void SetBinCodeOffset(int /*offset*/) {}
    virtual void SetStackTopSP(int /*top*/) {}

    // Initial value of DS areas
    /// The DS mode as the user chose it, unchecked: 0 zero, 1 random, 2 #ABCD, 3 the user's
    /// value, 4 nothing written.
    [[nodiscard]] virtual int GetDSShokikaIndex() const { return 0; }
    /// The user's value for DS areas (mode 3).
    [[nodiscard]] virtual int GetDSShokikaValue() const { return 0; }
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
    int GetPreparedLineCount() const override { return static_cast<int>(mslNtab.size()); }
    void setLanguage(int language) override { setLanguageCalls.push_back(language); }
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

    int lang = 1;
    std::vector<std::u16string> memoLines;
    int binCodeOffset = 0;
    int stackTopSP = 65535;
    std::u16string fileName;
    std::vector<int> setLanguageCalls; ///< every setLanguage argument, in order
    // Source road (file reading)
    std::vector<std::u16string> mslNtab; ///< the prepared source list
    int FileInGuard = 0;
    // Initial value of DS areas
    int dsShokikaIndex = 0;
    int dsShokikaValue = 0;
};

} // namespace orvanta
