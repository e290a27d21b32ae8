#pragma once
// The characters the texts the setup tool sends to the radio may hold, typed
// or pasted: the programming password, the dealer information and the
// protect question and answer.
#include <string>
#include <string_view>

#include "platform/code_page.h"

namespace tmk::setuptool {

// A character a text of the radio's information area can hold: no control
// character, no stand-in of a byte, and a form in the code page holding
// neither 0x00 nor 0xFF (the bytes that end a text there).
bool InfoTextCharAllowed(char32_t c, CodePage page);
// The protect dialog's boxes refuse more: "?" in the question, " " and "?"
// in the answer.
bool QuestionCharAllowed(char32_t c, CodePage page);
bool AnswerCharAllowed(char32_t c, CodePage page);

// A text of the radio as a box shows it (UTF-8), and a box's text as the
// radio's bytes. Each byte the code page cannot show is a character of its
// own that stands for that byte: it counts as that byte, goes back as that
// byte, and can be deleted like any other character (but not typed).
std::string BoxText(std::string_view bytes, CodePage page);
std::string BoxBytes(std::string_view utf8, CodePage page);

}  // namespace tmk::setuptool
