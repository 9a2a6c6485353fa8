/*
 * Stamps the steps from reading a file to running it, and turns pairs of stamps into milliseconds
 * or display text. TimeFunction picks the clock: 0 steady, 1 wall, 2 CPU time of the process. Each
 * clock has its own stamp array, so both ends of a span must be stamped, and the span asked for,
 * under the same setting. Any other setting leads to an internal error report.
 */
#include "foundation/TimeVcl.h"

#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"

#include <chrono>
#include <limits>

namespace orvanta {

TTimeVcl TimeVcl;

namespace {

// Turns nanoseconds into ticks: a frequency of 10,000,000 would give a divisor of 100. The
// frequency must divide 1,000,000,000 evenly, or the cut divisor would skew the readings.
std::int64_t ReadQpc() {
    return Current<Clock>().SteadyNow().count() / (1'000'000'000 / TTimeVcl::kQpcFrequency);
}

// Kept in microseconds, which is why DetTimeDiff_Chrono divides by 1000.
std::int64_t ReadChrono() {
    return std::chrono::duration_cast<std::chrono::microseconds>(Current<Clock>().WallNow())
        .count();
}

int ReadClock() {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(Current<Clock>().ProcessCpuNow())
            .count();
    // The process clock is an int of milliseconds; a process older than 24 days of CPU time
    // keeps the last value rather than wrapping.
    return ms > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                : static_cast<int>(ms);
}

// A span beyond about 24.8 days of milliseconds stays at the int limit instead of wrapping to the
// other sign.
int ClampToInt(std::int64_t v) {
    if (v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

/// "S.T" for whole seconds and the cut tenths digit of a span of ms >= 1000.
std::u16string SecondsText(std::int64_t ms) {
    // The tenths are cut, not rounded: 2987 ms gives "2.9".
    return IntToU16(ms / 1000) + u"." + IntToU16((ms % 1000) / 100);
}

} // namespace

void TTimeVcl::ReportBadKind(StampIdx which, const char16_t *tag) {
    ReportInternalError(u"Prg else Error: " +
                        std::u16string(u"2TimeVcl\\DetTimeDiff_General_TimeVcl") + tag);
    // The CPU clock entry is stamped even here. The span queries pass AssembleEnd, so a query
    // under an unknown setting moves that entry.
    StampClock[which] = ReadClock();
}

// Writes only the array of the chosen clock; the other two keep their older stamps.
int TTimeVcl::Stamp(StampIdx which, const char16_t *tag) {
    switch (TimeFunction) {
    case 0:
        StampQPC[which] = ReadQpc();
        return 0;
    case 1:
        StampChrono[which] = ReadChrono();
        return 0;
    case 2:
        StampClock[which] = ReadClock();
        return 0;
    default:
        ReportBadKind(which, tag);
        return -1;
    }
}

int TTimeVcl::SetReadFileStart() {
    return Stamp(ReadFileStart, u" ReadFileStart 165D");
}
int TTimeVcl::SetAssembleStart() {
    return Stamp(AssembleStart, u" AssembleStart 265D");
}
int TTimeVcl::SetAssembleEndTime() {
    return Stamp(AssembleEnd, u" AssembleEndTime 30965D");
}
int TTimeVcl::SetLinkEnd() {
    return Stamp(LinkEnd, u" LinkEnd E6B0965D");
}
int TTimeVcl::SetRunStart() {
    return Stamp(RunStart, u" Start E6B0965D");
}
int TTimeVcl::SetRunEnd() {
    return Stamp(RunEnd, u" LinkEnd E6B0965D");
}

// Neighbouring spans share a stamp: AssembleStart ends the reading and begins the assembly,
// AssembleEnd does the same for linking. The time between LinkEnd and RunStart belongs to no span.
// Names must match exactly.
std::optional<std::pair<TTimeVcl::StampIdx, TTimeVcl::StampIdx>>
TTimeVcl::SpanStamps(std::string_view spanName) {
    if (spanName == "ReadFileTime")
        return std::pair{ReadFileStart, AssembleStart};
    if (spanName == "AssembleTime")
        return std::pair{AssembleStart, AssembleEnd};
    if (spanName == "LinkTime")
        return std::pair{AssembleEnd, LinkEnd};
    if (spanName == "RunTime")
        return std::pair{RunStart, RunEnd};
    return std::nullopt;
}

std::int64_t TTimeVcl::DetTimeDiff_QPC(std::int64_t a, std::int64_t b) {
    // (b - a) x 1000 / f, split so that a long uptime cannot overflow the product.
    const std::int64_t d = b - a;
    // With a frequency of 10,000,000 and d = 25,000,000, the whole seconds give 2 * 1000 and the
    // rest 5,000,000 * 1000 / 10,000,000 = 500, so 2500 ms.
    return d / kQpcFrequency * 1000 + d % kQpcFrequency * 1000 / kQpcFrequency;
}

std::int64_t TTimeVcl::DetTimeDiff_Chrono(std::int64_t a, std::int64_t b) {
    return (b - a) / 1000;
}

int TTimeVcl::DetTimeDiff_Clock(int a, int b) {
    // Widened before the subtraction, since the difference of two ints may not fit an int.
    return ClampToInt(static_cast<std::int64_t>(b) - a);
}

// An unknown span name gives 0, which looks the same as a span of no length; an unknown clock
// setting gives -4.
int TTimeVcl::DetTimeDiff(std::string_view spanName) {
    const auto span = SpanStamps(spanName);
    switch (TimeFunction) {
    case 0:
        return span ? ClampToInt(DetTimeDiff_QPC(StampQPC[span->first], StampQPC[span->second]))
                    : 0;
    case 1:
        return span ? ClampToInt(
                          DetTimeDiff_Chrono(StampChrono[span->first], StampChrono[span->second]))
                    : 0;
    case 2:
        return span ? DetTimeDiff_Clock(StampClock[span->first], StampClock[span->second]) : 0;
    default:
        ReportBadKind(AssembleEnd, u" E6B0965D");
        return -4;
    }
}

std::u16string TTimeVcl::GetTimeDiffStr_QPC(std::int64_t a, std::int64_t b) {
    const std::int64_t ms = DetTimeDiff_QPC(a, b);
    if (ms >= 1000)
        return SecondsText(ms) + u" sec";
    if (ms >= 1) {
        // The tenths of a millisecond: ((b - a) x 1000 mod f) x 10 / f.
        const std::int64_t rest = (b - a) % kQpcFrequency * 1000 % kQpcFrequency;
        return IntToU16(ms) + u"." + IntToU16(rest * 10 / kQpcFrequency) + u" msec";
    }
    // Reached by every span under one millisecond, negative ones included.
    return u"0 micro sec ";
}

std::u16string TTimeVcl::GetTimeDiffStr_Chrono(std::int64_t a, std::int64_t b) {
    const std::int64_t ms = DetTimeDiff_Chrono(a, b);
    if (ms == 0)
        return u"0 msec ";
    // A negative span also ends here and is shown in milliseconds; the wall clock can give one if
    // it is set back between two stamps.
    if (ms <= 999)
        return IntToU16(ms) + u" msec";
    return SecondsText(ms) + u" sec";
}

// All three texts end in a space, unlike the nonzero texts of the other two clocks, so code that
// compares or joins them must allow for it.
std::u16string TTimeVcl::GetTimeDiffStr_Clock(int a, int b) {
    const int ms = DetTimeDiff_Clock(a, b);
    if (ms == 0)
        return u"0 msec ";
    if (ms <= 999)
        return IntToU16(ms) + u" msec ";
    return SecondsText(ms) + u" sec ";
}

// An unknown span name gives an error text naming the clock, where DetTimeDiff gives a plain 0.
std::u16string TTimeVcl::GetTimeDiffStr(std::string_view spanName) {
    const auto span = SpanStamps(spanName);
    switch (TimeFunction) {
    case 0:
        return span ? GetTimeDiffStr_QPC(StampQPC[span->first], StampQPC[span->second])
                    : u"Prg Error else: QP 961FCA19";
    case 1:
        return span ? GetTimeDiffStr_Chrono(StampChrono[span->first], StampChrono[span->second])
                    : u"Prg Error of else: std::chrono D164F0B4";
    case 2:
        return span ? GetTimeDiffStr_Clock(StampClock[span->first], StampClock[span->second])
                    : u"Prg Error of else: std::clock A59FB6AA";
    default:
        ReportBadKind(AssembleEnd, u" E6B0965D");
        return u"-4";
    }
}

} // namespace orvanta
