/*
 * Reduces a padded field to its text; blanks before a NUL survive, so "AB", blank, NUL, blank
 * gives "AB" and one blank.
 */
#include "data/fixed_text.h"

namespace tmk {

std::string TrimNullStr(std::string_view s) {
    std::size_t end = s.size();
    while (end > 0 && s[end - 1] == ' ') --end;
    s = s.substr(0, end);
    const auto nul = s.find('\0');
    if (nul != std::string_view::npos) s = s.substr(0, nul);
    return std::string(s);
}

}  // namespace tmk
