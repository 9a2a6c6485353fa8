/*
 * Writes a number as fixed-point text, or in scientific notation when its integer part needs more
 * digits than the precision allows. The value is rounded once to its significant digits, and both
 * forms are built from that result.
 */
#include "ui/FloatText.h"

#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace orvanta {

namespace {

std::string Format(const char *format, int width, double value) {
    char buffer[64];
    const int n = std::snprintf(buffer, sizeof buffer, format, width, value);
    // snprintf returns the length the full text would need, or a negative number on failure, so
    // the clamp keeps to the 63 characters stored.
    return std::string(buffer, static_cast<std::size_t>(std::clamp(n, 0, 63)));
}

} // namespace

std::u16string FixedFloatText(double value, int precision, int digits) {
    precision = std::clamp(precision, 1, 17);
    digits = std::clamp(digits, 0, 18);
    if (!std::isfinite(value))
        return AsciiToU16(std::isnan(value) ? "NAN" : "INF");
    // Round to the significant digits first, then write the decimals asked for.
    const std::string sci = Format("%.*e", precision - 1, value);
    // Digits are counted after rounding: 999.6 at precision 3 becomes 1.00e+03, which has 4
    // integer digits and goes scientific.
    const double rounded = std::strtod(sci.c_str(), nullptr);
    const double magnitude = std::fabs(rounded);
    const int integerDigits =
        magnitude < 1 ? 1 : static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    if (integerDigits <= precision)
        return AsciiToU16(Format("%.*f", digits, rounded));

    const std::size_t e = sci.find('e');
    std::string mantissa = sci.substr(0, e);
    const int exponent = std::atoi(sci.c_str() + e + 1);
    std::string expDigits = std::to_string(std::abs(exponent));
    if (static_cast<int>(expDigits.size()) < digits) {
        expDigits.insert(0, static_cast<std::size_t>(digits) - expDigits.size(), '0');
    }
    return AsciiToU16(mantissa + "E" + (exponent < 0 ? "-" : "+") + expDigits);
}

} // namespace orvanta
