// mysetup.ini of the setup tool: the port, the question in clear, the answer
// only sealed with the user's key; a plain answer of an old file is taken
// and sealed at once.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "platform/folders.h"
#include "platform/small_file.h"
#include "setuptool/setup_settings.h"
#include "support/child_process.h"
#include "support/file_opens.h"
#include "support/replaced_folder.h"
#include "support/scoped_env.h"
#include "support/temp_folder.h"

using namespace tmk;
using namespace tmk::setuptool;

TEST(SetupSettings, ComPortIsAWholeSixteenBitNumberElseZero) {
    const std::pair<const char*, int> cases[] = {{"7", 7},   {"", 0},        {"abc", 0}, {"99999", 0},
                                                 {"7x", 0},  {"-3", -3},     {"32767", 32767}, {"1.5", 0}};
    for (const auto& [text, port] : cases) EXPECT_EQ(ParseComPort(text), port) << text;
}

TEST(SetupSettings, AnswerIsStoredSealedAndReadBack) {
    test::TempFolder dir;
    SecretBoxSealer sealer(dir / "answer.key");
    SetupSettings settings(dir / "mysetup.ini", dir / "mysetup.ini", sealer, CodePage::GB18030);
    settings.saveComPort(9);
    settings.save(FromUtf8("我的电话", CodePage::GB18030), "3456");  // record texts are code-page bytes
    const std::string file = test::TempFolder::read(dir / "mysetup.ini");
    EXPECT_EQ(file.find("3456"), std::string::npos) << file;
    EXPECT_NE(file.find("Question=我的电话"), std::string::npos) << file;
    EXPECT_NE(file.find("Answer=sbox1:"), std::string::npos) << file;
    EXPECT_LT(file.find("Question="), file.find("Answer="));
    struct stat st {};
    ASSERT_EQ(::stat((dir / "answer.key").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    ProtectData p;
    settings.loadProtect(p);
    EXPECT_EQ(settings.comPort(), 9);
    EXPECT_EQ(TrimNullStr(p.EnteredAnswer), "3456");
    EXPECT_EQ(TrimNullStr(p.ProtectAnswer), "3456");
    EXPECT_EQ(TrimNullStr(p.EnteredQuestion), FromUtf8("我的电话", CodePage::GB18030));
    EXPECT_EQ(p.ProtectQuestion, p.EnteredQuestion);

    // Another user's key cannot open it: no answer, nothing else lost.
    SecretBoxSealer other(dir / "other.key");
    other.seal("x");
    SetupSettings foreign(dir / "mysetup.ini", dir / "mysetup.ini", other, CodePage::GB18030);
    ProtectData q;
    foreign.loadProtect(q);
    EXPECT_EQ(TrimNullStr(q.EnteredAnswer), "");
    EXPECT_EQ(TrimNullStr(q.EnteredQuestion), FromUtf8("我的电话", CodePage::GB18030));
}

TEST(SetupSettings, PlainAnswerOfAnOldFileIsUsedAndSealedAtOnce) {
    test::TempFolder dir;
    dir.write("mysetup.ini", "[language]\r\ncomPort=abc\r\nQuestion=a question of twenty!\r\nAnswer=OldAnswer9\r\n");
    SecretBoxSealer sealer(dir / "answer.key");
    SetupSettings settings(dir / "mysetup.ini", dir / "mysetup.ini", sealer, CodePage::Windows1252);
    ProtectData p;
    settings.loadProtect(p);
    EXPECT_EQ(settings.comPort(), 0);
    EXPECT_EQ(p.EnteredQuestion.raw(), "a question of tw");
    EXPECT_EQ(p.EnteredAnswer.raw(), "OldAnswe");
    const std::string file = test::TempFolder::read(dir / "mysetup.ini");
    EXPECT_EQ(file.find("OldAnswer9"), std::string::npos) << file;
    EXPECT_NE(file.find("comPort=abc"), std::string::npos);  // other lines kept
    ProtectData again;
    settings.loadProtect(again);
    EXPECT_EQ(again.EnteredAnswer.raw(), "OldAnswe");
}

TEST(SetupSettings, MissingFileGivesEmptyValuesAndTheFirstWriteCreatesIt) {
    test::TempFolder dir;
    SecretBoxSealer sealer(dir / "k");
    SetupSettings settings(dir / "shipped.ini", dir / "mysetup.ini", sealer, CodePage::Windows1252);
    ProtectData p;
    settings.loadProtect(p);
    EXPECT_EQ(settings.comPort(), 0);
    EXPECT_EQ(TrimNullStr(p.EnteredQuestion), "");
    EXPECT_EQ(TrimNullStr(p.EnteredAnswer), "");
    settings.saveComPort(3);
    EXPECT_EQ(settings.comPort(), 3);
}

// A settings file that cannot be written (a folder or a named pipe in its
// place, or a read-only folder) keeps nothing: the user is told once per
// run, and every later failed write says nothing more. Reading gives the
// defaults without blocking.
TEST(SetupSettings, SettingsThatCannotBeWrittenAreReportedOnce) {
    const std::pair<const char*, int (*)(const char*, mode_t)> kinds[] = {
        {"folder", [](const char* p, mode_t) { return ::mkdir(p, 0700); }},
        {"named pipe", [](const char* p, mode_t) { return ::mkfifo(p, 0600); }},
    };
    for (const auto& [name, make] : kinds) {
        SCOPED_TRACE(name);
        test::TempFolder dir;
        ASSERT_EQ(make((dir / "mysetup.ini").c_str(), 0), 0);
        ASSERT_EQ(make((dir / "answer.key").c_str(), 0), 0);  // the key's file too
        // In a child with a time limit: a read that blocked would end it.
        const auto r = test::RunInChild(
            [&] {
                SecretBoxSealer sealer(dir / "answer.key");
                SetupSettings settings(dir / "mysetup.ini", dir / "mysetup.ini", sealer, CodePage::Windows1252);
                int shown = 0;
                settings.notice.show = [&](const SettingsFailure&) { ++shown; };
                ProtectData p;
                settings.loadProtect(p);
                if (settings.comPort() != 0 || !TrimNullStr(p.EnteredAnswer).empty()) return 1;
                settings.saveComPort(3);
                settings.saveComPort(4);
                settings.save("question", "answer");
                return shown == 1 ? 0 : 2;
            },
            false, 5);
        EXPECT_TRUE(r.exited) << "blocked or ended by signal " << r.signal;
        EXPECT_EQ(r.code, 0);
        struct stat st {};
        ASSERT_EQ(::lstat((dir / "answer.key").c_str(), &st), 0);
        EXPECT_FALSE(S_ISREG(st.st_mode)) << "the key's place was taken over";
    }
}

TEST(SetupSettings, DamagedSealedAnswerOpensToNoAnswer) {
    // "sbox1:" with nothing after it once handed the decoder a null buffer.
    for (const char* stored : {"sbox1:", "sbox1:====", "sbox1:AAAA", "sbox1:not base64!"}) {
        test::TempFolder dir;
        dir.write("mysetup.ini", std::string("[language]\r\nQuestion=PET\r\nAnswer=") + stored + "\r\n");
        SecretBoxSealer sealer(dir / "answer.key");
        ASSERT_TRUE(sealer.seal("key made"));
        EXPECT_EQ(sealer.unseal(stored), std::nullopt) << stored;
        SetupSettings settings(dir / "mysetup.ini", dir / "mysetup.ini", sealer, CodePage::Windows1252);
        ProtectData p;
        settings.loadProtect(p);
        EXPECT_EQ(TrimNullStr(p.EnteredAnswer), "") << stored;
        EXPECT_EQ(TrimNullStr(p.EnteredQuestion), "PET") << stored;
    }
}

TEST(SetupSettings, LongPlainAnswerOfAnOldFileIsKeptOnceSealed) {
    // Sealing the whole stored text made a line longer than a value is read back.
    test::TempFolder dir;
    dir.write("mysetup.ini", "[language]\r\nAnswer=Rex" + std::string(400, 'x') + "\r\n");
    SecretBoxSealer sealer(dir / "answer.key");
    SetupSettings settings(dir / "mysetup.ini", dir / "mysetup.ini", sealer, CodePage::Windows1252);
    ProtectData p;
    settings.loadProtect(p);
    EXPECT_EQ(TrimNullStr(p.EnteredAnswer), "Rexxxxxx");
    EXPECT_EQ(test::TempFolder::read(dir / "mysetup.ini").find("xxxx"), std::string::npos);
    ProtectData again;
    settings.loadProtect(again);
    EXPECT_EQ(TrimNullStr(again.EnteredAnswer), "Rexxxxxx");
}

// The keys of one start-up (port, question, answer) come from one read of
// the file, however many keys it holds; the file is read again only when it
// changed on disk.
TEST(SetupSettings, TheKeysOfAStartComeFromOneReadOfTheFile) {
    test::TempFolder dir;
    std::string content = "[language]\r\n";
    for (int i = 0; content.size() < kSmallFileMax - 100; ++i) content += "key" + std::to_string(i) + "=value\r\n";
    content += "comPort=5\r\nQuestion=Pet\r\n";
    ASSERT_LE(content.size(), kSmallFileMax);
    dir.write("mysetup.ini", content);
    SecretBoxSealer sealer(dir / "answer.key");
    SetupSettings settings(dir / "mysetup.ini", dir / "mysetup.ini", sealer, CodePage::Windows1252);
    test::FileOpens opens(dir.path(), "mysetup.ini");
    ProtectData p;
    EXPECT_EQ(settings.comPort(), 5);
    settings.loadProtect(p);
    EXPECT_EQ(TrimNullStr(p.EnteredQuestion), "Pet");
    EXPECT_EQ(opens.take(), 1);

    dir.write("mysetup.ini", "[language]\r\ncomPort=7\r\n");  // changed by someone else
    EXPECT_EQ(settings.comPort(), 7);
}

// A file larger than a settings file can be reads as no file and is never
// written over; the user is told that the file is why settings are not kept.
TEST(SetupSettings, AFileOverTheLimitIsNeitherReadNorWritten) {
    test::TempFolder dir;
    const std::string content = "[language]\r\ncomPort=5\r\nQuestion=Pet\r\n" + std::string(kSmallFileMax, ';');
    dir.write("mysetup.ini", content);
    SecretBoxSealer sealer(dir / "answer.key");
    SetupSettings settings(dir / "mysetup.ini", dir / "mysetup.ini", sealer, CodePage::Windows1252);
    std::vector<SettingsFailure> told;
    settings.notice.show = [&](const SettingsFailure& f) { told.push_back(f); };
    ProtectData p;
    EXPECT_EQ(settings.comPort(), 0);
    settings.loadProtect(p);
    EXPECT_EQ(TrimNullStr(p.EnteredQuestion), "");
    settings.saveComPort(3);
    settings.save("question", "answer");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].fault, SettingsFault::File);
    EXPECT_EQ(told[0].where, dir / "mysetup.ini");
    EXPECT_TRUE(test::TempFolder::read(dir / "mysetup.ini") == content);
}

// The question and answer of the file, longer than their fields, keep the
// whole characters that fit: the answer sealed again opens to the same.
TEST(SetupSettings, LongChineseQuestionAndAnswerKeepWholeCharacters) {
    test::TempFolder dir;
    dir.write("mysetup.ini", "[language]\r\nQuestion=A我的电话号码尾数\r\nAnswer=A旺财旺财\r\n");
    SecretBoxSealer sealer(dir / "answer.key");
    SetupSettings settings(dir / "mysetup.ini", dir / "mysetup.ini", sealer, CodePage::GB18030);
    for (int run = 0; run < 2; ++run) {  // as written, then as sealed
        ProtectData p;
        settings.loadProtect(p);
        EXPECT_EQ(ToUtf8(TrimNullStr(p.EnteredQuestion), CodePage::GB18030), "A我的电话号码尾") << run;
        EXPECT_EQ(ToUtf8(TrimNullStr(p.EnteredAnswer), CodePage::GB18030), "A旺财旺") << run;
    }
    EXPECT_EQ(test::TempFolder::read(dir / "mysetup.ini").find("旺"), std::string::npos);
}

// A question and answer holding bytes the code page cannot decode (the
// radio's own question, a plain answer of an old file) are kept as those
// bytes: saved, sealed and read back, they are the same bytes.
TEST(SetupSettings, BytesTheCodePageCannotDecodeAreKeptAsThemselves) {
    test::TempFolder dir;
    dir.write("mysetup.ini", "[language]\r\nQuestion=pet\xB0\r\nAnswer=ab\x80\xD2" "cdef\r\n");
    SecretBoxSealer sealer(dir / "answer.key");
    SetupSettings settings(dir / "mysetup.ini", dir / "mysetup.ini", sealer, CodePage::GB18030);
    for (int run = 0; run < 2; ++run) {  // as written, then as sealed
        ProtectData p;
        settings.loadProtect(p);
        EXPECT_EQ(TrimNullStr(p.EnteredQuestion), "pet\xB0") << run;
        EXPECT_EQ(TrimNullStr(p.EnteredAnswer), "ab\x80\xD2" "cdef") << run;
    }
    settings.save("\x80" "pet\xB0", "\x80" "1\xB0");
    ProtectData p;
    settings.loadProtect(p);
    EXPECT_EQ(TrimNullStr(p.EnteredQuestion), "\x80" "pet\xB0");
    EXPECT_EQ(TrimNullStr(p.EnteredAnswer), "\x80" "1\xB0");
}

// An answer in clear that cannot be sealed (something else stands where the
// key would be made) is taken for this run, removed from the file, and the
// user is told that settings are not kept; so is a save then.
TEST(SetupSettings, APlainAnswerThatCannotBeSealedLeavesTheFile) {
    test::TempFolder dir;
    dir.write("mysetup.ini", "[language]\r\ncomPort=3\r\nQuestion=pet\r\nAnswer=PlainSec1\r\n");
    ASSERT_EQ(::mkdir((dir / "answer.key").c_str(), 0700), 0);
    SecretBoxSealer sealer(dir / "answer.key");
    SetupSettings settings(dir / "mysetup.ini", dir / "mysetup.ini", sealer, CodePage::Windows1252);
    std::vector<SettingsFailure> told;
    settings.notice.show = [&](const SettingsFailure& f) { told.push_back(f); };
    ProtectData p;
    settings.loadProtect(p);
    EXPECT_EQ(TrimNullStr(p.EnteredAnswer), "PlainSec");
    std::string file = test::TempFolder::read(dir / "mysetup.ini");
    EXPECT_EQ(file.find("PlainSec"), std::string::npos) << file;
    EXPECT_NE(file.find("Question=pet"), std::string::npos) << file;
    EXPECT_NE(file.find("comPort=3"), std::string::npos) << file;
    ASSERT_EQ(told.size(), 1u);  // the key's place is what is in the way
    EXPECT_EQ(told[0].fault, SettingsFault::File);
    EXPECT_EQ(told[0].where, dir / "answer.key");
    settings.save("pet", "NewSecret");
    file = test::TempFolder::read(dir / "mysetup.ini");
    EXPECT_EQ(file.find("NewSecret"), std::string::npos) << file;
    EXPECT_EQ(told.size(), 1u);  // told once per run
}

// A settings folder of another user's, or one that others may write, is
// neither read nor written: a port, question and answer put there by someone
// else are not taken, the tool's own are not kept there (no key is made
// there for the answer), and the user is told once why.
TEST(SetupSettings, AFolderThatIsNotTheUsersOwnIsNeitherReadNorWritten) {
    const std::pair<const char*, void (*)(const std::string&)> cases[] = {
        {"another user's", [](const std::string& f) { ASSERT_EQ(::chown(f.c_str(), 65534, 65534), 0); }},
        {"others may write", [](const std::string& f) { ::chmod(f.c_str(), 0703); }},
        {"the user's own, in a folder others may write",
         [](const std::string& f) { ::chmod(std::filesystem::path(f).parent_path().c_str(), 0777); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        test::TempFolder program, config;
        const std::string folder = config / "tmk27pseto";
        config.write("tmk27pseto/mysetup.ini", "[language]\r\ncomPort=5\r\nQuestion=Pet\r\nAnswer=Planted\r\n");
        ::chmod(folder.c_str(), 0700);
        make(folder);
        const auto contents = [&] {
            std::map<std::string, std::string> m;
            for (const auto& e : std::filesystem::recursive_directory_iterator(config.path()))
                m[e.path().string()] = e.is_regular_file() ? test::TempFolder::read(e.path().string()) : "(folder)";
            return m;
        };
        const auto before = contents();

        test::ScopedEnv env;
        env.set("TMK_PROGRAM_DIR", program.path()).unset("TMK_SETTINGS_DIR").set("XDG_CONFIG_HOME", config.path());
        const Folders folders = Folders::FromEnvironment("tmk27pseto");
        SecretBoxSealer sealer(folders.WritePath("answer.key"));
        SetupSettings settings(folders, sealer, CodePage::Windows1252);
        std::vector<SettingsFailure> told;
        settings.notice.show = [&](const SettingsFailure& f) { told.push_back(f); };
        ProtectData p;
        settings.loadProtect(p);
        EXPECT_EQ(settings.comPort(), 0);
        EXPECT_EQ(TrimNullStr(p.EnteredQuestion), "");
        EXPECT_EQ(TrimNullStr(p.EnteredAnswer), "");
        settings.saveComPort(3);
        settings.save("Car", "Secret");
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].fault, SettingsFault::NotOwn);
        EXPECT_EQ(told[0].where, folder);
        EXPECT_EQ(contents(), before);
    }
}

// A settings folder that was the user's own at start and is replaced during
// the run, or opened to others in place, receives nothing: not the port, the
// question, the sealed answer, nor a key for the answer; the user is told
// once why. Nor is anything read from it any more: a port and question put
// there are not taken, as from an empty settings folder.
TEST(SetupSettings, AFolderThatStopsBeingTheUsersOwnDuringTheRunReceivesNothing) {
    for (const test::FolderChange& change : test::FolderChangesDuringARun()) {
        SCOPED_TRACE(change.name);
        test::TempFolder program, config;
        test::ScopedEnv env;
        env.set("TMK_PROGRAM_DIR", program.path()).unset("TMK_SETTINGS_DIR").set("XDG_CONFIG_HOME", config.path());
        const Folders folders = Folders::FromEnvironment("tmk27pseto");
        ASSERT_FALSE(folders.settingsRefused());
        SecretBoxSealer sealer(folders.WritePath("answer.key"));
        SetupSettings settings(folders, sealer, CodePage::Windows1252);
        std::vector<SettingsFailure> told;
        settings.notice.show = [&](const SettingsFailure& f) { told.push_back(f); };
        settings.saveComPort(3);
        ASSERT_EQ(settings.comPort(), 3);

        const std::string folder = config / "tmk27pseto";
        const std::string landing = change.make(folder);
        const bool replaced = std::filesystem::exists(folder + ".old");
        settings.saveComPort(5);
        settings.save("Car", "Secret");
        if (replaced) EXPECT_TRUE(std::filesystem::is_empty(landing));
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].fault, SettingsFault::NotOwn);
        EXPECT_EQ(told[0].where, folder);
        EXPECT_EQ(test::TempFolder::read((replaced ? folder + ".old" : folder) + "/mysetup.ini"),
                  "[language]\r\ncomPort=3\r\n");
        EXPECT_FALSE(std::filesystem::exists(landing + "/answer.key"));

        std::ofstream(landing + "/mysetup.ini") << "[language]\r\ncomPort=7\r\nQuestion=Theirs\r\n";
        EXPECT_EQ(settings.comPort(), 0);
        ProtectData p;
        settings.loadProtect(p);
        EXPECT_EQ(TrimNullStr(p.EnteredQuestion), "");
    }
}
