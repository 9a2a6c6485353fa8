#pragma once
// The assembler's settings: message language, program count of the current file, the limit on
// secondary report lines and the option flags of the assembler settings dialog. Plain data that
// holds its start values before any code runs; assemblies never reset it.

#include "platform/Text.h"

#include <cstdint>
#include <string>

namespace orvanta {

class TAssemblerSettings {
public:
    constexpr TAssemblerSettings() = default;

    [[nodiscard]] Language GetLang() const { return engFlag_; }
    void SetLang(Language language) { engFlag_ = language; }
    /// The flag as a number: any non-zero value is English.
    void SetLang(int lang) { engFlag_ = LanguageOfEngFlag(lang); }

    [[nodiscard]] int GetPrgKazuInFile() const { return prgKazuInFile_; }
    void SetPrgKazuInFile(int count) { prgKazuInFile_ = count; }

    /// Lines of each object's secondary list shown in the report: 51 or more all, 0 or less none.
    [[nodiscard]] int GetMaxNoRefLabelWarnKazuAtDsp() const { return maxNoRefLabelWarnKazuAtDsp_; }
    void SetMaxNoRefLabelWarnKazuAtDsp(int limit) { maxNoRefLabelWarnKazuAtDsp_ = limit; }

    // The option flags are bytes: getters widen them, setters keep the low byte.
    [[nodiscard]] int GetGR1SpaceCommaErrorFlag() const { return bGR1SpaceCommaErrorFlag; }
    void SetGR1SpaceCommaErrorFlag(int v) { bGR1SpaceCommaErrorFlag = LowByte(v); }
    [[nodiscard]] int GetNoFreeLineDCDS_Flag() const { return bNoFreeLineDCDS_Flag; }
    void SetNoFreeLineDCDS_Flag(int v) { bNoFreeLineDCDS_Flag = LowByte(v); }
    [[nodiscard]] int GetCommentSemiColonFlag() const { return bCommentSemiColonFlag; }
    void SetCommentSemiColonFlag(int v) { bCommentSemiColonFlag = LowByte(v); }
    [[nodiscard]] int GetCompactAssembleFlag() const { return bCompactAssembleFlag; }
    void SetCompactAssembleFlag(int v) { bCompactAssembleFlag = LowByte(v); }
    [[nodiscard]] int GetRetSemiColonErrorFlag() const { return bRetSemiColonErrorFlag; }
    void SetRetSemiColonErrorFlag(int v) { bRetSemiColonErrorFlag = LowByte(v); }

    /// Called in every pass's reset sequence; the settings survive assemblies, so it does nothing.
    void Reset() {}

    /// i when 0 <= i < program count, else 0. The text names the caller and is not used.
    [[nodiscard]] int CorrectPrgNr(int i, const std::u16string &caller = u"") const;

    /// True for program 0, for every program without compact assembly, and otherwise for a
    /// program that another one links to.
    [[nodiscard]] bool GetPrgInUse(int i) const;
    /// The first program whose START line <= line < END line; -1 when none holds the line.
    [[nodiscard]] int GetPrgNrAtLine(int line) const;
    /// Marks program 0 as in use in every store.
    void SetFirstPrgInUse();

private:
    static constexpr std::uint8_t LowByte(int v) { return static_cast<std::uint8_t>(v & 0xFF); }

    Language engFlag_ = Language::English;
    int prgKazuInFile_ = 0;
    int maxNoRefLabelWarnKazuAtDsp_ = 3;

public:
    std::uint8_t bGR1SpaceCommaErrorFlag = 0;
    std::uint8_t bNoFreeLineDCDS_Flag = 1;
    std::uint8_t bCommentSemiColonFlag = 1;
    std::uint8_t bCompactAssembleFlag = 0;
    std::uint8_t bRetSemiColonErrorFlag = 0;
};

/// The single settings object.
extern constinit TAssemblerSettings BDG;

/// The free twin of TAssemblerSettings::CorrectPrgNr.
[[nodiscard]] int CorrectPrgNr(int i, const std::u16string &caller = u"");

} // namespace orvanta
