#pragma once
// The one converter between the single-byte texts of the records and files
// and UTF-8: GB18030 in a Chinese start, Windows-1252 otherwise.
#include <optional>
#include <string>
#include <string_view>

namespace tmk {

enum class CodePage { Windows1252, GB18030 };

// Bytes in the code page to UTF-8. Bytes that do not decode become U+FFFD
// (the five unassigned Windows-1252 bytes become U+0081 and so on, as on Windows).
std::string ToUtf8(std::string_view bytes, CodePage page);
// UTF-8 to bytes in the code page. A character the code page lacks becomes "?".
std::string FromUtf8(std::string_view utf8, CodePage page);
bool IsValidUtf8(std::string_view text);
// The longest start of the bytes that is at most `max` bytes long and ends
// where a character of the code page ends: a character is never cut in half.
// A byte that begins no character counts as one of its own.
std::string_view WholeChars(std::string_view bytes, std::size_t max, CodePage page);
// The character's bytes in the code page; nothing when the code page has no
// form for it.
std::optional<std::string> CharInCodePage(char32_t c, CodePage page);

}  // namespace tmk
