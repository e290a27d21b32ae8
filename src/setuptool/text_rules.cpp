/*
 * The three character checks build on each other, the answer's on the question's and that on the
 * general one, so a tighter general rule reaches all of them.
 */
#include "setuptool/text_rules.h"

#include "data/text_helpers.h"

namespace tmk::setuptool {

bool InfoTextCharAllowed(char32_t c, CodePage page) {
    if (IsControlChar(c) || IsByteStandIn(c)) return false;
    // Judged by its bytes, since one character may take several and any of them could be 0xFF.
    const auto bytes = CharInCodePage(c, page);
    return bytes && !bytes->empty() && bytes->find('\0') == std::string::npos &&
           bytes->find('\xFF') == std::string::npos;
}

bool QuestionCharAllowed(char32_t c, CodePage page) { return c != U'?' && InfoTextCharAllowed(c, page); }

// A blank passes the question's check but fails here; "?" fails both.
bool AnswerCharAllowed(char32_t c, CodePage page) { return c != U' ' && QuestionCharAllowed(c, page); }

std::string BoxText(std::string_view bytes, CodePage page) { return ToUtf8(bytes, page, Undecodable::KeepByte); }

std::string BoxBytes(std::string_view utf8, CodePage page) { return FromUtf8(utf8, page, Undecodable::KeepByte); }

}  // namespace tmk::setuptool
