#pragma once
// The steps of TMK27P's start-up that decide program-wide state: the
// language, the serial settings of language/mysetup.ini (which Set COM
// writes too) and the port check.
#include <functional>

#include "platform/folders.h"
#include "platform/profile_file.h"
#include "platform/prompter.h"
#include "shell/app_state.h"

namespace tmk {

class DocumentStore;

// The language, its text file, and the language the windows show first.
void SetStartLanguage(AppState& state, bool systemIsSimplifiedChinese);

// Reads section "language" of mysetup.ini: "IsFirstRun", "comPort",
// "Handshaking", "StopBit", "MaxLinkTimers". A key that is missing, empty or
// not a number keeps the state's value (first run, port 1, no handshaking,
// one stop bit, 3 link words); numbers round to the nearest integer, a half
// to the even neighbour; a link-word count below 1 is taken as 1.
void ReadSerialSettings(AppState& state, const ProfileFile& mysetup);

// A configured port that the system does not list is replaced by the first
// listed port (0 when there is none).
void CheckComPort(AppState& state, const std::function<bool(int)>& comPortExists,
                  const std::function<int()>& firstComPort);

// Writes "IsFirstRun" = "0" after a first run, and always "comPort"; false
// when the file could not be written.
bool WriteBackSerialSettings(const AppState& state, ProfileFile& mysetup);

// What start-up takes from the system.
struct StartupEnv {
    const Folders& folders;
    Prompter& prompter;
    bool systemIsSimplifiedChinese = false;
    // The system's serial ports: whether a number is listed, and the first one.
    std::function<bool(int)> comPortExists;
    std::function<int()> firstComPort;
};

// The start-up steps before the main window exists, in their order: the
// language, model and band, dec.tbl, the serial settings with the port check
// and write-back, factory test mode, the first document, and the habits.
void StartBeforeMainWindow(AppState& state, StartupEnv& env, DocumentStore& documents);
// The steps after the main window exists and before it is shown: the batch
// editor's field choices and Setting.ini.
void StartAfterMainWindow(AppState& state, const Folders& folders);

// language/mysetup.ini of the settings folder, read and written only while
// that folder is the user's own as a whole (ProfileFile with its settings
// folder); a copy shipped in the program folder is taken over the first
// time.
ProfileFile MySetupFile(const Folders& folders);

// Writes one key of section "language" of mysetup.ini (the port dialog's
// "comPort" and "Handshaking"); a failure is told to the settings notice.
void WriteSerialSetting(const AppState& state, const Folders& folders, const std::string& key,
                        const std::string& value);

}  // namespace tmk
