#pragma once
// The values the core reads from the main window. The Qt window implements this; a program
// without a window installs HeadlessMainFormHost and sets its fields.

#include "platform/Text.h"

#include <cstddef>
#include <string>
#include <vector>

namespace orvanta {

class MainFormHost {
public:
    virtual ~MainFormHost() = default;
    /// The user interface's language.
    [[nodiscard]] virtual Language GetLang() const = 0;
    /// The editor's lines as typed.
    [[nodiscard]] virtual const std::vector<std::u16string> &GetMemoLines() const = 0;
    [[nodiscard]] virtual int GetMemoLineCount() const = 0;
    /// Editor line n (from 0) as typed; empty when the editor has no such line, so a caller
    /// that looks a position up in it finds none instead of reading past the editor's lines.
    [[nodiscard]] std::u16string GetMemoLine(int n) const {
        const std::vector<std::u16string> &lines = GetMemoLines();
        if (n < 0 || static_cast<std::size_t>(n) >= lines.size())
            return {};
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
    /// Sets the main-window object's language.
    virtual void setLanguage(Language lang) = 0;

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

} // namespace orvanta
