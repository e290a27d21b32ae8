#pragma once
// Two-language texts: every text the user sees exists in English and in
// Simplified Chinese (UTF-8), selected by the current language.
#include <string>

namespace tmk {

enum class Language : short { English = 1, Chinese = 2 };

struct LangText {
    const char* english = "";
    const char* chinese = "";
    std::string operator()(Language lang) const {
        return lang == Language::Chinese ? chinese : english;
    }
};

}  // namespace tmk
