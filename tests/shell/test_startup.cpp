// Start-up's decisions: the language, the serial settings of mysetup.ini,
// the port check and the write-back; and texts by number from the
// language files.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/code_page.h"
#include "platform/folders.h"
#include "platform/profile_file.h"
#include "lang/lang_file.h"
#include "shell/startup.h"
#include "support/file_opens.h"
#include "support/temp_folder.h"
#include "support/test_process.h"

namespace tmk::test {
namespace {

TEST(StartLanguage, ChineseLocaleStartsInChineseElseEnglish) {
    AppState s;
    SetStartLanguage(s, true);
    EXPECT_EQ(s.gLanguage, Language::Chinese);
    EXPECT_EQ(s.gStartLanguage, Language::Chinese);
    EXPECT_EQ(s.gShowLanguage, Language::Chinese);
    EXPECT_EQ(s.gLanguageFile, "chinese.ini");
    SetStartLanguage(s, false);
    EXPECT_EQ(s.gLanguage, Language::English);
    EXPECT_EQ(s.gStartLanguage, Language::English);
    EXPECT_EQ(s.gLanguageFile, "english.ini");
}

TEST(SerialSettings, ReadsConvertsAndDefaults) {
    struct Case {
        const char* file;
        bool firstRun;
        int port, handshaking, stopBits, maxLink;
    };
    const Case cases[] = {
        {"[language]\r\nIsFirstRun=1\r\ncomPort=3\r\nHandshaking=2\r\nStopBit=2\r\nMaxLinkTimers=6\r\n",
         true, 3, 2, 2, 6},
        {"[Language]\r\nisfirstrun=False\r\nCOMPORT= 4.5 \r\nMaxLinkTimers=2.5\r\n", false, 4, 0, 1, 2},
        {"[language]\r\nIsFirstRun=True\r\ncomPort=5.5\r\nMaxLinkTimers=0\r\n", true, 6, 0, 1, 1},
        {"[language]\r\nIsFirstRun=0\r\ncomPort=COM7\r\nStopBit=\r\n", false, 1, 0, 1, 3},
        {"", true, 1, 0, 1, 3},  // no file: first run, port 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TempFolder dir;
        const std::string path = dir.write("language/mysetup.ini", c.file);
        AppState s;
        ReadSerialSettings(s, ProfileFile(path));
        EXPECT_EQ(s.gIsFirstRun, c.firstRun);
        EXPECT_EQ(s.comm.gComPort, c.port);
        EXPECT_EQ(s.comm.gHandshaking, c.handshaking);
        EXPECT_EQ(s.comm.gStopBits, c.stopBits);
        EXPECT_EQ(s.comm.gMaxLinkTimers, c.maxLink);
    }
}

TEST(SerialSettings, UnlistedPortIsReplacedByTheFirstListed) {
    const std::vector<int> listed{3, 10};
    auto exists = [&](int p) { return std::find(listed.begin(), listed.end(), p) != listed.end(); };
    auto first = [&] { return listed.empty() ? 0 : listed.front(); };
    AppState s;
    s.comm.gComPort = 10;
    CheckComPort(s, exists, first);
    EXPECT_EQ(s.comm.gComPort, 10);
    s.comm.gComPort = 7;
    CheckComPort(s, exists, first);
    EXPECT_EQ(s.comm.gComPort, 3);
    s.comm.gComPort = 7;
    CheckComPort(s, [](int) { return false; }, [] { return 0; });
    EXPECT_EQ(s.comm.gComPort, 0);
}

TEST(SerialSettings, FirstRunIsClearedAndPortAlwaysWrittenBack) {
    TempFolder dir;
    const std::string path =
        dir.write("mysetup.ini", "[language]\r\nIsFirstRun=1\r\ncomPort=7\r\nStopBit=1\r\n");
    AppState s;
    {
        ProfileFile f(path);
        ReadSerialSettings(s, f);
        s.comm.gComPort = 3;
        WriteBackSerialSettings(s, f);
    }
    EXPECT_EQ(TempFolder::read(path), "[language]\r\nIsFirstRun=0\r\ncomPort=3\r\nStopBit=1\r\n");
    s.gIsFirstRun = false;
    ProfileFile again(path);
    again.WriteString("language", "IsFirstRun", "5");  // left alone when not a first run
    WriteBackSerialSettings(s, again);
    EXPECT_EQ(ProfileFile(path).GetString("language", "IsFirstRun"), "5");
    EXPECT_EQ(ProfileFile(path).GetString("language", "comPort"), "3");
}

TEST(LangText, SectionByNumber) {
    const std::pair<int32_t, const char*> cases[] = {
        {-5, "OTHER"},    {0, "OTHER"},      {8999, "OTHER"},    {9000, "Msg"},   {9999, "Msg"},
        {10000, "CHBatch"}, {29999, "CHBatch"}, {30000, "Others"}, {123456, "Others"},
    };
    for (const auto& [n, section] : cases) EXPECT_STREQ(LangSectionOf(n), section) << n;
}

TEST(LangText, ReadsTheCurrentLanguageFile) {
    constexpr CodePage gb = CodePage::GB18030, w1252 = CodePage::Windows1252;
    TempFolder dir;
    const std::string longText(300, 'x');
    std::string chineseLong;
    for (int i = 0; i < 130; ++i) chineseLong += "中";  // 2 bytes each in the code page, 3 in UTF-8
    dir.write("prog/language/english.ini",
              "[OTHER]\r\n8999=  other\r\n[Msg]\r\n9000=msg first\r\n9999=msg last\r\n"
              "[CHBatch]\r\n10000=batch\r\n29999=batch last\r\n29001=\r\n[Others]\r\n30000=others\r\n"
              "31000=" + longText + "\r\n");
    dir.write("prog/language/chinese.ini", "[CHBatch]\r\n29000=信道批量编辑\r\n29001=" + chineseLong +
                                               "\r\n29002=a" + chineseLong + "\r\n");
    const Folders folders(dir / "prog", dir / "settings");
    const std::pair<int32_t, std::string> cases[] = {
        {8999, "other"}, {9000, "msg first"}, {9999, "msg last"}, {10000, "batch"},
        {29999, "batch last"}, {30000, "others"}, {29001, ""}, {12345, ""},
    };
    for (CodePage page : {w1252, gb}) {
        for (const auto& [n, text] : cases) EXPECT_EQ(GetLangText(folders, "english.ini", n, page), text) << n;
        EXPECT_EQ(GetLangText(folders, "english.ini", 31000, page), std::string(254, 'x'));
    }
    EXPECT_EQ(GetLangText(folders, "chinese.ini", 29000, gb), "信道批量编辑");
    // Cut to whole characters within 254 bytes of the Chinese code page:
    // 127 Chinese characters, or a letter and 126 of them (253 bytes).
    EXPECT_EQ(GetLangText(folders, "chinese.ini", 29001, gb), chineseLong.substr(0, 127 * 3));
    EXPECT_EQ(GetLangText(folders, "chinese.ini", 29002, gb), "a" + chineseLong.substr(0, 126 * 3));
    EXPECT_EQ(GetLangText(folders, "missing.ini", 29000, gb), "");

    // An older file in the Chinese code page.
    dir.write("prog/language/chinese.ini",
              "[CHBatch]\r\n29000=" + FromUtf8("信道批量编辑", gb) + "\r\n");
    EXPECT_EQ(GetLangText(folders, "chinese.ini", 29000, gb), "信道批量编辑");
}

// The buffer holds 254 bytes of the system's code page: in an English start
// a character such as "é" takes one byte, in a Chinese start two.
TEST(LangText, CutsToTheBytesOfTheRunsCodePage) {
    TempFolder dir;
    std::string accented200, accented300;
    for (int i = 0; i < 200; ++i) accented200 += "é";
    accented300 = accented200 + accented200.substr(0, 100 * 2);
    dir.write("prog/language/english.ini", "[CHBatch]\r\n29000=" + accented200 + "\r\n29001=" + accented300 + "\r\n");
    const Folders folders(dir / "prog", dir / "settings");
    EXPECT_EQ(GetLangText(folders, "english.ini", 29000, CodePage::Windows1252), accented200);
    EXPECT_EQ(GetLangText(folders, "english.ini", 29001, CodePage::Windows1252), accented300.substr(0, 254 * 2));
    EXPECT_EQ(GetLangText(folders, "english.ini", 29000, CodePage::GB18030), accented200.substr(0, 127 * 2));
    EXPECT_EQ(LangTexts(folders, "english.ini", CodePage::Windows1252).text(29000), accented200);
    EXPECT_EQ(LangTexts(folders, "english.ini", CodePage::GB18030).text(29000), accented200.substr(0, 127 * 2));
}

TEST(LangText, ShippedFilesHoldTheBatchEditorTexts) {
    const Folders folders(test::ShareDir(), "");
    EXPECT_EQ(GetLangText(folders, "chinese.ini", 29000, CodePage::GB18030), "信道批量编辑");
    for (CodePage page : {CodePage::Windows1252, CodePage::GB18030})
        EXPECT_EQ(GetLangText(folders, "english.ini", 29000, page), "Batch Channel Edit");
    for (int32_t n : {15030, 15040, 15042, 15044, 15046, 29005, 29007, 29008, 29099}) {
        EXPECT_NE(GetLangText(folders, "english.ini", n, CodePage::Windows1252), "") << n;
        EXPECT_NE(GetLangText(folders, "chinese.ini", n, CodePage::GB18030), "") << n;
    }
}

// The batch editor's texts are read from disk once while the language file
// stays the same, and again as soon as it is replaced, restored or changed:
// a file put back after "Language file is missing:" counts without a restart.
TEST(LangText, TextsAreReadAgainOnlyWhenTheFileChanged) {
    TempFolder dir;
    const std::string folder = dir / "prog/language";
    const std::string file = folder + "/english.ini";
    const std::string content = "[CHBatch]\r\n29000=  Batch Channel Edit\r\n";
    dir.write("prog/language/english.ini", content);
    const Folders folders(dir / "prog", dir / "settings");
    LangTexts texts(folders, "english.ini", CodePage::Windows1252);
    EXPECT_EQ(texts.path(), file);
    EXPECT_EQ(texts.fileName(), "english.ini");

    FileOpens opens(folder, "english.ini");
    EXPECT_TRUE(texts.found());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(texts.text(29000), "Batch Channel Edit");
    EXPECT_EQ(texts.text(29001), "");
    EXPECT_EQ(opens.take(), 0) << "an unchanged file is not read again";

    std::filesystem::remove(file);
    EXPECT_FALSE(texts.found());
    EXPECT_EQ(texts.text(29000), "");
    dir.write("prog/language/english.ini", content);  // put back
    EXPECT_TRUE(texts.found());
    EXPECT_EQ(texts.text(29000), "Batch Channel Edit");

    // Replaced by another file (a rename over it), of the same length.
    dir.write("prog/language/new.ini", "[CHBatch]\r\n29000=  Batch Channel Edix\r\n");
    std::filesystem::rename(folder + "/new.ini", file);
    EXPECT_EQ(texts.text(29000), "Batch Channel Edix");
    // Changed in place, same length, later.
    const auto before = std::filesystem::last_write_time(file);
    dir.write("prog/language/english.ini", "[CHBatch]\r\n29000=  Batch Channel Edit\r\n");
    std::filesystem::last_write_time(file, before + std::chrono::seconds(1));
    EXPECT_EQ(texts.text(29000), "Batch Channel Edit");
    opens.take();
    EXPECT_EQ(texts.text(29000), "Batch Channel Edit");
    EXPECT_EQ(opens.take(), 0);

    // A folder in the file's place, or a file too large to be a language
    // file, is no language file.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    EXPECT_FALSE(texts.found());
    std::filesystem::remove(file);
    dir.write("prog/language/english.ini", content + std::string(kSmallFileMax, ';'));
    EXPECT_FALSE(texts.found());
    EXPECT_EQ(texts.text(29000), "");
    EXPECT_EQ(GetLangText(folders, "english.ini", 29000, CodePage::Windows1252), "");
}

}  // namespace
}  // namespace tmk::test
