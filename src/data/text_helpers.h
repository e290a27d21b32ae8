#pragma once
// Small text conversions used throughout the program.
#include <cstdint>
#include <string>
#include <string_view>

namespace tmk {

// The value in upper-case hexadecimal (a negative value as its 8-digit two's
// complement), padded on the left with "0" to the width, or cut to its
// leftmost `width` characters when longer.
std::string HexStrByLen(int32_t value, int16_t width);

// Stored DTMF digits to the display form: "E" is "*", "F" is "#".
std::string DTMFCodeToStr(std::string_view code);
// Typed DTMF digits to the stored form: "*" is "E", "#" is "F"; other
// hexadecimal digits stay as typed, anything else is dropped.
std::string DTMFStrToCode(std::string_view text);

// The text with every occurrence of the part removed (left to right, no
// overlap). An empty part removes nothing.
std::string DelStrAll(std::string_view text, std::string_view part);

// A control character (C0, DEL or C1): a text box never stores one, whether
// it was typed or pasted.
bool IsControlChar(char32_t c);

// The file name of a path: what follows its last "\" (or "/"); the whole
// path without one; empty when the path ends with one.
std::string GetFileTitle(std::string_view path);

}  // namespace tmk
