#pragma once
// The stopwatch: four spans of the user's work (reading the file, assembling, linking, running)
// measured on one of three clocks the user chooses, as milliseconds or as a short duration text.

#include "platform/Text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace orvanta {

class TTimeVcl {
public:
    /// The six moments, in the order of the stamp arrays.
    enum StampIdx : std::size_t {
        ReadFileStart,
        AssembleStart,
        AssembleEnd,
        LinkEnd,
        RunStart,
        RunEnd,
        kStampKazu
    };
    /// Kind 0 counts the steady clock in ticks of 100 ns, so its frequency is fixed.
    static constexpr std::int64_t kQpcFrequency = 10'000'000;

    TTimeVcl() = default;

    // Each stamp reads the clock of the current kind once and returns 0 (-1 after an
    // impossible kind).
    int SetReadFileStart();
    int SetAssembleStart();
    int SetAssembleEndTime();
    int SetLinkEnd();
    int SetRunStart();
    int SetRunEnd();

    /// The span "ReadFileTime", "AssembleTime", "LinkTime" or "RunTime" in whole milliseconds;
    /// 0 for any other name.
    [[nodiscard]] int DetTimeDiff(std::string_view spanName);
    /// The span as a short duration text for the report and the end-of-run notices.
    [[nodiscard]] std::u16string GetTimeDiffStr(std::string_view spanName);

    /// 0 steady counter, 1 wall clock in microseconds, 2 process time in milliseconds; any
    /// other value selects 0.
    void SetTimeFunction(int kind) { TimeFunction = kind >= 0 && kind <= 2 ? kind : 0; }
    [[nodiscard]] int GetTimeFunction() const { return TimeFunction; }
    void SetLang(Language language) { Lang = language; }
    /// The flag as a number: any non-zero value is English.
    void SetLang(int lang) { Lang = LanguageOfEngFlag(lang); }

    [[nodiscard]] static std::int64_t DetTimeDiff_QPC(std::int64_t a, std::int64_t b);
    [[nodiscard]] static std::int64_t DetTimeDiff_Chrono(std::int64_t a, std::int64_t b);
    [[nodiscard]] static int DetTimeDiff_Clock(int a, int b);
    [[nodiscard]] static std::u16string GetTimeDiffStr_QPC(std::int64_t a, std::int64_t b);
    [[nodiscard]] static std::u16string GetTimeDiffStr_Chrono(std::int64_t a, std::int64_t b);
    [[nodiscard]] static std::u16string GetTimeDiffStr_Clock(int a, int b);

    int TimeFunction = 0;
    Language Lang = Language::English; ///< no text of the stopwatch depends on it
    std::array<int, kStampKazu> StampClock{};
    std::array<std::int64_t, kStampKazu> StampChrono{};
    std::array<std::int64_t, kStampKazu> StampQPC{};

private:
    int Stamp(StampIdx which, const char16_t *tag);
    /// The stamps a span runs between; nothing for an unknown name.
    [[nodiscard]] static std::optional<std::pair<StampIdx, StampIdx>>
    SpanStamps(std::string_view spanName);
    /// Reports an impossible clock kind and stamps the process clock at `which` instead.
    void ReportBadKind(StampIdx which, const char16_t *tag);
};

/// The single stopwatch.
extern TTimeVcl TimeVcl;

} // namespace orvanta
