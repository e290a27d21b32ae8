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

// A text cut to a field's bytes keeps whole characters only.
TEST(CodePage, WholeCharsNeverCutsACharacterInHalf) {
    const std::string gb = FromUtf8("A经销商", CodePage::GB18030);  // 1 + 3 x 2 bytes
    const std::string four = FromUtf8("A\U0001F600", CodePage::GB18030);  // a four-byte character
    struct Case {
        std::string bytes;
        std::size_t max;
        CodePage page;
        std::string kept;
    };
    const Case cases[] = {
        {gb, 16, CodePage::GB18030, gb},
        {gb, 4, CodePage::GB18030, gb.substr(0, 3)},
        {gb, 5, CodePage::GB18030, gb.substr(0, 5)},
        {four, 4, CodePage::GB18030, "A"},
        {four, 5, CodePage::GB18030, four},
        {"AB\xB0", 3, CodePage::GB18030, "AB\xB0"},    // a lone lead byte at the end stands alone
        {"A\x80\xFF" "B", 3, CodePage::GB18030, "A\x80\xFF"},  // bytes that begin no character
        {"caf\xE9\x81\x9D", 5, CodePage::Windows1252, "caf\xE9\x81"},
    };
    for (const auto& c : cases) EXPECT_EQ(WholeChars(c.bytes, c.max, c.page), c.kept) << c.max;
}
