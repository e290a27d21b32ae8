#include "platform/code_page.h"

#include <iconv.h>

#include <cerrno>

namespace tmk {

namespace {

const char* IconvName(CodePage page) { return page == CodePage::GB18030 ? "GB18030" : "WINDOWS-1252"; }

class Iconv {
public:
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Iconv() { if (ok()) iconv_close(cd_); }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts as much as possible; returns false at an undecodable or
    // unencodable sequence (in stays at it) or an incomplete one at the end.
    bool Convert(std::string_view& in, std::string& out) {
        char buf[256];
        while (!in.empty()) {
            char* src = const_cast<char*>(in.data());
            std::size_t srcLeft = in.size();
            char* dst = buf;
            std::size_t dstLeft = sizeof buf;
            const std::size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buf, static_cast<std::size_t>(dst - buf));
            in.remove_prefix(in.size() - srcLeft);
            if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
                return false;
            }
        }
        return true;
    }

private:
    iconv_t cd_;
};

std::size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

bool InRange(unsigned char b, unsigned char lo, unsigned char hi) { return b >= lo && b <= hi; }

// The length of the GB18030 character at the start of the bytes: one byte
// below 0x80, a lead byte 0x81-0xFE with a second byte 0x40-0xFE (not 0x7F),
// or with a digit, a byte 0x81-0xFE and a digit. Anything else stands alone.
std::size_t Gb18030CharLength(std::string_view s) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    if (s.size() < 2 || !InRange(at(0), 0x81, 0xFE)) return 1;
    if (InRange(at(1), 0x40, 0xFE) && at(1) != 0x7F) return 2;
    if (s.size() >= 4 && InRange(at(1), 0x30, 0x39) && InRange(at(2), 0x81, 0xFE) && InRange(at(3), 0x30, 0x39))
        return 4;
    return 1;
}

}  // namespace

std::string_view WholeChars(std::string_view bytes, std::size_t max, CodePage page) {
    if (page == CodePage::Windows1252) return bytes.substr(0, max);
    std::size_t end = 0;
    while (end < bytes.size()) {
        const std::size_t n = Gb18030CharLength(bytes.substr(end));
        if (end + n > max) break;
        end += n;
    }
    return bytes.substr(0, end);
}

std::string ToUtf8(std::string_view bytes, CodePage page) {
    Iconv cv("UTF-8", IconvName(page));
    std::string out;
    if (!cv.ok()) return std::string(bytes);
    while (!cv.Convert(bytes, out)) {
        if (bytes.empty()) break;
        const auto b = static_cast<unsigned char>(bytes.front());
        if (page == CodePage::Windows1252) {  // unassigned bytes map to C1 controls
            out.push_back(static_cast<char>(0xC2));
            out.push_back(static_cast<char>(b));
        } else {
            out += "\xEF\xBF\xBD";
        }
        bytes.remove_prefix(1);
    }
    return out;
}

std::string FromUtf8(std::string_view utf8, CodePage page) {
    Iconv cv(IconvName(page), "UTF-8");
    std::string out;
    if (!cv.ok()) return std::string(utf8);
    while (!cv.Convert(utf8, out)) {
        if (utf8.empty()) break;
        out.push_back('?');
        const std::size_t n = Utf8Length(static_cast<unsigned char>(utf8.front()));
        utf8.remove_prefix(n < utf8.size() ? n : utf8.size());
    }
    return out;
}

std::optional<std::string> CharInCodePage(char32_t c, CodePage page) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    // The code point as UTF-32LE, straight into the converter.
    const char utf32[4] = {static_cast<char>(c & 0xFF), static_cast<char>((c >> 8) & 0xFF),
                           static_cast<char>((c >> 16) & 0xFF), static_cast<char>((c >> 24) & 0xFF)};
    Iconv cv(IconvName(page), "UTF-32LE");
    std::string_view in(utf32, sizeof utf32);
    std::string out;
    if (!cv.ok() || !cv.Convert(in, out)) return std::nullopt;
    return out;
}

bool IsValidUtf8(std::string_view text) {
    Iconv cv("UTF-16LE", "UTF-8");
    std::string out;
    return cv.ok() && cv.Convert(text, out);
}

}  // namespace tmk
