#pragma once
// Fixed-point text of a number as the window has always shown run times and clock rates.

#include <string>

namespace orvanta {

/// The value rounded to `precision` significant digits and written with `digits` decimals
/// ("1.50"); a value with more than `precision` integer digits comes out in scientific notation
/// with `precision` significant digits and an exponent of at least `digits` digits ("1.00E+03").
[[nodiscard]] std::u16string FixedFloatText(double value, int precision, int digits);

} // namespace orvanta
