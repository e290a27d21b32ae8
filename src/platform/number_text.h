#pragma once
// Numbers as text, always with "." as the decimal separator whatever the
// user's locale says, and rounding of halves to the even neighbour.
// Frequencies are kept in integer hertz (or 10 Hz units) so that no value is
// ever formed by multiplying a double by 1e6.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tmk {

// A decimal text such as "146.5", "-3", ".25" or " 12 " (blanks around are
// allowed, an exponent is not). nullopt when the text is not a number.
std::optional<double> ParseNumber(std::string_view text);

// The numeric prefix of a text, as a BASIC Val() reads it: leading blanks
// skipped, then the longest "[+-]digits[.digits]" prefix; 0 when there is none.
double LeadingNumber(std::string_view text);

// Rounds to the nearest integer, a half to the even neighbour.
double RoundHalfEven(double value);
// Integer division rounding a half to the even neighbour (den > 0), the
// same way for both signs.
int64_t DivRoundHalfEven(int64_t num, int64_t den);

// The value with exactly `decimals` decimals and at least one integer digit
// ("#0.00000" is FormatDecimal(v, 5), "#0.00" is FormatDecimal(v, 2)).
// The last decimal is rounded, a half to the even neighbour.
std::string FormatDecimal(double value, int decimals);
inline std::string Format0_00000(double value) { return FormatDecimal(value, 5); }
inline std::string Format0_00(double value) { return FormatDecimal(value, 2); }

// Exact decimal conversions of a text to an integer count of 10^-decimals
// units: "146.123455" with 5 decimals is 14612346 (the digits beyond are
// rounded, a half to the even neighbour). nullopt when not a number.
std::optional<int64_t> ParseScaled(std::string_view text, int decimals);
// The inverse: an integer count of 10^-decimals units as "#0.0...0".
std::string FormatScaled(int64_t units, int decimals);

// Frequency texts in MHz.
std::optional<int64_t> MHzTextToHz(std::string_view text);      // "146.5" -> 146500000
std::optional<int64_t> MHzTextTo10Hz(std::string_view text);    // "146.5" -> 14650000
std::string HzToMHzText(int64_t hz);                            // "#0.00000", 10 Hz rounded half even
std::string TenHzToMHzText(int64_t units);                      // "#0.00000"
int64_t HzTo10Hz(int64_t hz);                                   // rounded, a half to even

}  // namespace tmk
