#pragma once
// The steps of TMK27P's start-up that decide program-wide state: the
// language, the serial settings of language/mysetup.ini and the port check.
#include <functional>

#include "platform/folders.h"
#include "platform/prompter.h"
#include "shell/app_state.h"

namespace tmk {

class DocumentStore;
class ProfileFile;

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

// language/mysetup.ini in the settings folder; a copy shipped in the program
// folder is taken over the first time.
std::string MySetupPath(const Folders& folders);

}  // namespace tmk
