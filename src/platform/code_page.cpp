#include "platform/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <initializer_list>

namespace tmk {

namespace {

const char* IconvName(CodePage page) { return page == CodePage::GB18030 ? "GB18030" : "WINDOWS-1252"; }

constexpr char32_t kFirstStandIn = 0x100080;  // the stand-in of byte 0x80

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

    enum class Whole { Done, Incomplete, Invalid };
    // Converts all of `in` at once into at most `max` bytes.
    Whole ConvertWhole(std::string_view in, std::string& out, std::size_t max) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char buf[16];
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        char* dst = buf;
        std::size_t dstLeft = std::min(max, sizeof buf);
        const std::size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
        const int err = errno;
        out.assign(buf, static_cast<std::size_t>(dst - buf));
        if (r == static_cast<std::size_t>(-1) && err == EINVAL) return Whole::Incomplete;
        return r == static_cast<std::size_t>(-1) || srcLeft != 0 ? Whole::Invalid : Whole::Done;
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

void AppendUtf8(std::string& out, char32_t c) {
    const auto put = [&](uint32_t v) { out.push_back(static_cast<char>(v)); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

// The byte a stand-in at the start of UTF-8 text stands for (its four
// bytes are F4 80 82 80 to F4 80 83 BF); nothing for any other start.
std::optional<char> StandInByteAt(std::string_view utf8) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    if (utf8.size() < 4 || at(0) != 0xF4 || at(1) != 0x80 || (at(2) != 0x82 && at(2) != 0x83) ||
        (at(3) & 0xC0) != 0x80)
        return std::nullopt;
    return static_cast<char>(((at(2) & 1) << 6 | (at(3) & 0x3F)) + 0x80);
}

// The five bytes Windows-1252 leaves unassigned stand for the C1 controls of
// the same number, both ways, as on Windows.
bool IsUnassignedWindows1252(char32_t c) { return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D; }

// The characters of bytes in a code page, one at a time, as a text that
// keeps every byte holds them.
class CharReader {
public:
    explicit CharReader(CodePage page)
        : page_(page), decode_("UTF-32LE", IconvName(page)), encode_(IconvName(page), "UTF-32LE") {}

    struct Char {
        char32_t c;
        std::size_t len;
    };
    // The character at the start of the bytes (not empty). A byte that
    // begins no character, or whose character would not convert back to the
    // same bytes, is a character of its own: its stand-in.
    Char First(std::string_view bytes) {
        const auto b = static_cast<unsigned char>(bytes[0]);
        const Char own{b < 0x80 ? char32_t{b} : kFirstStandIn + (b - 0x80), 1};
        if (!decode_.ok() || !encode_.ok()) return own;
        std::string utf32;
        for (std::size_t n = 1; n <= std::min<std::size_t>(bytes.size(), 4); ++n) {
            const auto whole = decode_.ConvertWhole(bytes.substr(0, n), utf32, 4);
            if (whole == Iconv::Whole::Incomplete) continue;
            if (whole == Iconv::Whole::Invalid || utf32.size() != 4) break;
            const auto u = [&](int i) { return static_cast<char32_t>(static_cast<unsigned char>(utf32[i])); };
            const char32_t c = u(0) | u(1) << 8 | u(2) << 16 | u(3) << 24;
            std::string back;
            if (IsByteStandIn(c) || encode_.ConvertWhole(utf32, back, 8) != Iconv::Whole::Done ||
                back != bytes.substr(0, n))
                break;
            return {c, n};
        }
        if (page_ == CodePage::Windows1252 && IsUnassignedWindows1252(b)) return {b, 1};
        return own;
    }

private:
    CodePage page_;
    Iconv decode_;
    Iconv encode_;
};

// One reader per code page and thread: opening a converter costs far more
// than converting a field's few bytes.
CharReader& ReaderOf(CodePage page) {
    thread_local CharReader gb18030(CodePage::GB18030);
    thread_local CharReader windows1252(CodePage::Windows1252);
    return page == CodePage::GB18030 ? gb18030 : windows1252;
}

std::string ToUtf8KeepingBytes(std::string_view bytes, CodePage page) {
    CharReader& reader = ReaderOf(page);
    std::string out;
    while (!bytes.empty()) {
        const auto ch = reader.First(bytes);
        AppendUtf8(out, ch.c);
        bytes.remove_prefix(ch.len);
    }
    return out;
}

std::string FromUtf8KeepingBytes(std::string_view utf8, CodePage page) {
    std::string out;
    std::size_t plain = 0;  // where the text after the last stand-in starts
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = StandInByteAt(utf8.substr(i));
        if (!byte) {
            ++i;
            continue;
        }
        out += FromUtf8(utf8.substr(plain, i - plain), page);
        out.push_back(*byte);
        i += 4;
        plain = i;
    }
    return out + FromUtf8(utf8.substr(plain), page);
}

}  // namespace

bool IsByteStandIn(char32_t c) { return c >= kFirstStandIn && c <= kFirstStandIn + 0x7F; }

std::string_view WholeChars(std::string_view bytes, std::size_t max, CodePage page) {
    if (page == CodePage::Windows1252) return bytes.substr(0, max);
    CharReader& reader = ReaderOf(page);
    std::size_t end = 0;
    while (end < bytes.size()) {
        const std::size_t n = reader.First(bytes.substr(end)).len;
        if (end + n > max) break;
        end += n;
    }
    return bytes.substr(0, end);
}

bool StaysApart(std::string_view before, std::string_view inserted, std::string_view after, CodePage page) {
    const std::string left = FromUtf8KeepingBytes(before, page);
    const std::string middle = FromUtf8KeepingBytes(inserted, page);
    const std::string whole = left + middle + FromUtf8KeepingBytes(after, page);
    // Read from the start, a character must begin where the inserted bytes
    // begin and one where they end.
    CharReader& reader = ReaderOf(page);
    std::size_t at = 0;
    for (const std::size_t edge : {left.size(), left.size() + middle.size()}) {
        while (at < edge) at += reader.First(std::string_view(whole).substr(at)).len;
        if (at != edge) return false;
    }
    return ToUtf8KeepingBytes(middle, page) == inserted;
}

std::string ToUtf8(std::string_view bytes, CodePage page, Undecodable undecodable) {
    if (undecodable == Undecodable::KeepByte) return ToUtf8KeepingBytes(bytes, page);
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

std::string FromUtf8(std::string_view utf8, CodePage page, Undecodable undecodable) {
    if (undecodable == Undecodable::KeepByte) return FromUtf8KeepingBytes(utf8, page);
    Iconv cv(IconvName(page), "UTF-8");
    std::string out;
    if (!cv.ok()) return std::string(utf8);
    while (!cv.Convert(utf8, out)) {
        if (utf8.empty()) break;
        const std::size_t n = Utf8Length(static_cast<unsigned char>(utf8.front()));
        // A C1 control is two bytes in UTF-8: 0xC2, then its own number.
        const auto c1 = utf8.size() >= 2 && static_cast<unsigned char>(utf8[0]) == 0xC2
                            ? static_cast<char32_t>(static_cast<unsigned char>(utf8[1]))
                            : char32_t{0};
        out.push_back(page == CodePage::Windows1252 && IsUnassignedWindows1252(c1) ? static_cast<char>(c1) : '?');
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
    if (cv.ok() && cv.Convert(in, out)) return out;
    if (page == CodePage::Windows1252 && IsUnassignedWindows1252(c)) return std::string(1, static_cast<char>(c));
    return std::nullopt;
}

bool IsValidUtf8(std::string_view text) {
    Iconv cv("UTF-16LE", "UTF-8");
    std::string out;
    return cv.ok() && cv.Convert(text, out);
}

}  // namespace tmk
