/*
 * Stateless text conversions that build a new string and leave their input untouched, plus a test
 * for control characters.
 */
#include "data/text_helpers.h"

namespace tmk {

std::string HexStrByLen(int32_t value, int16_t width) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // Unsigned, so the right shift brings in zeros and the loop ends: -1 yields eight F digits.
    uint32_t v = static_cast<uint32_t>(value);
    std::string hex;
    // The body runs at least once, so 0 still gives one digit.
    do {
        hex.insert(hex.begin(), kDigits[v & 0xF]);
        v >>= 4;
    } while (v != 0);
    if (width <= 0) return {};
    const auto w = static_cast<std::size_t>(width);
    if (hex.size() < w) hex.insert(0, w - hex.size(), '0');
    // Drops the low digits, not the high ones: 0x1234 at width 2 gives "12".
    return hex.substr(0, w);
}

std::string DTMFCodeToStr(std::string_view code) {
    std::string out(code);
    for (char& c : out) {
        if (c == 'E') c = '*';
        else if (c == 'F') c = '#';
    }
    return out;
}

std::string DTMFStrToCode(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '*') out += 'E';
        else if (c == '#') out += 'F';
        else if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f')) out += c;
    }
    return out;
}

std::string DelStrAll(std::string_view text, std::string_view part) {
    if (part.empty()) return std::string(text);
    std::string out;
    std::size_t pos = 0;
    while (true) {
        const auto hit = text.find(part, pos);
        if (hit == std::string_view::npos) break;
        out.append(text.substr(pos, hit - pos));
        // Resumes behind the match, so text joined by a removal is not searched again: taking "ab"
        // out of "aabb" leaves "ab".
        pos = hit + part.size();
    }
    out.append(text.substr(pos));
    return out;
}

std::string GetFileTitle(std::string_view path) {
    const auto sep = path.find_last_of("\\/");
    if (sep == std::string_view::npos) return std::string(path);
    return std::string(path.substr(sep + 1));
}

bool IsControlChar(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace tmk
