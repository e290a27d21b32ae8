// TMK27P's start-up and close with a settings folder that is not the user's
// own (another user's, or one that others may write): nothing in it is read,
// nothing is written to it or anywhere else, and the settings notice says
// why, once. The tests run as root: "another user" is uid 65534.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>

#include "lang/messages.h"
#include "shell/document_store.h"
#include "shell/startup.h"
#include "support/scoped_env.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"
#include "support/test_process.h"

namespace tmk::test {
namespace {

namespace fs = std::filesystem;

// Every file below a folder with its bytes (folders as "(folder)").
std::map<std::string, std::string> Contents(const std::string& folder) {
    std::map<std::string, std::string> m;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        m[it->path().string()] = it->is_directory() ? "(folder)" : TempFolder::read(it->path().string());
    return m;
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
        AppState state;
        ScriptedPrompter prompter;
        state.settingsNotice.show = [&](const SettingsFailure& failure) {
            prompter.ask(msg::SettingsNotKeptText(Language::English, failure), PromptButtons::OK);
        };
        ProgramDocumentStore documents(folders);
        StartupEnv startEnv{folders, prompter, false, [](int p) { return p == 3 || p == 10; }, [] { return 3; }};
        StartBeforeMainWindow(state, startEnv, documents);
        StartAfterMainWindow(state, folders);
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

}  // namespace
}  // namespace tmk::test
