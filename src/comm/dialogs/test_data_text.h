#pragma once
// The rule of the test-data boxes: every box holds a byte value 0 to 255 as
// plain decimal text.
#include <cstdint>
#include <string>

namespace tmk {

// The text a test-data box shows after the user changed it to `typed`: a text
// that is not a number becomes "0"; a number is rounded to a whole number
// (halves to even) and limited to 0..255 ("007" becomes "7", "300" "255").
std::string NormalizeTestDataText(const std::string& typed);

// The byte value of a box text (the text as NormalizeTestDataText leaves it).
uint8_t TestDataByteOfText(const std::string& text);

}  // namespace tmk
