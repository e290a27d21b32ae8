#pragma once
// Two-language texts: every text the user sees exists in English and in
// Simplified Chinese (UTF-8), selected by the current language.
#include <string>

#include "platform/code_page.h"

namespace tmk {

enum class Language : short { English = 1, Chinese = 2 };

struct LangText {
    const char* english = "";
    const char* chinese = "";
    std::string operator()(Language lang) const {
        return lang == Language::Chinese ? chinese : english;
    }
};

// The code page of the single-byte texts in a start of this language:
// GB18030 in a Chinese start, Windows-1252 otherwise.
inline CodePage CodePageOf(Language lang) {
    return lang == Language::Chinese ? CodePage::GB18030 : CodePage::Windows1252;
}

}  // namespace tmk
