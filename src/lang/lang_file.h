#pragma once
// Texts by number from the language text files (language/english.ini and
// language/chinese.ini in the program folder).
#include <cstdint>
#include <map>
#include <string>

#include "platform/code_page.h"
#include "platform/profile_file.h"

namespace tmk {

class Folders;

// The section that holds a number: "OTHER" up to 8999 (negative numbers
// too), "Msg" 9000-9999, "CHBatch" 10000-29999, "Others" from 30000.
const char* LangSectionOf(int32_t number);

// The text stored under the number in the language file `languageFile`
// ("english.ini" or "chinese.ini") as UTF-8 (a file that is not UTF-8 is
// read as GB18030), leading blanks removed and cut to at most 254 bytes of
// the run's code page `page` (GB18030 in a Chinese start, where that is 127
// Chinese characters, Windows-1252 otherwise; never inside a character);
// empty when the file, section or key is missing. The file is read at every
// call.
std::string GetLangText(const Folders& folders, const std::string& languageFile, int32_t number, CodePage page);
// The same from a language file already read.
std::string GetLangText(const ProfileFile& file, int32_t number, CodePage page);
// Where a language file lies: the folder "language" of the program folder.
std::string LangFilePath(const Folders& folders, const std::string& languageFile);

// The texts of one language file, read from disk once while the file stays
// the same: a window that shows many of them (the batch editor) reads the
// file once, not once per text, and a file replaced, restored or changed on
// disk is read again at the next text asked for.
class LangTexts {
public:
    LangTexts(const Folders& folders, std::string languageFile, CodePage page);
    const std::string& fileName() const { return fileName_; }  // "english.ini" or "chinese.ini"
    const std::string& path() const { return file_.path(); }
    // The file is there and can be read.
    bool found();
    // GetLangText's text of the number.
    std::string text(int32_t number);

private:
    void refresh();

    std::string fileName_;
    CodePage page_;
    ProfileFile file_;
    std::map<int32_t, std::string> memo_;
};

}  // namespace tmk
