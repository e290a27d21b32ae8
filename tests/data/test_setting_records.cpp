/*
 * Checks how the settings and habit files are read when absent, short or impossible to open. Both
 * readers create an absent file empty and return zeros, but they differ when the open fails: the
 * settings stay zero, while the habit record comes back with UseOffsetTx at -1.
 */
#include <gtest/gtest.h>

#include "data/setting_records.h"
#include "platform/record_file.h"
#include "support/temp_folder.h"

using namespace tmk;
using tmk::test::TempFolder;

TEST(SettingFile, MissingReadsZerosAndIsCreatedEmpty) {
    TempFolder dir;
    EXPECT_EQ(ReadSettingFile(dir / "Setting.ini"), SettingRec{});
    EXPECT_EQ(FileLength(dir / "Setting.ini"), 0u);
    SettingRec s;
    s.RadioFlag[3] = 1;
    s.RadioFlag[5] = 1;
    ASSERT_TRUE(WriteSettingFile(dir / "Setting.ini", s));
    // Each flag is a little-endian int16, so flag 3 starts at byte 6 and flag 5 at byte 10.
    EXPECT_EQ(TempFolder::read(dir / "Setting.ini"),
              std::string("\0\0\0\0\0\0\1\0\0\0\1\0", 12));
    EXPECT_EQ(ReadSettingFile(dir / "Setting.ini"), s);
    // Short file: missing bytes are zeros. Unopenable: all zeros.
    EXPECT_EQ(ReadSettingFile(dir.write("short.ini", std::string("\1\0\1", 3))).RadioFlag,
              (std::array<int16_t, 6>{1, 1, 0, 0, 0, 0}));
    // A directory under the file's name makes the open fail.
    std::filesystem::create_directory(dir / "locked.ini");
    EXPECT_EQ(ReadSettingFile(dir / "locked.ini"), SettingRec{});
    EXPECT_FALSE(WriteSettingFile(dir / "locked.ini", s));
}

TEST(HabitFile, MissingVersusUnopenable) {
    TempFolder dir;
    const HabitRec missing = LoadHabit(dir / "Habit.ini");
    EXPECT_EQ(missing, HabitRec{});
    EXPECT_EQ(FileLength(dir / "Habit.ini"), 0u);

    std::filesystem::create_directory(dir / "locked.ini");
    const HabitRec locked = LoadHabit(dir / "locked.ini");
    EXPECT_EQ(locked.UseOffsetTx, -1);
    EXPECT_EQ(locked.PasteNoPrompt, 0);

    // Bytes ff ff read as -1, since the fields are signed.
    const HabitRec read = LoadHabit(dir.write("h.ini", std::string("\xff\xff\2\0\0\0\0\0\xff\xff", 10)));
    EXPECT_EQ(read.PasteNoPrompt, -1);
    EXPECT_EQ(read.PasteInsert, 2);
    EXPECT_EQ(read.UseOffsetTx, -1);
    EXPECT_TRUE(layout::IsContiguous(records::kHabit));
    EXPECT_TRUE(layout::IsContiguous(records::kSetting));
}
