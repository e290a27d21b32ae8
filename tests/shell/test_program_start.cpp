// The whole start-up with the program's own files: shipped files from the
// build's share folder, settings in a temporary folder; then the main
// window on the real data file operations.
#include <QAction>
#include <QMdiArea>

#include <filesystem>

#include <sys/stat.h>

#include "channels/ui/channel_grid_window.h"
#include "data/data_compare.h"
#include "main_window_fixture.h"
#include "platform/profile_file.h"
#include "shell/document_store.h"
#include "shell/radio/program_radio.h"
#include "shell/startup.h"
#include "support/scoped_env.h"
#include "support/temp_folder.h"
#include "support/test_process.h"

namespace tmk::test {
namespace {

class ProgramStartTest : public ::testing::Test {
protected:
    TempFolder settings;
    Folders folders{ShareDir(), settings.path()};
    AppState state;
    ScriptedPrompter prompter;
    FakeFileDialogs dialogs;
    MemorySettingsStore store;
    ProgramDocumentStore documents{folders};
    std::vector<int> ports{3, 10};

    StartupEnv env(bool chinese) {
        return {folders, prompter, chinese,
                [this](int p) { return std::find(ports.begin(), ports.end(), p) != ports.end(); },
                [this] { return ports.empty() ? 0 : ports.front(); }};
    }
};

TEST_F(ProgramStartTest, FirstStartWritesSettingsAndBuildsTheBandsDocument) {
    settings.write("language/mysetup.ini", "[language]\r\nIsFirstRun=1\r\ncomPort=7\r\nStopBit=1\r\n");
    auto e = env(true);
    StartBeforeMainWindow(state, e, documents);
    EXPECT_TRUE(prompter.log.empty());  // dec.tbl and the default file are there
    EXPECT_EQ(state.gLanguage, Language::Chinese);
    EXPECT_EQ(state.gLanguageFile, "chinese.ini");
    EXPECT_EQ(state.doc.gModelName, "TMK27P");
    EXPECT_EQ(state.doc.gBandStr, "476 - 477.995 MHz");
    EXPECT_DOUBLE_EQ(state.doc.gBandHigh, 477.995);
    EXPECT_EQ(state.comm.gComPort, 3);  // 7 is not listed
    const ProfileFile mysetup(settings / "language/mysetup.ini");
    EXPECT_EQ(mysetup.GetString("language", "IsFirstRun"), "0");
    EXPECT_EQ(mysetup.GetString("language", "comPort"), "3");
    EXPECT_EQ(state.doc.gFileName, "new.dat");
    EXPECT_TRUE(state.doc.gIsNewFile);
    EXPECT_EQ(state.doc.gRadioData.CHCount, 80);  // the band's fixed plan
    EXPECT_TRUE(IsDataSame(state.doc));
    EXPECT_TRUE(std::filesystem::exists(settings / "Habit.ini"));
    EXPECT_EQ(state.gHabit.UseOffsetTx, 0);

    StartAfterMainWindow(state, folders);
    EXPECT_TRUE(std::filesystem::exists(settings / "BatchFun.ini"));
    EXPECT_EQ(state.gSetting, SettingRec{});
}

TEST_F(ProgramStartTest, MainWindowSavesAndOpensRealDataFiles) {
    App();
    auto e = env(false);
    StartBeforeMainWindow(state, e, documents);
    MainWindow window(state, prompter, dialogs, store, documents);
    StartAfterMainWindow(state, folders);
    window.load();
    EXPECT_EQ(window.windowTitle().toStdString(), "TMK27P[TMK27P:476 - 477.995 MHz][File Name:new.dat]");

    // Save As, then a change, then Open with the question answered No.
    const std::string a = settings / "a.dat";
    dialogs.saveAnswers = {a};
    window.action(MenuItem::mnuFileSave)->trigger();
    ASSERT_TRUE(std::filesystem::exists(a));
    EXPECT_EQ(std::filesystem::file_size(a), 11185u);
    EXPECT_EQ(window.windowTitle().toStdString(), "TMK27P[TMK27P:476 - 477.995 MHz][File Name:a.dat]");
    EXPECT_FALSE(state.doc.gIsNewFile);

    const std::string shortFile = settings.write("short.dat", std::string(100, '\0'));
    state.doc.gRadioData.EmbMsg.Line1 = "changed";
    prompter.answers = {PromptAnswer::No};
    dialogs.openAnswers = {shortFile};
    window.action(MenuItem::mnuFileOpen)->trigger();
    EXPECT_EQ(prompter.texts(),
              (std::vector<std::string>{"File has been modify,save it now?", "file version error."}));
    EXPECT_EQ(state.doc.gFileName, a);  // a failed open keeps the document and its name
    EXPECT_EQ(state.doc.gRadioData.EmbMsg.Line1.raw().substr(0, 7), "changed");

    prompter.log.clear();
    prompter.answers = {PromptAnswer::No};
    dialogs.openAnswers = {a};
    window.action(MenuItem::mnuFileOpen)->trigger();
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"File has been modify,save it now?"});
    EXPECT_TRUE(IsDataSame(state.doc));
    EXPECT_EQ(state.doc.gRadioData.CHCount, 80);

    // Save onto the file asks first; Exit writes Setting.ini.
    prompter.log.clear();
    prompter.answers = {PromptAnswer::OK};
    window.action(MenuItem::mnuFileSave)->trigger();
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"\"a.dat\"file will be Overwrite,Continue?"});
    window.action(MenuItem::mnuFileExit)->trigger();
    EXPECT_EQ(std::filesystem::file_size(settings / "Setting.ini"), 12u);
}

// Factory mode, Save As of an untitled document to a name whose companion
// test-data file cannot be written: the save is reported as failed, no data
// file is left under the name, and the document stays as it was, untitled
// under its old name. A later Save asks for a name again instead of writing
// "new.dat" into whatever folder the process happens to be in.
TEST_F(ProgramStartTest, ASaveAsWhoseCompanionFailsKeepsTheDocumentUntitled) {
    App();
    auto e = env(false);
    StartBeforeMainWindow(state, e, documents);
    state.doc.gTestMode = true;
    MainWindow window(state, prompter, dialogs, store, documents);
    StartAfterMainWindow(state, folders);
    window.load();
    state.doc.gRadioData.EmbMsg.Line1 = "changed";

    const std::string x = settings / "out/x.dat";
    std::filesystem::create_directories(settings / "out/x.ted");
    dialogs.saveAnswers = {x};
    window.action(MenuItem::mnuFileSaveAs)->trigger();
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"file error."});
    EXPECT_FALSE(std::filesystem::exists(x));
    EXPECT_EQ(state.doc.gFileName, "new.dat");
    EXPECT_TRUE(state.doc.gIsNewFile);
    EXPECT_FALSE(IsDataSame(state.doc));
    EXPECT_EQ(window.windowTitle().toStdString(), "TMK27P[TMK27P:476 - 477.995 MHz][File Name:new.dat]");

    prompter.log.clear();
    prompter.answers = {PromptAnswer::Cancel};  // an overwrite question, should one come, writes nothing
    window.action(MenuItem::mnuFileSave)->trigger();  // the Save As dialog, cancelled
    EXPECT_TRUE(prompter.log.empty());
    EXPECT_EQ(dialogs.proposedNames, (std::vector<std::string>{"new.dat", "new.dat"}));
    EXPECT_TRUE(state.doc.gIsNewFile);

    // Once the companion can be written, Save As takes the name.
    std::filesystem::remove(settings / "out/x.ted");
    prompter.answers.clear();
    dialogs.saveAnswers = {x};
    window.action(MenuItem::mnuFileSave)->trigger();
    EXPECT_TRUE(prompter.log.empty());
    EXPECT_EQ(std::filesystem::file_size(settings / "out/x.ted"), 16u);
    EXPECT_EQ(state.doc.gFileName, x);
    EXPECT_FALSE(state.doc.gIsNewFile);
    EXPECT_TRUE(IsDataSame(state.doc));
    EXPECT_EQ(window.windowTitle().toStdString(), "TMK27P[TMK27P:476 - 477.995 MHz][File Name:x.dat]");
}

// With a settings folder that others may write, the program keeps no
// settings and reads none from it: the channel grid opens as with an empty
// settings folder, in TX mode (the transmit frequency in the fourth column,
// no duplex column).
TEST_F(ProgramStartTest, ARefusedSettingsFolderOpensTheChannelGridInTxMode) {
    App();
    TempFolder config;
    ASSERT_EQ(::mkdir((config / "tmk27p").c_str(), 0700), 0);
    ASSERT_EQ(::chmod((config / "tmk27p").c_str(), 0777), 0);
    ScopedEnv env;
    env.set("TMK_PROGRAM_DIR", ShareDir()).unset("TMK_SETTINGS_DIR").set("XDG_CONFIG_HOME", config.path());
    const Folders refused = Folders::FromEnvironment("tmk27p");
    ASSERT_TRUE(refused.settingsRefused());
    ProgramDocumentStore refusedDocuments(refused);
    StartupEnv e{refused, prompter, false, [](int p) { return p == 3; }, [] { return 3; }};
    StartBeforeMainWindow(state, e, refusedDocuments);
    MainWindow window(state, prompter, dialogs, store, refusedDocuments);
    ProgramRadio radio(window, state, prompter, dialogs, refused);
    StartAfterMainWindow(state, refused);
    window.load();
    auto* grid = dynamic_cast<ChannelGridWindow*>(window.findChildForm(kFrmCommChInfo));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->cellText(0, 3), "TX Frequency");
    EXPECT_EQ(grid->columnWidthTwips(2), 0);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(config / "tmk27p"), {}), 0);
}

}  // namespace
}  // namespace tmk::test
