/*
 * Turns decimal text into doubles or scaled integers and back, using only locale-independent
 * steps. ParseNumber and ParseScaled trim blanks and let SplitDecimal decide what counts as a
 * number before converting a digit. FormatDecimal scales and rounds its double, then hands the
 * integer to FormatScaled, which places the point. The frequency functions at the end fix the
 * number of decimals for these conversions.
 */
#include "platform/number_text.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tmk {

namespace {

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Splits "[+-]digits[.digits]" into its parts; false when the whole text is
// not of that form or holds no digit.
bool SplitDecimal(std::string_view s, bool& negative, std::string_view& whole,
                  std::string_view& frac) {
    negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    std::size_t i = 0;
    while (i < s.size() && IsDigit(s[i])) ++i;
    whole = s.substr(0, i);
    frac = {};
    if (i < s.size() && s[i] == '.') {
        std::size_t j = i + 1;
        while (j < s.size() && IsDigit(s[j])) ++j;
        frac = s.substr(i + 1, j - i - 1);
        i = j;
    }
    // One side of the point may be empty but not both: "5." and ".5" pass, "." and "+" fail. The
    // parts are views into the caller's text.
    return i == s.size() && (!whole.empty() || !frac.empty());
}

}  // namespace

// Division truncates toward zero and the remainder takes the sign of num, so the size of the
// remainder decides whether q moves one step away from zero. 25/10 stays 2, 35/10 becomes 4 and
// -35/10 becomes -4.
int64_t DivRoundHalfEven(int64_t num, int64_t den) {
    int64_t q = num / den;
    int64_t r = num % den;
    if (r < 0) { r = -r; }
    const bool neg = num < 0;
    // The sign comes from num because q may be 0: -7/10 has q = 0 and must become -1.
    if (2 * r > den || (2 * r == den && (q % 2 != 0))) q += neg ? -1 : 1;
    return q;
}

std::optional<double> ParseNumber(std::string_view text) {
    const std::string_view s = TrimBlanks(text);
    bool negative;
    std::string_view whole, frac;
    if (!SplitDecimal(s, negative, whole, frac)) return std::nullopt;
    // from_chars takes no leading "+", so the number is rebuilt unsigned and the sign is applied
    // at the end. ".25" becomes "0.25" and "5." becomes "5".
    std::string plain(whole.empty() ? "0" : whole);
    if (!frac.empty()) {
        plain += '.';
        plain += frac;
    }
    double value = 0;
    const auto res = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (res.ec != std::errc() || res.ptr != plain.data() + plain.size()) return std::nullopt;
    return negative ? -value : value;
}

double LeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digitsStart = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    bool any = i > digitsStart;
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1;
        while (j < text.size() && IsDigit(text[j])) ++j;
        if (j > i + 1) any = true;
        i = j;
    }
    if (!any) return 0;
    // The prefix may end in a bare point ("7."), which ParseNumber accepts. A prefix too large for
    // a double gives 0.
    return ParseNumber(text.substr(start, i - start)).value_or(0);
}

double RoundHalfEven(double value) {
    const int saved = std::fegetround();
    // nearbyint follows the thread's current rounding mode, so the mode is set for this call and
    // then put back.
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    std::fesetround(saved);
    return r;
}

std::string FormatScaled(int64_t units, int decimals) {
    const bool negative = units < 0;
    // Negating in unsigned arithmetic also works for the smallest int64_t, whose magnitude does
    // not fit the signed type.
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(units) : static_cast<uint64_t>(units);
    std::string digits = std::to_string(magnitude);
    if (decimals > 0) {
        // Pads until one digit stands before the point: 5 units with 5 decimals become "000005",
        // then "0.00005".
        if (digits.size() <= static_cast<std::size_t>(decimals))
            digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
    }
    return negative ? "-" + digits : digits;
}

std::string FormatDecimal(double value, int decimals) {
    if (!std::isfinite(value)) return FormatScaled(0, decimals);
    double scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const double units = RoundHalfEven(value * scale);
    // Converting a double outside the int64_t range is undefined, so huge values print as zero, as
    // NaN and infinity do.
    if (std::fabs(units) > 9.0e18) return FormatScaled(0, decimals);
    return FormatScaled(static_cast<int64_t>(units), decimals);
}

std::optional<int64_t> ParseScaled(std::string_view text, int decimals) {
    bool negative;
    std::string_view whole, frac;
    if (!SplitDecimal(TrimBlanks(text), negative, whole, frac)) return std::nullopt;
    // Keep all digits up to one beyond what is needed for rounding; the rest
    // only tells whether the remainder is above a half.
    while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);
    // At most 17 digits keep units, and the step up from rounding, well inside int64_t. Leading
    // zeros were dropped first so that they don't count.
    if (whole.size() + static_cast<std::size_t>(decimals) > 17) return std::nullopt;
    int64_t units = 0;
    for (char c : whole) units = units * 10 + (c - '0');
    for (int i = 0; i < decimals; ++i)
        units = units * 10 + (static_cast<std::size_t>(i) < frac.size() ? frac[i] - '0' : 0);
    if (frac.size() > static_cast<std::size_t>(decimals)) {
        const std::string_view rest = frac.substr(static_cast<std::size_t>(decimals));
        const int first = rest.front() - '0';
        bool beyond = false;
        for (std::size_t i = 1; i < rest.size(); ++i) beyond = beyond || rest[i] != '0';
        // With 5 decimals, "146.123465" stays at the even 14612346, while "146.1234651" lies above
        // the half and gives 14612347.
        if (first > 5 || (first == 5 && (beyond || units % 2 != 0))) ++units;
    }
    return negative ? -units : units;
}

std::optional<int64_t> MHzTextToHz(std::string_view text) { return ParseScaled(text, 6); }
std::optional<int64_t> MHzTextTo10Hz(std::string_view text) { return ParseScaled(text, 5); }
int64_t HzTo10Hz(int64_t hz) { return DivRoundHalfEven(hz, 10); }
std::string HzToMHzText(int64_t hz) { return FormatScaled(HzTo10Hz(hz), 5); }
std::string TenHzToMHzText(int64_t units) { return FormatScaled(units, 5); }

}  // namespace tmk
