/*
 * Checks how the record of chosen batch items is defaulted, loaded and saved, using temporary
 * folders for the program and the user's settings. Loading takes the user's file first, then the
 * program's copy, and falls back to the defaults. Tests compare raw bytes, because values and
 * trailing data without a meaning here must also survive.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "channels/batch_fun.h"
#include "support/temp_folder.h"

using namespace tmk;
using tmk::test::TempFolder;

namespace {

// The length is given because the text holds zero bytes, and a plain C string would end at the
// first one.
const std::string kDefaultBytes("\1\1\1\1\1\1\0\1\1\1\0\0\0\0\1\0\1\1\1\0\0", 21);

struct BatchFolders {
    TempFolder program, settings;
    // Must stay below the two temporary folders: members are built in order of declaration, and
    // this one reads their paths.
    Folders folders{program.path(), settings.path()};
    std::string settingsFile() const { return settings / "BatchFun.ini"; }
};

std::string AsString(const BatchFunRec& rec) { return std::string(rec.begin(), rec.end()); }

}  // namespace

TEST(BatchFun, DefaultsAreTheThirteenOfferedItems) {
    BatchFunRec rec{};
    DefaultBatchFun(rec);
    EXPECT_EQ(AsString(rec), kDefaultBytes);
    int offered = 0;
    for (const BatchFunItem& item : kBatchFunLayout) {
        // An item is on by default exactly when it has a check box; the others stay 0.
        EXPECT_EQ(item.defaultValue == 1, item.checkBox >= 0) << item.item;
        offered += item.checkBox >= 0;
    }
    EXPECT_EQ(offered, 13);
    EXPECT_EQ(ByteToCheck(0), 0);
    // A stored byte other than 0 or 1 still shows as ticked.
    EXPECT_EQ(ByteToCheck(2), 1);
}

TEST(BatchFun, MissingFileGetsTheDefaultsAndIsCreated) {
    BatchFolders f;
    BatchFunRec rec{};
    LoadBatchFun(rec, f.folders);
    EXPECT_EQ(AsString(rec), kDefaultBytes);
    EXPECT_EQ(TempFolder::read(f.settingsFile()), kDefaultBytes);
}

TEST(BatchFun, ExistingFileIsReadAsStored) {
    struct Case { std::string file; std::string record; };
    std::string carried(21, '\0');
    carried[6] = 1;
    carried[20] = 1;
    carried[3] = 2;
    const Case cases[] = {
        {std::string(21, '\0'), std::string(21, '\0')},  // nothing chosen
        {carried, carried},                              // carried and odd bytes kept
        {std::string("\1\1\1", 3), std::string("\1\1\1", 3) + std::string(18, '\0')},
        {kDefaultBytes + "tail", kDefaultBytes},
    };
    for (const Case& c : cases) {
        BatchFolders f;
        f.settings.write("BatchFun.ini", c.file);
        BatchFunRec rec{};
        // The 7s show that loading overwrites the whole record: a file of three bytes must leave
        // 18 zeros, not old values.
        rec.fill(7);
        LoadBatchFun(rec, f.folders);
        EXPECT_EQ(AsString(rec), c.record);
        EXPECT_EQ(TempFolder::read(f.settingsFile()), c.file);  // not rewritten
    }
}

TEST(BatchFun, ShippedCopyIsReadWhenTheUserHasNone) {
    BatchFolders f;
    // All ones differ from the defaults, so the result proves that the copy was read.
    f.program.write("BatchFun.ini", std::string(21, '\1'));
    BatchFunRec rec{};
    LoadBatchFun(rec, f.folders);
    EXPECT_EQ(AsString(rec), std::string(21, '\1'));
}

TEST(BatchFun, SaveRewritesTheRecordAndKeepsTheTail) {
    BatchFolders f;
    // The file is longer than the record, and bytes past 21 must outlast a save.
    f.settings.write("BatchFun.ini", std::string(21, '\0') + "tail");
    BatchFunRec rec{};
    DefaultBatchFun(rec);
    ASSERT_TRUE(SaveBatchFun(rec, f.folders));
    EXPECT_EQ(TempFolder::read(f.settingsFile()), kDefaultBytes + "tail");
}

TEST(BatchFun, FailuresAreSilentAndKeepTheRecord) {
    {
        // A folder where the file should be: not an ordinary file, and the
        // file cannot be created, so the defaults stay in effect.
        BatchFolders f;
        std::filesystem::create_directory(f.settingsFile());
        BatchFunRec rec{};
        LoadBatchFun(rec, f.folders);
        EXPECT_EQ(AsString(rec), kDefaultBytes);
        EXPECT_FALSE(SaveBatchFun(rec, f.folders));
    }
    // Root can open a file whatever its mode, so the case only holds for other users. Unlike a
    // missing file, one that exists but will not open gives zeros, not the defaults.
    if (::geteuid() != 0) {
        // An existing file that cannot be opened: no item chosen.
        BatchFolders f;
        f.settings.write("BatchFun.ini", kDefaultBytes);
        ::chmod(f.settingsFile().c_str(), 0);
        BatchFunRec rec{};
        LoadBatchFun(rec, f.folders);
        EXPECT_EQ(AsString(rec), std::string(21, '\0'));
    }
}
