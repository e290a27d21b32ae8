#pragma once
// Fixed-length single-byte texts as the radio data record stores them.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tmk {

// A text of exactly N bytes. A field never assigned holds N NUL bytes;
// assigning pads a shorter text with spaces and cuts a longer one to N.
template <std::size_t N>
struct FixedText {
    std::array<char, N> bytes{};

    FixedText() = default;
    FixedText(std::string_view s) { assign(s); }  // NOLINT: texts assign like the original

    FixedText& operator=(std::string_view s) { assign(s); return *this; }

    void assign(std::string_view s) {
        for (std::size_t i = 0; i < N; ++i) bytes[i] = i < s.size() ? s[i] : ' ';
    }
    // Assigns the text followed by one NUL, the usual way writers store a field.
    void assignWithNul(std::string_view s) {
        std::string t(s);
        t.push_back('\0');
        assign(t);
    }
    static constexpr std::size_t size() { return N; }
    std::string raw() const { return std::string(bytes.data(), N); }
    std::string_view view() const { return std::string_view(bytes.data(), N); }
    bool operator==(const FixedText&) const = default;
};

// Removes the trailing spaces, then cuts before the first NUL: the reader of
// every fixed-length text.
std::string TrimNullStr(std::string_view s);

template <std::size_t N>
std::string TrimNullStr(const FixedText<N>& t) { return TrimNullStr(t.view()); }

}  // namespace tmk
