/*
 * Turns typed text into a whole number from 0 to 255, as text or as a byte; text that is no finite
 * number counts as 0.
 */
#include "comm/dialogs/test_data_text.h"

#include <cfenv>
#include <charconv>
#include <cmath>

namespace tmk {

namespace {

bool ParseNumber(const std::string& text, double& value) {
    std::size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    if (b == e) return false;
    const char* first = text.data() + b;
    const char* last = text.data() + e;
    // from_chars accepts a minus sign but no plus.
    if (*first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    // Rejects trailing characters, as in "12x", and the "inf" and "nan" that from_chars accepts.
    return ec == std::errc() && ptr == last && std::isfinite(value);
}

}  // namespace

std::string NormalizeTestDataText(const std::string& typed) {
    double value = 0;
    if (!ParseNumber(typed, value)) return "0";
    const int saved = std::fegetround();
    // Ties go to the even neighbour whatever the caller's mode: 2.5 gives 2, 3.5 gives 4.
    std::fesetround(FE_TONEAREST);
    double whole = std::nearbyint(value);
    std::fesetround(saved);
    if (whole < 0) return "0";
    if (whole > 255) return "255";
    return std::to_string(static_cast<int>(whole));
}

uint8_t TestDataByteOfText(const std::string& text) {
    // The normalized text is always "0" to "255", so stoi cannot throw and the cast loses nothing.
    return static_cast<uint8_t>(std::stoi(NormalizeTestDataText(text)));
}

}  // namespace tmk
