#pragma once
// The two lines of the embedded message as their window shows and stores
// them.
#include <string>

#include "data/fixed_text.h"

namespace tmk {

// What a box shows: the line's bytes before the first NUL.
std::string EmbMsgShownBytes(const FixedText<32>& line);
// Stores a box's bytes: 32 or more are stored as their first 32; a shorter
// text is followed by one NUL and spaces up to 32.
void StoreEmbMsgLine(FixedText<32>& line, const std::string& bytes);
// The key filter of the message boxes: printable ASCII only (control keys
// such as Backspace are handled by the box before any text is typed).
bool EmbMsgCharAllowed(char32_t c);

}  // namespace tmk
