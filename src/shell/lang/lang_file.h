#pragma once
// Texts by number from the language text files (language/english.ini and
// language/chinese.ini in the program folder).
#include <cstdint>
#include <string>

namespace tmk {

class Folders;

// The section that holds a number: "OTHER" up to 8999 (negative numbers
// too), "Msg" 9000-9999, "CHBatch" 10000-29999, "Others" from 30000.
const char* LangSectionOf(int32_t number);

// The text stored under the number in the language file `languageFile`
// ("english.ini" or "chinese.ini") as UTF-8 (a file that is not UTF-8 is
// read as GB18030), leading blanks removed and cut to at most 254 bytes of
// the Chinese code page (127 Chinese characters; never inside a character);
// empty when the file, section or key is missing. The file is read at every
// call.
std::string GetLangText(const Folders& folders, const std::string& languageFile, int32_t number);

}  // namespace tmk
