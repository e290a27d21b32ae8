#pragma once
// Comparing names without regard to the case of the letters A to Z (the
// names of settings, sections and keys, and file suffixes); other bytes
// compare as they are.
#include <string_view>

namespace tmk {

constexpr char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

}  // namespace tmk
