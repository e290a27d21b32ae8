#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>

#include "platform/code_page.h"
#include "platform/folders.h"
#include "support/temp_folder.h"

using namespace tmk;
using tmk::test::TempFolder;

TEST(Folders, SettingsFirstThenProgramFolder) {
    TempFolder program, settings;
    Folders f(program.path(), settings.path() + "/tmk27p");
    program.write("Setting.ini", "P");
    program.write("Habit.ini", "P");
    settings.write("tmk27p/Habit.ini", "S");
    EXPECT_EQ(f.ReadPath("Setting.ini"), program / "Setting.ini");
    EXPECT_EQ(f.ReadPath("Habit.ini"), settings / "tmk27p/Habit.ini");
    EXPECT_EQ(f.ReadPath("BatchFun.ini"), settings / "tmk27p/BatchFun.ini");
    const auto w = f.WritePath("language/mysetup.ini");
    EXPECT_EQ(w, settings / "tmk27p/language/mysetup.ini");
    struct stat st {};
    ASSERT_EQ(::stat((settings / "tmk27p/language").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(f.ProgramPath("Init/RN572_4.dat"), program / "Init/RN572_4.dat");
}

TEST(Folders, EnvironmentMovesBothFolders) {
    TempFolder program, config;
    ::setenv("TMK_PROGRAM_DIR", program.path().c_str(), 1);
    ::unsetenv("TMK_SETTINGS_DIR");
    ::setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    Folders f = Folders::FromEnvironment("tmk27p");
    EXPECT_EQ(f.programDir(), program.path());
    EXPECT_EQ(f.settingsDir(), config / "tmk27p");
    struct stat st {};
    ASSERT_EQ(::stat(f.settingsDir().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ::setenv("TMK_SETTINGS_DIR", (config / "own").c_str(), 1);
    EXPECT_EQ(Folders::FromEnvironment("tmk27pseto").settingsDir(), config / "own");
    ::unsetenv("TMK_PROGRAM_DIR");
    ::unsetenv("TMK_SETTINGS_DIR");
    ::unsetenv("XDG_CONFIG_HOME");
}

TEST(CodePage, ConvertsBothWays) {
    EXPECT_EQ(ToUtf8("caf\xE9", CodePage::Windows1252), "café");
    EXPECT_EQ(ToUtf8("\x80", CodePage::Windows1252), "€");
    EXPECT_EQ(ToUtf8("\x81", CodePage::Windows1252), "\xC2\x81");
    EXPECT_EQ(FromUtf8("café €", CodePage::Windows1252), "caf\xE9 \x80");
    EXPECT_EQ(FromUtf8("a文b", CodePage::Windows1252), "a?b");
    EXPECT_EQ(ToUtf8("\xCE\xC4\xBC\xFE", CodePage::GB18030), "文件");
    EXPECT_EQ(FromUtf8("文件错误。", CodePage::GB18030), "\xCE\xC4\xBC\xFE\xB4\xED\xCE\xF3\xA1\xA3");
    EXPECT_EQ(ToUtf8(FromUtf8("对讲机 ABC", CodePage::GB18030), CodePage::GB18030), "对讲机 ABC");
    EXPECT_EQ(ToUtf8("A\xFF", CodePage::GB18030), "A\xEF\xBF\xBD");
    EXPECT_TRUE(IsValidUtf8("文件 ok"));
    EXPECT_FALSE(IsValidUtf8("\xCE\xC4"));
}
