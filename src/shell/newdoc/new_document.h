#pragma once
// A new, untitled document: built-in defaults for every record, then the
// default data file of the current model and band (or the template).
#include <functional>
#include <string>

#include "data/data_file.h"
#include "data/document.h"
#include "data/radio_data.h"
#include "platform/folders.h"

namespace tmk {

// The day a new document is made, with its text in the system's short date form.
struct CalendarDate {
    int year = 2000;
    int month = 1;
    int day = 1;
    std::string shortDate;  // as the system shows dates in short form
};
// Today from the system clock (local time), short form "yyyy-MM-dd".
CalendarDate SystemToday();

struct NewDocEnv {
    Document& doc;
    RadioInfoRec& radioInfo;   // gRadioInfo
    Prompter& prompter;
    Language language = Language::English;
    const Folders& folders;    // Init/ lies in the program folder
    TestDataFiles* testData = nullptr;
    CalendarDate today;
    // Sets the radio session idle (operation and both step counters 0).
    std::function<void()> resetSession;
    // Clears the channel windows' shared state (current channel, skip flags,
    // shown flags).
    std::function<void()> resetChannelViews;
};

// Makes the document new and untitled ("new.dat"): built-in defaults, then
// LoadInitDefaults. Shows nothing but a wrong-length default file's message.
void NewData(NewDocEnv& env);

// Built-in defaults; each writes only the working copy (InitRadioInfo the
// radio information record).
void InitCHData(NewDocEnv& env);
void InitSettingsRecords(RadioDataRec& data);
void InitOptFeat(RadioDataRec& data);
void InitKeyAssign(RadioDataRec& data);
void InitDTMF(RadioDataRec& data);
void InitEmbMsg(RadioDataRec& data);
void InitRadioFM(RadioDataRec& data);
void InitRadioInfo(RadioInfoRec& info, const std::string& modelCode, const CalendarDate& today);

// The default file of the model and band, Init/<model>_<band index>.dat;
// empty when the model code may not become part of a file name.
std::string InitFileName(const Document& doc);
// The template every band falls back to; its name does not follow the model.
inline constexpr const char* kTemplateFile = "Init/RN572_4.dat";

// Loads the default file of the model and band when it exists, else the
// template; both copies end up equal unless a file has the wrong length.
void LoadInitDefaults(NewDocEnv& env);

}  // namespace tmk
