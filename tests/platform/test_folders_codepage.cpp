#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "platform/code_page.h"
#include "platform/folders.h"
#include "support/scoped_env.h"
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

// Without HOME the settings go below the home folder of the user's entry in
// the user database, never to a folder that anyone may make first.
TEST(Folders, WithoutHomeTheHomeFolderComesFromTheUserDatabase) {
    test::ScopedEnv env;
    env.unset("HOME").unset("XDG_CONFIG_HOME").unset("TMK_SETTINGS_DIR");
    const passwd* entry = ::getpwuid(::geteuid());
    ASSERT_NE(entry, nullptr);
    const std::string home = entry->pw_dir;
    EXPECT_EQ(HomeFolder(), home);
    EXPECT_EQ(ConfigFolder(), home + "/.config");
    EXPECT_EQ(SettingsFolderPath("tmk27p"), home + "/.config/tmk27p");
    EXPECT_EQ(SettingsFolderPath("tmk27pseto"), home + "/.config/tmk27pseto");
    env.set("HOME", "");  // set but empty is no home either
    EXPECT_EQ(SettingsFolderPath("tmk27p"), home + "/.config/tmk27p");
    env.set("HOME", "/home/someone");
    EXPECT_EQ(SettingsFolderPath("tmk27p"), "/home/someone/.config/tmk27p");
}

// The settings folder is used only when it is the user's own and no one else
// may write it; otherwise nothing is read from it or written anywhere, and
// the refusal names the folder. (The tests run as root: "someone else" is
// uid 65534.)
TEST(Folders, ASettingsFolderThatIsNotTheUsersOwnIsNotUsed) {
    constexpr uid_t kOther = 65534;
    struct Case {
        const char* name;
        std::function<void(const std::string& folder, const std::string& config)> make;
        std::optional<SettingsFault> refused;  // nothing: the folder is used
    };
    const auto folderWithMode = [](mode_t mode) {
        return [mode](const std::string& f, const std::string&) {
            ::mkdir(f.c_str(), 0700);
            ::chmod(f.c_str(), mode);
        };
    };
    const Case cases[] = {
        {"missing: made private", [](const std::string&, const std::string&) {}, std::nullopt},
        {"own, 0700", folderWithMode(0700), std::nullopt},
        {"own, 0755", folderWithMode(0755), std::nullopt},
        {"own, group may write", folderWithMode(0770), SettingsFault::NotOwn},
        {"own, others may write", folderWithMode(0707), SettingsFault::NotOwn},
        {"own, anyone may write, sticky", folderWithMode(01777), SettingsFault::NotOwn},
        {"someone else's",
         [](const std::string& f, const std::string&) {
             ::mkdir(f.c_str(), 0700);
             ASSERT_EQ(::chown(f.c_str(), kOther, kOther), 0);
         },
         SettingsFault::NotOwn},
        {"someone else's link to a folder of the user's",
         [](const std::string& f, const std::string& config) {
             ::mkdir((config + "/real").c_str(), 0700);
             ::symlink((config + "/real").c_str(), f.c_str());
             ASSERT_EQ(::lchown(f.c_str(), kOther, kOther), 0);
         },
         SettingsFault::NotOwn},
        {"the user's link to someone else's folder",
         [](const std::string& f, const std::string& config) {
             ::mkdir((config + "/real").c_str(), 0700);
             ASSERT_EQ(::chown((config + "/real").c_str(), kOther, kOther), 0);
             ::symlink((config + "/real").c_str(), f.c_str());
         },
         SettingsFault::NotOwn},
        {"the user's link to a private folder of the user's",
         [](const std::string& f, const std::string& config) {
             ::mkdir((config + "/real").c_str(), 0700);
             ::symlink((config + "/real").c_str(), f.c_str());
         },
         std::nullopt},
        {"a file in the folder's place",
         [](const std::string& f, const std::string&) { std::ofstream(f) << "x"; }, SettingsFault::Folder},
        {"own, in a folder others may write",
         [&](const std::string& f, const std::string& config) {
             folderWithMode(0700)(f, config);
             ::chmod(config.c_str(), 0777);
         },
         SettingsFault::NotOwn},
        {"missing, in a folder others may write: not made",
         [](const std::string&, const std::string& config) { ::chmod(config.c_str(), 0777); }, SettingsFault::NotOwn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder program, config;
        program.write("Setting.ini", "P");
        const std::string folder = config / "tmk27p";
        c.make(folder, config.path());
        std::error_code ec;
        const bool existed = std::filesystem::exists(folder, ec);
        if (std::filesystem::is_directory(folder, ec)) {
            // What someone else left there to be read.
            std::ofstream(folder + "/Setting.ini") << "planted";
        }
        test::ScopedEnv env;
        env.set("TMK_PROGRAM_DIR", program.path()).unset("TMK_SETTINGS_DIR").set("XDG_CONFIG_HOME", config.path());
        const Folders f = Folders::FromEnvironment("tmk27p");
        if (!c.refused) {
            EXPECT_FALSE(f.settingsRefused().has_value());
            EXPECT_EQ(f.settingsDir(), std::filesystem::canonical(folder).string());
            struct stat st {};
            ASSERT_EQ(::stat(folder.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 022, 0u);
            continue;
        }
        ASSERT_TRUE(f.settingsRefused().has_value());
        EXPECT_EQ(f.settingsRefused()->fault, *c.refused);
        EXPECT_EQ(f.settingsRefused()->where, folder);
        EXPECT_EQ(f.settingsDir(), "");
        EXPECT_EQ(f.ReadPath("Setting.ini"), program / "Setting.ini");
        // Nothing can be made where the settings would go, nor in the program
        // folder for a file missing there (a reader that makes a missing file).
        for (const std::string& path : {f.WritePath("language/mysetup.ini"), f.ReadPath("Habit.ini")}) {
            EXPECT_EQ(path.rfind(config.path(), 0), std::string::npos) << path;
            EXPECT_EQ(path.rfind(program.path(), 0), std::string::npos) << path;
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0600);
            EXPECT_LT(fd, 0) << path;
            if (fd >= 0) ::close(fd);
        }
        EXPECT_FALSE(std::filesystem::exists(folder + "/language", ec));
        EXPECT_EQ(std::filesystem::exists(folder, ec), existed);  // nor the folder itself
    }
}

// No folder above the settings folder lets someone else replace it: every
// folder from the root down to it belongs to the user or to root, and one
// that its group or others may write is sticky (as /tmp), with the user's
// entry in it; the same along the links on the way and along the real path
// they lead to. A missing settings folder is made only where it would be
// used. (The tests run as root: "someone else" is uid 65534.)
TEST(Folders, NoFolderAboveTheSettingsFolderLetsSomeoneElseReplaceIt) {
    constexpr uid_t kOther = 65534;
    const auto folder = [](const std::string& path, mode_t mode = 0700, uid_t owner = 0) {
        EXPECT_EQ(::mkdir(path.c_str(), 0700), 0) << path;
        EXPECT_EQ(::chmod(path.c_str(), mode), 0) << path;
        EXPECT_EQ(::chown(path.c_str(), owner, owner), 0) << path;
        return path;
    };
    const auto link = [](const std::string& target, const std::string& path, uid_t owner = 0) {
        EXPECT_EQ(::symlink(target.c_str(), path.c_str()), 0) << path;
        EXPECT_EQ(::lchown(path.c_str(), owner, owner), 0) << path;
        return path;
    };
    struct Case {
        const char* name;
        // Makes the folders above the settings folder in `top` (private);
        // gives the folder that holds it.
        std::function<std::string(const std::string& top)> above;
        bool used;
    };
    const Case cases[] = {
        {"a private folder holds it", [&](const std::string& t) { return folder(t + "/a"); }, true},
        {"a folder only the user may write holds it", [&](const std::string& t) { return folder(t + "/a", 0755); },
         true},
        {"others may write the folder that holds it", [&](const std::string& t) { return folder(t + "/a", 0777); },
         false},
        {"its group may write the folder that holds it", [&](const std::string& t) { return folder(t + "/a", 0770); },
         false},
        {"anyone may write the sticky folder that holds it",
         [&](const std::string& t) { return folder(t + "/a", 01777); }, true},
        {"someone else's folder holds it", [&](const std::string& t) { return folder(t + "/a", 0755, kOther); }, false},
        {"someone else's sticky folder that anyone may write holds it",
         [&](const std::string& t) { return folder(t + "/a", 01777, kOther); }, false},
        {"others may write a folder further up",
         [&](const std::string& t) {
             folder(t + "/a", 0777);
             return folder(t + "/a/b");
         },
         false},
        {"a sticky folder further up that anyone may write, the folder below it the user's",
         [&](const std::string& t) {
             folder(t + "/a", 01777);
             return folder(t + "/a/b");
         },
         true},
        {"a sticky folder further up that anyone may write, the folder below it someone else's",
         [&](const std::string& t) {
             folder(t + "/a", 01777);
             return folder(t + "/a/b", 0755, kOther);
         },
         false},
        {"through the user's link to a private folder",
         [&](const std::string& t) { return link(folder(t + "/real"), t + "/a"); }, true},
        {"through someone else's link",
         [&](const std::string& t) { return link(folder(t + "/real"), t + "/a", kOther); }, false},
        {"through a link to a folder that others may write",
         [&](const std::string& t) { return link(folder(t + "/real", 0777), t + "/a"); }, false},
        {"through a link to a folder in one that others may write",
         [&](const std::string& t) {
             folder(t + "/pub", 0777);
             return link(folder(t + "/pub/real"), t + "/a");
         },
         false},
        {"through a link in a folder that others may write",
         [&](const std::string& t) {
             folder(t + "/pub", 0777);
             return link(folder(t + "/real"), t + "/pub/a");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder program, tmp;
        const std::string settings = c.above(tmp.path()) + "/tmk27p";
        test::ScopedEnv env;
        env.set("TMK_PROGRAM_DIR", program.path()).set("TMK_SETTINGS_DIR", settings);

        folder(settings);
        const Folders there = Folders::FromEnvironment("tmk27p");
        EXPECT_EQ(there.settingsRefused().has_value(), !c.used);
        if (!c.used) {
            EXPECT_EQ(there.settingsRefused()->fault, SettingsFault::NotOwn);
            EXPECT_EQ(there.settingsRefused()->where, settings);
            EXPECT_EQ(there.settingsDir(), "");
        }

        // Missing: made only where it is used.
        ASSERT_EQ(::rmdir(settings.c_str()), 0);
        const Folders made = Folders::FromEnvironment("tmk27p");
        EXPECT_EQ(made.settingsRefused().has_value(), !c.used);
        std::error_code ec;
        EXPECT_EQ(std::filesystem::exists(settings, ec), c.used);
    }
}

// A file of the settings folder is judged with the settings folder as a
// whole and every folder between them: a file in a private language/ of a
// settings folder that others may write, or in a language/ that others may
// write, may be neither read nor written.
TEST(Folders, ASettingsFileIsJudgedWithEveryFolderOnItsWay) {
    struct Case {
        const char* name;
        mode_t settingsMode, languageMode;
        const char* refused;  // the folder named, "" when the file may be used
    };
    const Case cases[] = {
        {"both private", 0700, 0700, ""},
        {"others may write the settings folder", 0777, 0700, "tmk27p"},
        {"anyone may write the settings folder, sticky", 01777, 0700, "tmk27p"},
        {"others may write language/", 0700, 0777, "tmk27p/language"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder tmp;
        const std::string settings = tmp / "tmk27p";
        const std::string file = tmp.write("tmk27p/language/mysetup.ini", "[language]\r\n");
        ASSERT_EQ(::chmod((tmp / "tmk27p/language").c_str(), c.languageMode), 0);
        ASSERT_EQ(::chmod(settings.c_str(), c.settingsMode), 0);
        const auto refused = SettingsFileRefusal(file, settings);
        ASSERT_EQ(refused.has_value(), *c.refused != '\0');
        if (refused) {
            EXPECT_EQ(refused->fault, SettingsFault::NotOwn);
            EXPECT_EQ(refused->where, tmp / c.refused);
        }
    }
    TempFolder tmp;
    const std::string settings = tmp / "tmk27p";
    ASSERT_EQ(::mkdir(settings.c_str(), 0700), 0);
    EXPECT_FALSE(SettingsFileRefusal(settings + "/ports/COM3", settings));  // ports/ missing: nothing below it
    EXPECT_TRUE(SettingsFileRefusal(tmp / "elsewhere/file", settings));     // not a file of the folder
    EXPECT_TRUE(SettingsFileRefusal(settings + "2/file", settings));
}

// A file is read from the settings folder only while that folder is the
// user's own, judged at each read: once it is opened to others, what the
// program folder ships is read, and a file it does not ship is missing.
TEST(Folders, ReadPathJudgesTheSettingsFolderAtEachRead) {
    TempFolder program, tmp;
    const std::string settings = tmp / "tmk27p";
    program.write("Habit.ini", "P");
    tmp.write("tmk27p/Habit.ini", "S");
    tmp.write("tmk27p/TestData.ini", "S");
    ::chmod(settings.c_str(), 0700);
    const Folders f(program.path(), settings);
    EXPECT_EQ(f.ReadPath("Habit.ini"), settings + "/Habit.ini");
    EXPECT_EQ(f.ReadPath("TestData.ini"), settings + "/TestData.ini");
    ASSERT_EQ(::chmod(settings.c_str(), 0777), 0);
    EXPECT_EQ(f.ReadPath("Habit.ini"), program / "Habit.ini");
    for (const char* missing : {"TestData.ini", "Setting.ini"}) {
        const std::string path = f.ReadPath(missing);
        EXPECT_EQ(path.rfind(tmp.path(), 0), std::string::npos) << path;
        EXPECT_EQ(path.rfind(program.path(), 0), std::string::npos) << path;
    }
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

// In Windows-1252 every byte is a character of its own, the five the code
// page leaves unassigned included (shown as the C1 controls, as on Windows):
// a text shown and taken back is the same bytes.
TEST(CodePage, EveryWindows1252ByteComesBackAsItself) {
    for (int b = 1; b <= 0xFF; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(FromUtf8(ToUtf8(byte, CodePage::Windows1252), CodePage::Windows1252), byte) << std::hex << b;
    }
    EXPECT_EQ(FromUtf8("MK\xC2\x81\xC2\x9D" "01", CodePage::Windows1252), "MK\x81\x9D" "01");
    EXPECT_EQ(CharInCodePage(U'\u008F', CodePage::Windows1252), std::optional<std::string>("\x8F"));
    EXPECT_EQ(CharInCodePage(U'\u0081', CodePage::GB18030), std::optional<std::string>("\x81\x30\x81\x31"));
}

// Kept byte for byte: every byte, and every byte above 0x7F followed by any
// byte, comes back as its bytes, each byte the code page cannot decode standing as
// a character of its own; and a text cut to whole characters ends where one
// of those characters ends.
TEST(CodePage, KeepingBytesEveryTextComesBackAsItsBytes) {
    const auto keep = [](std::string_view bytes, CodePage page) { return ToUtf8(bytes, page, Undecodable::KeepByte); };
    const auto back = [](std::string_view utf8, CodePage page) { return FromUtf8(utf8, page, Undecodable::KeepByte); };
    for (const CodePage page : {CodePage::GB18030, CodePage::Windows1252}) {
        for (int a = 1; a <= 0xFF; ++a) {
            for (int b = 0; b <= (a < 0x80 || page == CodePage::Windows1252 ? 0 : 0xFF); ++b) {
                std::string bytes(1, static_cast<char>(a));
                if (b) bytes.push_back(static_cast<char>(b));
                const std::string text = keep(bytes, page);
                ASSERT_TRUE(IsValidUtf8(text)) << std::hex << a << " " << b;
                ASSERT_EQ(back(text, page), bytes) << std::hex << a << " " << b;
                // Cut to one byte: where a shown character ends, and the first one ends there when it can.
                const std::string whole(WholeChars(bytes, 1, page));
                ASSERT_EQ(keep(whole, page) + keep(bytes.substr(whole.size()), page), text) << std::hex << a << " " << b;
                if (whole.empty())
                    ASSERT_NE(keep(bytes.substr(0, 1), page) + keep(bytes.substr(1), page), text) << std::hex << a;
            }
        }
    }
    // The stand-in of a byte: U+100000 plus the byte, in UTF-8.
    const auto standIn = [](unsigned char b) {
        return std::string{'\xF4', '\x80', static_cast<char>(0x80 | (b >> 6)), static_cast<char>(0x80 | (b & 0x3F))};
    };
    const std::string ownForm = *CharInCodePage(0x100080, CodePage::GB18030);  // four bytes
    ASSERT_EQ(ownForm.size(), 4u);
    const auto u = [&](std::size_t i) { return static_cast<unsigned char>(ownForm[i]); };
    struct Case {
        std::string bytes;
        std::string shown;
    };
    const Case cases[] = {
        {"A\xB0", "A" + standIn(0xB0)},                          // a lone lead byte
        {"\x80\xFE", standIn(0x80) + standIn(0xFE)},              // bytes that begin no character
        {"\xB0" "A\xB0", ToUtf8("\xB0" "A", CodePage::GB18030) + standIn(0xB0)},  // a lead byte takes what follows
        // a character whose bytes would not come back as themselves (it is written FE 51)
        {"\x95\x32\x90\x31", standIn(0x95) + "2" + standIn(0x90) + "1"},
        // the code page's own form of a stand-in is bytes as well
        {ownForm, standIn(u(0)) + ownForm.substr(1, 1) + standIn(u(2)) + ownForm.substr(3, 1)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keep(c.bytes, CodePage::GB18030), c.shown);
        EXPECT_EQ(back(c.shown, CodePage::GB18030), c.bytes);
    }
    EXPECT_TRUE(IsByteStandIn(0x100080) && IsByteStandIn(0x1000FF));
    EXPECT_FALSE(IsByteStandIn(0x10007F) || IsByteStandIn(0x100100) || IsByteStandIn(0xEF80));
    // Replacing, the converter is as it was: a stand-in is a character like any other.
    EXPECT_EQ(ToUtf8("A\xB0", CodePage::GB18030), "A\xEF\xBF\xBD");
    EXPECT_EQ(FromUtf8(standIn(0x80), CodePage::GB18030), ownForm);
    EXPECT_EQ(back("\xEF\xBF\xBD", CodePage::GB18030), "\x84\x31\xA4\x37");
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
        // a character whose bytes would not come back as themselves counts byte by byte
        {"\x95\x32\x90\x31", 2, CodePage::GB18030, "\x95\x32"},
    };
    for (const auto& c : cases) EXPECT_EQ(WholeChars(c.bytes, c.max, c.page), c.kept) << c.max;
}

// Text put between two others (each as a text that keeps every byte shows
// bytes) stays apart when its bytes join none next to them: then the bytes of
// the three read back as the three, and otherwise they do not.
TEST(CodePage, StaysApartWhereNoByteJoinsAnother) {
    struct Case {
        const char* name;
        CodePage page;
        std::string before, inserted, after;  // bytes in the code page
        bool apart;
    };
    const auto gb = [](const char* utf8) { return FromUtf8(utf8, CodePage::GB18030); };
    const Case cases[] = {
        {"a letter after a lone lead byte", CodePage::GB18030, gb("A旺") + "\xB0", "Y", "", false},
        {"a double-byte character after it", CodePage::GB18030, "\xB0", gb("中"), "", false},
        {"a digit after it: it starts no character yet", CodePage::GB18030, "\xB0", "0", "", true},
        {"a four-byte character after a lead byte and a digit", CodePage::GB18030, "\xD2" "0", gb("¥"), "", false},
        {"a digit between kept bytes it makes a four-byte character with", CodePage::GB18030, "\x95", "3",
         "\x90" "1", false},
        {"a digit where they make no character", CodePage::GB18030, "\x95", "2", "\x90" "1", true},
        {"nothing left between kept bytes that join", CodePage::GB18030, "\xB0", "", "\xA1", false},
        {"nothing left between kept bytes that join none", CodePage::GB18030, "\xB0", "", "\xFF", true},
        {"a letter before a lone lead byte", CodePage::GB18030, "", "Y", "\xB0", true},
        {"after a whole character", CodePage::GB18030, gb("旺"), "Y", "\xB0", true},
        {"after a byte that begins no character", CodePage::GB18030, "\x80", "Y", "\xFF", true},
        {"Windows-1252: every byte is a character", CodePage::Windows1252, "AB\x81", "Y", "\x9D", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto shown = [&](std::string_view bytes) { return ToUtf8(bytes, c.page, Undecodable::KeepByte); };
        const std::string before = shown(c.before), inserted = shown(c.inserted), after = shown(c.after);
        EXPECT_EQ(StaysApart(before, inserted, after, c.page), c.apart);
        EXPECT_EQ(shown(c.before + c.inserted + c.after) == before + inserted + after, c.apart);
    }
    // A character the code page has no form for turns into another.
    EXPECT_FALSE(StaysApart("A", "\xE4\xB8\xAD", "", CodePage::Windows1252));
}
