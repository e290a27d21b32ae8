#pragma once
// The one converter between the single-byte texts of the records and files
// and UTF-8: GB18030 in a Chinese start, Windows-1252 otherwise.
#include <optional>
#include <string>
#include <string_view>

namespace tmk {

enum class CodePage { Windows1252, GB18030 };

// What a conversion to UTF-8 makes of a byte that begins no character of the
// code page (the five unassigned Windows-1252 bytes are characters here: they
// become U+0081 and so on, as on Windows, and come back as themselves).
enum class Undecodable {
    // U+FFFD (which converts back as the code page's form of U+FFFD, not as
    // that byte).
    Replace,
    // A character of its own for that byte (its stand-in, below), which a
    // conversion back with KeepByte turns into that byte again; so is every
    // byte of a sequence whose character would not convert back to the same
    // bytes. A text shown from a radio's bytes and taken back comes back as
    // those bytes, and each stand-in counts as the one byte it stands for.
    KeepByte,
};

// Bytes in the code page to UTF-8.
std::string ToUtf8(std::string_view bytes, CodePage page, Undecodable undecodable = Undecodable::Replace);
// UTF-8 to bytes in the code page (in Windows-1252 every byte ToUtf8 took
// comes back as itself). A character the code page lacks becomes "?"; with
// KeepByte a byte's stand-in becomes its byte.
std::string FromUtf8(std::string_view utf8, CodePage page, Undecodable undecodable = Undecodable::Replace);
// The stand-ins of the bytes 0x80-0xFF: the private-use characters
// U+100080-U+1000FF (U+100000 plus the byte), in a plane fonts leave empty,
// so a box draws each as the mark of a missing character.
bool IsByteStandIn(char32_t c);
bool IsValidUtf8(std::string_view text);
// The longest start of the bytes that is at most `max` bytes long and ends
// where a character ends, as a text that keeps every byte (KeepByte) holds
// them: a character is never cut in half, and a byte that begins no
// character counts as one of its own.
std::string_view WholeChars(std::string_view bytes, std::size_t max, CodePage page);
// Whether `inserted` put between `before` and `after` (UTF-8, as a text that
// keeps every byte holds them) comes back from its bytes in the code page as
// itself between the same neighbours: none of its bytes joins a byte before
// or after it into another character (a lone lead byte and a letter into a
// double-byte character, or bytes on both sides into a four-byte GB18030
// character), and none of its characters turns into another. With nothing
// inserted: whether `before` and `after` meet without joining.
bool StaysApart(std::string_view before, std::string_view inserted, std::string_view after, CodePage page);
// The character's bytes in the code page; nothing when the code page has no
// form for it.
std::optional<std::string> CharInCodePage(char32_t c, CodePage page);

}  // namespace tmk
