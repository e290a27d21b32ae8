#pragma once
// Captions of the small dialogs of the shell: language, model and band,
// About, and the names of the two languages.
#include "lang/lang_text.h"

namespace tmk::cap {

// Language dialog.
inline constexpr LangText gCapSetLanguage{"Set Language", "语言设置"};
inline constexpr LangText gCapLanguageSelect{"Language Select", "语言选择"};

// The names of the two languages as shown in each display language:
// entry 2 * (display language - 1) + language; entry 0 holds nothing.
inline constexpr const char* gCapLanguageNames[5] = {"", "English", "Chinese", "英语", "中文"};

inline const char* LanguageName(Language display, Language named) {
    return gCapLanguageNames[2 * (static_cast<int>(display) - 1) + static_cast<int>(named)];
}

// Model and band dialog.
inline constexpr LangText gCapModelInfo{"Model Information", "机型信息"};
inline constexpr LangText gCapModel{"Model", "机型"};
inline constexpr LangText gCapFrequency{"Frequency", "频率"};

}  // namespace tmk::cap
