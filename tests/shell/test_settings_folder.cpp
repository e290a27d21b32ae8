// TMK27P's start-up and close with a settings folder that is not the user's
// own (another user's, or one that others may write): nothing in it is read,
// nothing is written to it or anywhere else, and the settings notice says
// why, once; what the program reads is what an empty settings folder gives.
// A folder that was the user's own at start but is replaced during the run
// receives nothing either. The tests run as root: "another user" is uid
// 65534.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>

#include "channels/batch_fun.h"
#include "data/setting_records.h"
#include "lang/messages.h"
#include "platform/profile_file.h"
#include "shell/document_store.h"
#include "shell/startup.h"
#include "support/child_process.h"
#include "support/replaced_folder.h"
#include "support/scoped_env.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"
#include "support/test_process.h"

namespace tmk::test {
namespace {

namespace fs = std::filesystem;

// Every file below a folder with its bytes (folders as "(folder)"), by its
// path inside the folder.
std::map<std::string, std::string> Contents(const std::string& folder) {
    std::map<std::string, std::string> m;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        m[fs::relative(it->path(), folder).string()] =
            it->is_directory() ? "(folder)" : TempFolder::read(it->path().string());
    return m;
}

// The program's start-up on these folders; the settings notice is shown as
// the program shows it, in English.
struct ProgramStart {
    const Folders& folders;
    AppState state;
    ScriptedPrompter prompter;
    ProgramDocumentStore documents{folders};

    explicit ProgramStart(const Folders& f) : folders(f) {
        state.settingsNotice.show = [this](const SettingsFailure& failure) {
            prompter.ask(msg::SettingsNotKeptText(Language::English, failure), PromptButtons::OK);
        };
        StartupEnv env{folders, prompter, false, [](int p) { return p == 3 || p == 10; }, [] { return 3; }};
        StartBeforeMainWindow(state, env, documents);
        StartAfterMainWindow(state, folders);
    }
};

// What every reader of a settings file took from the start-up.
std::string StartAndRead(const Folders& folders) {
    const ProgramStart run(folders);
    const AppState& state = run.state;
    std::ostringstream o;
    const HabitRec& h = state.gHabit;
    o << "Habit.ini: " << h.PasteNoPrompt << " " << h.PasteInsert << " " << h.DeleteNoPrompt << " "
      << h.DeleteChannel << ", UseOffsetTx " << h.UseOffsetTx << "\nSetting.ini:";
    for (const int16_t flag : state.gSetting.RadioFlag) o << " " << flag;
    o << "\nBatchFun.ini:";
    for (const uint8_t b : state.gBatchFun) o << " " << int(b);
    o << "\nmysetup.ini: IsFirstRun " << state.gIsFirstRun << ", comPort " << state.comm.gComPort
      << ", Handshaking " << state.comm.gHandshaking << ", StopBit " << state.comm.gStopBits << ", MaxLinkTimers "
      << state.comm.gMaxLinkTimers << "\nTestData.ini: factory mode " << state.doc.gTestMode;
    return o.str();
}

TEST(SettingsFolder, AFolderThatIsNotTheUsersOwnKeepsNothingAndSaysSo) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        bool kept;
    };
    const Case cases[] = {
        {"the user's own", [](const std::string&) {}, true},
        {"another user's", [](const std::string& f) { ASSERT_EQ(::chown(f.c_str(), 65534, 65534), 0); }, false},
        {"others may write", [](const std::string& f) { ::chmod(f.c_str(), 0777); }, false},
        {"its group may write", [](const std::string& f) { ::chmod(f.c_str(), 0770); }, false},
        {"the user's own, in a folder others may write",
         [](const std::string& f) { ::chmod(fs::path(f).parent_path().c_str(), 0777); }, false},
        {"the user's own, in a sticky folder anyone may write",
         [](const std::string& f) { ::chmod(fs::path(f).parent_path().c_str(), 01777); }, true},
    };
    const std::string setting("\1\0\0\0\0\0\1\0\0\0\0\0", 12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder config;
        const std::string folder = config / "tmk27p";
        // What someone left there: serial settings, flags.
        config.write("tmk27p/language/mysetup.ini", "[language]\r\nIsFirstRun=0\r\ncomPort=3\r\nMaxLinkTimers=9\r\n");
        config.write("tmk27p/Setting.ini", setting);
        ::chmod(folder.c_str(), 0700);
        c.make(folder);
        const auto before = Contents(folder);
        TempFolder programTmp;  // a copy of the shipped files, to see that nothing is made there
        const std::string program = programTmp / "share";
        fs::copy(ShareDir(), program, fs::copy_options::recursive);
        const auto shipped = Contents(program);

        ScopedEnv env;
        env.set("TMK_PROGRAM_DIR", program).unset("TMK_SETTINGS_DIR").set("XDG_CONFIG_HOME", config.path());
        const Folders folders = Folders::FromEnvironment("tmk27p");
        ProgramStart run(folders);
        AppState& state = run.state;
        ScriptedPrompter& prompter = run.prompter;
        ProgramDocumentStore& documents = run.documents;
        const SettingRec read = state.gSetting;
        state.gSetting.RadioFlag[2] = 1;
        documents.SaveSetting(state);

        if (c.kept) {
            EXPECT_TRUE(prompter.texts().empty());
            EXPECT_EQ(state.comm.gMaxLinkTimers, 9);
            EXPECT_EQ(read.RadioFlag[0], 1);
            EXPECT_NE(Contents(folder), before);  // Habit.ini, BatchFun.ini, the flags
            continue;
        }
        EXPECT_EQ(prompter.texts(),
                  std::vector<std::string>{
                      "This settings folder belongs to someone else or others can change it, so settings will not "
                      "be kept:\r\n" + folder});
        EXPECT_EQ(state.comm.gMaxLinkTimers, 3);  // the default, not what was left there
        EXPECT_EQ(read, SettingRec{});
        EXPECT_EQ(Contents(folder), before);
        EXPECT_EQ(Contents(program), shipped);
        EXPECT_EQ(state.doc.gRadioData.CHCount, 80);  // the new document from the shipped files
    }
}

// A settings folder the program may not use reads as an empty one, whatever
// the reason: every reader takes its missing-file default. No Habit.ini
// means the channel grid shows the transmit frequency (UseOffsetTx off).
TEST(SettingsFolder, ARefusedFolderReadsAsAnEmptyOne) {
    ScopedEnv env;
    env.set("TMK_PROGRAM_DIR", ShareDir()).unset("TMK_SETTINGS_DIR");
    std::string empty;
    {
        TempFolder config;
        ScopedEnv own;
        own.set("XDG_CONFIG_HOME", config.path());
        const Folders folders = Folders::FromEnvironment("tmk27p");
        ASSERT_FALSE(folders.settingsRefused());
        empty = StartAndRead(folders);
    }
    EXPECT_NE(empty.find("UseOffsetTx 0\n"), std::string::npos) << empty;

    struct Case {
        const char* name;
        // Makes the case in a fresh folder; gives XDG_CONFIG_HOME.
        std::function<std::string(const TempFolder&)> make;
    };
    const auto settingsFolder = [](mode_t mode, uid_t owner) {
        return [mode, owner](const TempFolder& config) {
            const std::string folder = config / "tmk27p";
            EXPECT_EQ(::mkdir(folder.c_str(), 0700), 0);
            EXPECT_EQ(::chmod(folder.c_str(), mode), 0);
            EXPECT_EQ(::chown(folder.c_str(), owner, owner), 0);
            return config.path();
        };
    };
    const Case cases[] = {
        {"another user's", settingsFolder(0700, 65534)},
        {"others may write", settingsFolder(0777, 0)},
        {"its group may write", settingsFolder(0770, 0)},
        {"another user's link",
         [](const TempFolder& config) {
             ::mkdir((config / "mine").c_str(), 0700);
             EXPECT_EQ(::symlink((config / "mine").c_str(), (config / "tmk27p").c_str()), 0);
             EXPECT_EQ(::lchown((config / "tmk27p").c_str(), 65534, 65534), 0);
             return config.path();
         }},
        {"none can be made", [](const TempFolder& config) { return config.write("file", "") + "/config"; }},
        {"the user's own, in a folder others may write",
         [](const TempFolder& config) {
             // What someone else could have swapped in: habits, serial settings.
             config.write("tmk27p/Habit.ini", std::string("\0\0\0\0\0\0\0\0\1\0", 10));
             config.write("tmk27p/language/mysetup.ini", "[language]\r\nMaxLinkTimers=9\r\n");
             EXPECT_EQ(::chmod((config / "tmk27p").c_str(), 0700), 0);
             EXPECT_EQ(::chmod(config.path().c_str(), 0777), 0);
             return config.path();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder config;
        ScopedEnv refused;
        refused.set("XDG_CONFIG_HOME", c.make(config));
        const Folders folders = Folders::FromEnvironment("tmk27p");
        ASSERT_TRUE(folders.settingsRefused());
        EXPECT_EQ(StartAndRead(folders), empty);
    }

    // No home folder: a user the user database does not know, without HOME.
    SCOPED_TRACE("no home folder");
    ScopedEnv homeless;
    homeless.unset("HOME").unset("XDG_CONFIG_HOME");
    const ChildResult r = RunInChild(
        [&] {
            constexpr uid_t kUnknown = 54321;
            if (::setgroups(0, nullptr) != 0 || ::setgid(kUnknown) != 0 || ::setuid(kUnknown) != 0) return 10;
            const Folders folders = Folders::FromEnvironment("tmk27p");
            if (!folders.settingsRefused()) return 11;
            const std::string read = StartAndRead(folders);
            if (read == empty) return 0;
            std::cerr << read << "\n";
            return 12;
        },
        false, 30);
    EXPECT_TRUE(r.exited) << "ended by signal " << r.signal;
    EXPECT_EQ(r.code, 0);
}

// A settings folder that was the user's own at start and is replaced during
// the run, or opened to others in place, receives nothing: not the flags
// written at close, the batch editor's choices, nor the serial settings of
// Set COM (in language/, which stays private: the settings folder is judged
// as a whole); the notice names the folder, once. Nor is anything read from
// it any more.
TEST(SettingsFolder, AFolderThatStopsBeingTheUsersOwnDuringTheRunReceivesNothing) {
    for (const FolderChange& change : FolderChangesDuringARun()) {
        SCOPED_TRACE(change.name);
        TempFolder config;
        ScopedEnv env;
        env.set("TMK_PROGRAM_DIR", ShareDir()).unset("TMK_SETTINGS_DIR").set("XDG_CONFIG_HOME", config.path());
        const Folders folders = Folders::FromEnvironment("tmk27p");
        ASSERT_FALSE(folders.settingsRefused());
        ProgramStart run(folders);
        AppState& state = run.state;
        ScriptedPrompter& prompter = run.prompter;
        ProgramDocumentStore& documents = run.documents;
        ASSERT_TRUE(prompter.texts().empty());

        const std::string folder = config / "tmk27p";
        ASSERT_TRUE(fs::exists(folder + "/language/mysetup.ini"));
        const auto original = Contents(folder);
        const std::string landing = change.make(folder);
        const auto before = Contents(landing);
        state.gSetting.RadioFlag[3] = 1;
        documents.SaveSetting(state);
        state.gBatchFun[6] = 1;
        state.settingsNotice.Note(SaveBatchFun(state.gBatchFun, folders), folders.WritePath(kBatchFunFile));
        WriteSerialSetting(state, folders, "comPort", "10");  // Set COM

        EXPECT_EQ(Contents(landing), before);
        if (fs::exists(folder + ".old")) EXPECT_EQ(Contents(folder + ".old"), original);  // replaced
        EXPECT_EQ(prompter.texts(),
                  std::vector<std::string>{
                      "This settings folder belongs to someone else or others can change it, so settings will not "
                      "be kept:\r\n" + folder});

        // Habits and serial settings put there are not taken.
        fs::create_directories(landing + "/language");
        std::ofstream(landing + "/Habit.ini", std::ios::binary) << std::string("\0\0\0\0\0\0\0\0\1\0", 10);
        std::ofstream(landing + "/language/mysetup.ini") << "[language]\r\ncomPort=10\r\n";
        EXPECT_EQ(LoadHabit(folders.ReadPath("Habit.ini")).UseOffsetTx, 0);
        EXPECT_EQ(MySetupFile(folders).GetString("language", "comPort"), "");
    }
}

}  // namespace
}  // namespace tmk::test
