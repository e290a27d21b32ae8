/*
 * Fills the program-wide state at start, in two stages around the creation of the main window. The
 * first stage sets the language and the default model and band, then reads the serial settings,
 * checks the port and writes the settings back, and last makes the first document. The two small
 * readers return an empty optional for text they can't use, so the default stands where the
 * setting is read. Start-up and the later writes of single keys get their file from the same
 * function, which takes over the shipped copy when the settings folder has none.
 */
#include "shell/startup.h"

#include <cmath>
#include <limits>
#include <optional>

#include <filesystem>

#include "comm/identity.h"
#include "comm/test_data.h"
#include "data/band_table.h"
#include "platform/small_file.h"
#include "platform/ascii_case.h"
#include "platform/number_text.h"
#include "shell/document_store.h"

namespace tmk {
namespace {

constexpr const char* kSection = "language";
constexpr const char* kMySetup = "language/mysetup.ini";

// The range is tested on the rounded double before the cast, because casting a value outside
// int16_t is undefined. "32767.4" rounds to 32767 and passes; "32767.5" rounds to 32768 and gives
// nullopt.
std::optional<int16_t> ReadInt16(const ProfileFile& f, const char* key) {
    const auto v = ParseNumber(f.GetString(kSection, key));
    if (!v) return std::nullopt;
    const double r = RoundHalfEven(*v);
    if (r < std::numeric_limits<int16_t>::min() || r > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(r);
}

// The words are tried before the number, in either case of letters. A number counts after
// rounding, so "-1" is true while "0.4" and "0.5" both round to 0 and are false.
std::optional<bool> ReadTruth(const ProfileFile& f, const char* key) {
    const std::string text = f.GetString(kSection, key);
    if (EqualNoCase(text, "true")) return true;
    if (EqualNoCase(text, "false")) return false;
    const auto v = ParseNumber(text);
    if (!v) return std::nullopt;
    return RoundHalfEven(*v) != 0;
}

}  // namespace

void SetStartLanguage(AppState& state, bool systemIsSimplifiedChinese) {
    state.setLanguage(systemIsSimplifiedChinese ? Language::Chinese : Language::English);
    // With shown and chosen language equal, the main window's applyLanguageChange has nothing to
    // do until the user picks another one.
    state.gStartLanguage = state.gShowLanguage = state.gLanguage;
}

void ReadSerialSettings(AppState& state, const ProfileFile& mysetup) {
    state.gIsFirstRun = ReadTruth(mysetup, "IsFirstRun").value_or(true);
    state.comm.gComPort = ReadInt16(mysetup, "comPort").value_or(1);
    state.comm.gHandshaking = ReadInt16(mysetup, "Handshaking").value_or(0);
    state.comm.gStopBits = ReadInt16(mysetup, "StopBit").value_or(1);
    // The default and the lower bound act separately: a missing key or "40000" gives 3, while "0"
    // or "-5" is read as a number and raised to 1.
    state.comm.gMaxLinkTimers = std::max<int16_t>(1, ReadInt16(mysetup, "MaxLinkTimers").value_or(3));
}

void CheckComPort(AppState& state, const std::function<bool(int)>& comPortExists,
                  const std::function<int()>& firstComPort) {
    if (!state.gIsVista && !comPortExists(state.comm.gComPort))
        state.comm.gComPort = static_cast<int16_t>(firstComPort());
}

bool WriteBackSerialSettings(const AppState& state, ProfileFile& mysetup) {
    const bool firstRun = !state.gIsFirstRun || mysetup.WriteString(kSection, "IsFirstRun", "0");
    // The port is written first in this expression, so it is tried even when writing IsFirstRun
    // has failed; the result is true only if nothing failed.
    return mysetup.WriteString(kSection, "comPort", std::to_string(state.comm.gComPort)) && firstRun;
}

ProfileFile MySetupFile(const Folders& folders) {
    const std::string path = folders.WritePath(kMySetup);
    std::error_code ec;
    const std::string shipped = folders.ProgramPath(kMySetup);
    // Only an absent file is filled from the shipped one, so settings already written survive the
    // next start. The error_code overloads make a failed lookup count as absent instead of
    // throwing.
    if (!std::filesystem::exists(path, ec) && std::filesystem::exists(shipped, ec))
        CopySmallFile(shipped, path, folders.settingsDir());
    return ProfileFile(path, folders.settingsDir());
}

void WriteSerialSetting(const AppState& state, const Folders& folders, const std::string& key,
                        const std::string& value) {
    ProfileFile mysetup = MySetupFile(folders);
    state.settingsNotice.Note(mysetup.WriteString(kSection, key, value), mysetup.path(), folders.settingsDir());
}

void StartBeforeMainWindow(AppState& state, StartupEnv& env, DocumentStore& documents) {
    // A settings folder that is not the user's own keeps nothing; the first
    // setting written says so.
    state.settingsNotice.refused = env.folders.settingsRefused();
    // Numbers are always formatted and parsed with "." (the C locale): the
    // system's decimal separator is neither read nor changed.
    SetStartLanguage(state, env.systemIsSimplifiedChinese);
    Document& doc = state.doc;
    // The model code comes before the name looked up from it, and model and band are both set
    // before GetBandLimit receives the document.
    doc.gModelCode = "RN572";
    doc.gModelName = GetModelName(doc.gModelCode);
    doc.gBandStr = "476 - 477.995 MHz";
    state.gPCVersion = "V300";
    GetBandLimit(doc);
    ReadDecTbl(env.folders.ReadPath("dec.tbl"), env.prompter, state.gDCSCode);

    state.gIsVista = false;  // this system never counts as that Windows version

    ProfileFile mysetup = MySetupFile(env.folders);
    if (env.folders.settingsDir().empty())  // no settings kept: the shipped file, if any, is read
        ReadSerialSettings(state, ProfileFile(env.folders.ReadPath(kMySetup)));
    else
        ReadSerialSettings(state, mysetup);
    // The check stands between reading and writing back, so a replaced port is also the one
    // stored: with 3 configured but not listed and 5 the first port, comPort becomes 5.
    CheckComPort(state, env.comPortExists, env.firstComPort);
    state.settingsNotice.Note(WriteBackSerialSettings(state, mysetup), mysetup.path(), env.folders.settingsDir());

    InitTestMode(doc, env.folders.ReadPath("TestData.ini"));
    documents.NewData(state, env.prompter);
    // The caption and message tables are built into the program.
    state.gHabit = LoadHabit(env.folders.ReadPath("Habit.ini"));
}

void StartAfterMainWindow(AppState& state, const Folders& folders) {
    state.settingsNotice.Note(LoadBatchFun(state.gBatchFun, folders), folders.WritePath(kBatchFunFile));
    state.gSetting = ReadSettingFile(folders.ReadPath("Setting.ini"));
}

}  // namespace tmk
