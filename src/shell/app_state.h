#pragma once
// The program-wide state of TMK27P that start-up sets and the windows read:
// the document, the language, and the serial settings.
#include <cstdint>
#include <string>

#include "channels/batch_fun.h"
#include "channels/dec_tbl.h"
#include "comm/session.h"
#include "data/document.h"
#include "data/setting_records.h"
#include "platform/settings_notice.h"
#include "lang/lang_text.h"

namespace tmk {

inline const char* LanguageFileOf(Language lang) {
    return lang == Language::Chinese ? "chinese.ini" : "english.ini";
}

struct AppState {
    Document doc;

    Language gLanguage = Language::English;
    Language gStartLanguage = Language::English;  // never changed after start-up
    Language gShowLanguage = Language::English;   // last applied to the main window
    std::string gLanguageFile = "english.ini";    // in the folder "language"

    std::string gPCVersion = "V300";
    bool gIsVista = false;  // Linux never counts as the one Windows version with its own rules

    bool gIsFirstRun = false;
    CommSettings comm;  // gComPort, gHandshaking, gStopBits, gMaxLinkTimers

    RadioInfoRec gRadioInfo;  // the radio information of the last information read
    std::string gPassWord;    // the programming password typed in this run

    DCSCodeTable gDCSCode{};  // dec.tbl
    BatchFunRec gBatchFun{};  // the batch editor's stored field choices
    SettingRec gSetting;  // Setting.ini: radio feature flags learnt from radios
    HabitRec gHabit;      // Habit.ini: the user's habits
    SettingsNotice settingsNotice;  // told once when settings cannot be written

    void setLanguage(Language lang) {
        gLanguage = lang;
        gLanguageFile = LanguageFileOf(lang);
    }
};

}  // namespace tmk
