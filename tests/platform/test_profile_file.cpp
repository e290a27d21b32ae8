#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/profile_file.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

using namespace tmk;
using tmk::test::TempFolder;

TEST(ProfileFile, ReadsWithTheWindowsRules) {
    TempFolder dir;
    const auto path = dir.write("mysetup.ini",
                                "; comment\r\n[Language]\r\n  comPort =  3  \r\nempty=\r\n"
                                "quoted=\" a b \"\r\n[other]\r\ncomPort=9\r\n[language]\r\ncomPort=7\r\n");
    ProfileFile ini(path);
    EXPECT_EQ(ini.GetString("language", "COMPORT", "x"), "3");
    EXPECT_EQ(ini.GetString("LANGUAGE", "empty", "x"), "");
    EXPECT_EQ(ini.GetString("language", "quoted"), " a b ");
    EXPECT_EQ(ini.GetString("language", "missing", "dflt"), "dflt");
    EXPECT_EQ(ini.GetString("nosection", "comPort", "d"), "d");
    EXPECT_EQ(ini.GetString("other", "comport"), "9");
    EXPECT_EQ(ProfileFile(dir / "none.ini").GetString("a", "b", "def"), "def");
}

TEST(ProfileFile, WritesOnlyTheChangedLine) {
    TempFolder dir;
    const std::string before =
        "; keep me\r\n[language]\r\nIsFirstRun=1\r\ncomPort = 3\r\n\r\n[Other]\r\nx=1\r\n";
    const auto path = dir.write("mysetup.ini", before);
    ProfileFile ini(path);
    ASSERT_TRUE(ini.WriteString("LANGUAGE", "comport", "5"));
    EXPECT_EQ(TempFolder::read(path),
              "; keep me\r\n[language]\r\nIsFirstRun=1\r\ncomport=5\r\n\r\n[Other]\r\nx=1\r\n");
    ASSERT_TRUE(ini.WriteString("language", "Handshaking", "0"));  // new key ends its section
    EXPECT_EQ(TempFolder::read(path),
              "; keep me\r\n[language]\r\nIsFirstRun=1\r\ncomport=5\r\nHandshaking=0\r\n\r\n"
              "[Other]\r\nx=1\r\n");
    ASSERT_TRUE(ini.WriteString("New", "k", "v"));  // new section at the end
    EXPECT_TRUE(TempFolder::read(path).ends_with("[Other]\r\nx=1\r\n[New]\r\nk=v\r\n"));
    EXPECT_EQ(ProfileFile(path).GetString("new", "K"), "v");

    // A missing file is created.
    ProfileFile fresh(dir / "fresh.ini");
    ASSERT_TRUE(fresh.WriteString("language", "comPort", "1"));
    EXPECT_EQ(TempFolder::read(dir / "fresh.ini"), "[language]\r\ncomPort=1\r\n");
    // Files with Unix line ends keep them.
    const auto unix = dir.write("unix.ini", "[a]\nb=1\nc=2");
    ProfileFile u(unix);
    ASSERT_TRUE(u.WriteString("a", "b", "9"));
    EXPECT_EQ(TempFolder::read(unix), "[a]\nb=9\nc=2");
}

TEST(ProfileFile, AWriteNeverAddsALineOfItsOwn) {
    TempFolder dir;
    const auto path = dir.write("mysetup.ini", "[language]\r\ncomPort=3\r\n");
    ProfileFile ini(path);
    // A pasted question with line breaks, and control characters in key and section.
    ASSERT_TRUE(ini.WriteString("language", "Question", "who?\r\ncomPort=9\nAnswer=x\x1b\t\x7f!"));
    ASSERT_TRUE(ini.WriteString("lang\nuage", "Ne\rw", "1"));
    EXPECT_EQ(TempFolder::read(path), "[language]\r\ncomPort=3\r\nQuestion=who?comPort=9Answer=x!\r\nNew=1\r\n");
    const ProfileFile back(path);
    EXPECT_EQ(back.GetString("language", "comPort"), "3");
    EXPECT_EQ(back.GetString("language", "Answer", "none"), "none");
}

// A write keeps every other line as it is on disk: a file changed since it
// was read is read again first, and a file that cannot be read (larger than
// a settings file can be, or not readable for the user) is not written at all.
TEST(ProfileFile, AWriteKeepsTheLinesOnDisk) {
    TempFolder dir;
    const auto path = dir.write("mysetup.ini", "[language]\r\ncomPort=3\r\n");
    ProfileFile ini(path);
    dir.write("mysetup.ini", "[language]\r\ncomPort=3\r\nStopBit=2\r\n");  // by another program
    ASSERT_TRUE(ini.WriteString("language", "comPort", "5"));
    EXPECT_EQ(TempFolder::read(path), "[language]\r\ncomPort=5\r\nStopBit=2\r\n");
    EXPECT_EQ(ini.GetString("language", "StopBit"), "2");

    const std::string large = "[language]\r\ncomPort=3\r\n" + std::string(kSmallFileMax, ';');
    dir.write("large.ini", large);
    ProfileFile big(dir / "large.ini");
    EXPECT_FALSE(big.loaded());
    EXPECT_EQ(big.GetString("language", "comPort", "none"), "none");
    EXPECT_FALSE(big.WriteString("language", "comPort", "5"));
    EXPECT_TRUE(TempFolder::read(dir / "large.ini") == large);

    const auto secret = dir.write("secret.ini", "[language]\r\ncomPort=3\r\n");
    ::chmod(secret.c_str(), 0200);
    ::chmod(dir.path().c_str(), 0755);
    tmk::test::GiveToChild(secret);
    const auto r = tmk::test::RunInChild([&] {
        ProfileFile f(secret);
        return !f.loaded() && !f.WriteString("language", "StopBit", "1") ? 0 : 1;
    });
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.code, 0);
    ::chmod(secret.c_str(), 0600);
    EXPECT_EQ(TempFolder::read(secret), "[language]\r\ncomPort=3\r\n");
}
