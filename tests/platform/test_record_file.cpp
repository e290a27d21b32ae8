#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/record_file.h"
#include "support/temp_folder.h"

using namespace tmk;
using tmk::test::TempFolder;

TEST(RecordFile, ReadCreatesMissingFileAndPadsShortOnes) {
    TempFolder dir;
    const auto missing = dir / "Setting.ini";
    auto rec = ReadRecord(missing, 12);
    ASSERT_TRUE(rec);
    EXPECT_EQ(*rec, Bytes(12, 0));
    EXPECT_EQ(FileLength(missing), 0u);  // created, empty

    EXPECT_FALSE(ReadRecord(dir / "none.dat", 12, Missing::Fail));
    EXPECT_FALSE(FileExists(dir / "none.dat"));

    const auto shortFile = dir.write("short", "\x01\x02\x03");
    rec = ReadRecord(shortFile, 6);
    ASSERT_TRUE(rec);
    EXPECT_EQ(*rec, (Bytes{1, 2, 3, 0, 0, 0}));
    // A longer file gives its first bytes only.
    EXPECT_EQ(*ReadRecord(dir.write("long", "abcdefgh"), 3), (Bytes{'a', 'b', 'c'}));
    // A folder in the file's place cannot be opened as a record file.
    ::mkdir((dir / "folder").c_str(), 0700);
    EXPECT_FALSE(ReadRecord(dir / "folder", 4));
}

TEST(RecordFile, WritesInPlaceWithoutTruncating) {
    TempFolder dir;
    const auto path = dir.write("rec", "0123456789");
    ASSERT_TRUE(WriteRecord(path, Bytes{'a', 'b'}));
    EXPECT_EQ(TempFolder::read(path), "ab23456789");
    ASSERT_TRUE(WriteRecord(dir / "new", Bytes{'x'}));
    EXPECT_EQ(TempFolder::read(dir / "new"), "x");
    EXPECT_FALSE(WriteRecord(dir / "no/such/folder", Bytes{'x'}));
}

TEST(RecordFile, ReplacingWriteKeepsTheLongerTailAndThePermissions) {
    TempFolder dir;
    const auto path = dir.write("data.dat", std::string(12000, 'T'));
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(WriteRecord(path, Bytes(11185, 'R')));
    const std::string content = TempFolder::read(path);
    ASSERT_EQ(content.size(), 12000u);
    EXPECT_EQ(content.substr(0, 11185), std::string(11185, 'R'));
    EXPECT_EQ(content.substr(11185), std::string(815, 'T'));
    struct stat st {};
    ::stat(path.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    // A shorter old file is replaced whole; a missing one is created.
    ASSERT_TRUE(WriteRecord(dir.write("s", "zz"), Bytes{'a', 'b', 'c'}));
    EXPECT_EQ(TempFolder::read(dir / "s"), "abc");
    ASSERT_TRUE(WriteRecord(dir / "fresh", Bytes{'q'}));
    EXPECT_EQ(TempFolder::read(dir / "fresh"), "q");
    // A link keeps pointing at the file it names.
    const auto target = dir.write("target.dat", "old");
    ::symlink(target.c_str(), (dir / "link.dat").c_str());
    ASSERT_TRUE(WriteRecord(dir / "link.dat", Bytes{'n', 'e', 'w', '!'}));
    EXPECT_EQ(TempFolder::read(target), "new!");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.dat"));
    std::filesystem::remove(dir / "link.dat");
    std::filesystem::remove(target);
    // Failure leaves no temporary file behind and the old file as it was.
    EXPECT_FALSE(WriteRecord(dir / "no/such/x", Bytes{'q'}));
    ::mkdir((dir / "folder").c_str(), 0700);
    EXPECT_FALSE(WriteRecord(dir / "folder", Bytes{'q'}));
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, 4);  // data.dat, s, fresh, folder
}
