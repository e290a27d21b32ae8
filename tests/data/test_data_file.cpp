/*
 * Runs opening, saving and loading of defaults and templates against real files in a temporary
 * folder, with prompts, windows and test data replaced by recording fakes. A load decodes the file
 * into a saved and a working copy, and band fix-ups touch the working one only. A save writes the
 * working copy and makes it the saved one only once everything has been written. Failure tests
 * therefore check four things together: the message, the document, the window calls and the bytes
 * on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "data/band_table.h"
#include "data/dat_layout.h"
#include "data/data_compare.h"
#include "data/data_file.h"
#include "data/model_record.h"
#include "platform/record_file.h"
#include "support/child_process.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"

using namespace tmk;
using tmk::test::ScriptedPrompter;
using tmk::test::TempFolder;

namespace {

// Logs the calls in order, so a test can check both which windows were updated and in what
// sequence.
struct FakeWindows : DocumentWindows {
    std::vector<std::string> calls;
    void ShowChannelGrid() override { calls.push_back("grid"); }
    void SetCaption() override { calls.push_back("caption"); }
    void Change_Language() override { calls.push_back("language"); }
    void CascadeChildren() override { calls.push_back("cascade"); }
};

// Stands in for the companion files, keyed by path. The two flags separate a refusal before the
// data file is touched from a write that fails after it.
struct FakeTestData : TestDataFiles {
    std::map<std::string, TestDataBlock> files;
    bool failSave = false;   // the write fails after the check said yes (a full disk)
    bool refuse = false;     // the check already says no (a folder in its place)
    void LoadTestDataFile(const std::string& path, TestDataBlock& buffer) override {
        // An unknown path leaves the buffer as it was.
        if (auto it = files.find(path); it != files.end()) buffer = it->second;
    }
    bool MaySaveTestDataFile(const std::string&) override { return !refuse; }
    bool SaveTestDataFile(const std::string& path, const TestDataBlock& buffer) override {
        // Returns before storing, so the earlier companion survives a failed write.
        if (failSave) return false;
        files[path] = buffer;
        return true;
    }
};

RadioDataRec SampleRecord(int16_t band, int16_t count) {
    RadioDataRec d;
    d.Model.ModelCode.assignWithNul("RN572");
    d.Model.BandIndex = band;
    d.CHCount = count;
    // All 128 entries are filled whatever the count, so entries beyond it hold believable data
    // that a loop running too far would alter. Duplex 2 and spacing 1 are values the 476 MHz rules
    // change on many channels.
    for (int i = 0; i < 128; ++i) {
        d.CH[static_cast<std::size_t>(i)].No = static_cast<int16_t>(i + 1);
        d.CH[static_cast<std::size_t>(i)].RxFre = "146.00000";
        d.CH[static_cast<std::size_t>(i)].Duplex = 2;
        d.CH[static_cast<std::size_t>(i)].Spacing = 1;
    }
    d.EmbMsg.Line1 = "hello";
    return d;
}

std::string AsBytes(const RadioDataRec& d) {
    const auto b = EncodeDataFile(d);
    return std::string(b.begin(), b.end());
}

struct DataFileTest : ::testing::Test {
    TempFolder dir;
    Document doc;
    ScriptedPrompter prompter;
    FakeWindows windows;
    FakeTestData testData;
    // Holds on to the members above, so it is declared last: it is built after them and destroyed
    // before them.
    DataFileEnv env{doc, prompter, Language::English, &windows, &testData};
};

}  // namespace

TEST_F(DataFileTest, OpenAcceptsLongFilesAndRefusesShortOnes) {
    const RadioDataRec rec = SampleRecord(0, 3);
    const auto longer = dir.write("long.dat", AsBytes(rec) + std::string(15, 'x'));  // 11,200 bytes
    ASSERT_TRUE(OpenDataFile(env, longer));
    EXPECT_TRUE(prompter.log.empty());
    // The 15 extra bytes are ignored; only the first 11185 make up the record.
    EXPECT_EQ(doc.gRadioData, rec);
    EXPECT_EQ(doc.gRadioDataFile, rec);
    EXPECT_EQ(doc.gFileName, longer);
    EXPECT_FALSE(doc.gIsNewFile);
    EXPECT_EQ(doc.gBandStr, "136 - 174 MHz");
    EXPECT_EQ(doc.gBandHigh, 174);
    EXPECT_EQ(doc.gModelCode, std::string("RN572"));
    // The order is part of the check: the grid is refreshed first and the child windows are
    // arranged last.
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"grid", "caption", "language", "cascade"}));
    EXPECT_FALSE(IsDataChanged(doc));

    // Short, missing and unreadable files change nothing of the document.
    const Document before = doc;
    // One byte short of a record. Its band and count differ from the loaded file, so even a partly
    // applied load would show up below.
    const auto shortFile = dir.write("short.dat", AsBytes(SampleRecord(2, 1)).substr(0, 11184));
    EXPECT_FALSE(OpenDataFile(env, shortFile));
    EXPECT_FALSE(OpenDataFile(env, dir / "missing.dat"));
    // A folder exists under that name but cannot be read as a file, so it counts as a file error
    // and not as a wrong version.
    std::filesystem::create_directory(dir / "folder.dat");
    EXPECT_FALSE(OpenDataFile(env, dir / "folder.dat"));
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"file version error.", "file error.", "file error."}));
    for (const auto& shown : prompter.log) EXPECT_EQ(shown.buttons, PromptButtons::OK);
    EXPECT_EQ(doc.gRadioData, before.gRadioData);
    EXPECT_EQ(doc.gRadioDataFile, before.gRadioDataFile);
    EXPECT_EQ(doc.gFileName, before.gFileName);
    EXPECT_EQ(doc.gBandStr, before.gBandStr);
    // Still the four calls of the successful open: a failed one updates no window.
    EXPECT_EQ(windows.calls.size(), 4u);
}

TEST_F(DataFileTest, OpeningA476BandFileAppliesTheBandRules) {
    // A file of that band whose channels break its rules: every channel with
    // the duplex "+", the wide spacing, offset "0" and no TX inhibit.
    RadioDataRec rec = SampleRecord(4, 6);
    // Chosen to hit each outcome: 5 and 45 keep their duplex, 30 and 70 lose it, and 22 and 23
    // also gain the TX inhibit and keep the wide spacing.
    const int16_t numbers[] = {5, 30, 22, 23, 45, 70};
    for (std::size_t i = 0; i < 6; ++i) {
        rec.CH[i].No = numbers[i];
        rec.CH[i].Offset = "0";
        rec.CH[i].TxInhibit = 0;
    }
    rec.VFO.Offset = "0";
    rec.VFO.Duplex = 2;
    rec.CH[6].Offset = "0";  // beyond the count
    ASSERT_TRUE(OpenDataFile(env, dir.write("band476.dat", AsBytes(rec))));
    EXPECT_EQ(doc.gBandStr, "476 - 477.995 MHz");

    const int16_t duplex[] = {2, 0, 0, 0, 2, 0};
    const int16_t spacing[] = {0, 0, 1, 1, 0, 0};
    const int16_t inhibit[] = {0, 0, 1, 1, 0, 0};
    for (std::size_t i = 0; i < 6; ++i) {
        const CHInfoRec& ch = doc.gRadioData.CH[i];
        EXPECT_EQ(ch.Offset.raw(), "000.75000") << numbers[i];
        EXPECT_EQ(ch.Duplex, duplex[i]) << numbers[i];
        EXPECT_EQ(ch.Spacing, spacing[i]) << numbers[i];
        EXPECT_EQ(ch.TxInhibit, inhibit[i]) << numbers[i];
    }
    // The VFO has the same offset and duplex as the channels, yet the rules leave it alone.
    EXPECT_EQ(doc.gRadioData.VFO, rec.VFO);
    EXPECT_EQ(doc.gRadioData.CH[6], rec.CH[6]);
    EXPECT_EQ(doc.gRadioDataFile, rec);  // the fix-up works on the working copy
}

TEST_F(DataFileTest, OpenMessagesFollowTheLanguage) {
    // The language is read from the environment at each call, so it can be switched after the
    // fixture is built.
    env.language = Language::Chinese;
    OpenDataFile(env, dir.write("s.dat", "abc"));
    OpenDataFile(env, dir / "none.dat");
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"文件版本错误。", "文件错误。"}));
}

TEST_F(DataFileTest, DamagedFileLoadsWithinBounds) {
    RadioDataRec rec = SampleRecord(2, 3);
    rec.CH[0].No = 500;   // out of range
    rec.CH[1].No = 500;   // repeated
    rec.CH[2].No = -7;
    // Counts above the table, below zero and just past the end. The test fixes only the range of
    // the resulting count, not the exact value chosen for each.
    for (int16_t count : {int16_t(300), int16_t(-5), int16_t(129)}) {
        rec.CHCount = count;
        const auto path = dir.write("bad.dat", AsBytes(rec));
        ASSERT_TRUE(OpenDataFile(env, path));
        EXPECT_GE(doc.gRadioData.CHCount, 0);
        EXPECT_LE(doc.gRadioData.CHCount, 128);
        // Channels are matched by number, so the repeated 500 is the hard case: a freshly loaded
        // file must still compare as unmodified.
        EXPECT_TRUE(IsDataSame(doc));
        doc.gRadioData.CH[127].TxPower = 5;  // the last entry counts only in a full table
        // With a count of 128 the changed last entry is compared and the copies differ; with any
        // lower count it lies outside and they stay equal.
        EXPECT_EQ(IsDataSame(doc), doc.gRadioData.CHCount < 128);
    }
}

TEST_F(DataFileTest, SaveKeepsALongerTail) {
    doc.gRadioData = SampleRecord(3, 2);
    doc.gBandStr = "144 - 146 MHz";
    // Filled with one letter, so old and new bytes are easy to tell apart: the first 11185 are
    // replaced and the remaining 815 must stay.
    doc.gFileName = dir.write("old.dat", std::string(12000, 'T'));
    ASSERT_TRUE(SaveDataFile(env));
    const std::string content = TempFolder::read(doc.gFileName);
    ASSERT_EQ(content.size(), 12000u);
    EXPECT_EQ(content.substr(11185), std::string(815, 'T'));
    EXPECT_EQ(content.substr(0, 11185), AsBytes(doc.gRadioData));
    EXPECT_EQ(doc.gRadioData.Model.BandIndex, 3);
    EXPECT_EQ(doc.gRadioData.Model.ModelCode.raw(), "RN572");
    EXPECT_FALSE(doc.gIsNewFile);
    EXPECT_FALSE(IsDataChanged(doc));
    // Saving refreshes the caption alone; the grid already shows the data being saved.
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"caption"}));
    EXPECT_TRUE(prompter.log.empty());
    // A new file is exactly one record.
    doc.gFileName = dir / "new.dat";
    ASSERT_TRUE(SaveDataFile(env));
    EXPECT_EQ(*FileLength(doc.gFileName), 11185u);
}

TEST_F(DataFileTest, FailedSaveKeepsTheDocumentModified) {
    doc.gRadioDataFile = SampleRecord(4, 1);
    // Both copies start equal, so the changed message line is the one difference that must survive
    // the failed save.
    doc.gRadioData = doc.gRadioDataFile;
    doc.gRadioData.EmbMsg.Line2 = "changed";
    const RadioDataRec saved = doc.gRadioDataFile;
    // The parent folders do not exist, so the file cannot be created.
    doc.gFileName = dir / "no/such/folder/x.dat";
    EXPECT_FALSE(SaveDataFile(env));
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"file error."}));
    EXPECT_EQ(doc.gRadioDataFile, saved);
    EXPECT_TRUE(IsDataChanged(doc));
    // The flag is not set in this test, so this also relies on a fresh document starting as
    // untitled.
    EXPECT_TRUE(doc.gIsNewFile);
    EXPECT_TRUE(windows.calls.empty());
}

// Saving over a file the user may not write, or a save that fails midway,
// says "file error.", keeps the document modified and leaves the file on
// disk byte for byte as it was. The save runs in a child process as an
// ordinary user (file permissions do not bind root) with its own limits.
TEST_F(DataFileTest, SaveThatCannotWriteLeavesTheOldFileAndTheDocumentModified) {
    struct Case {
        const char* name;
        unsigned fileMode;
        unsigned folderMode;
        rlim_t sizeLimit;  // 0: none
    };
    // The limit of 8192 bytes lies below the 11185 of a record, so a write can start but not
    // finish. Mode 0555 on the folder prevents a temporary file from being created, which leaves
    // writing in place, where bytes already overwritten have to be put back.
    const Case cases[] = {
        {"read-only file", 0444, 0777, 0},
        {"file-size limit, file replaced through a temporary file", 0644, 0777, 8192},
        {"file-size limit, file written in place (read-only folder)", 0644, 0555, 8192},
    };
    const std::string old = AsBytes(SampleRecord(2, 5)) + "tail";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder tmp;
        ::chmod(tmp.path().c_str(), 0755);
        const std::string folder = tmp / "f";
        const std::string path = tmp.write("f/radio.dat", old);
        test::GiveToChild(path);
        test::GiveToChild(folder);
        ::chmod(path.c_str(), c.fileMode);
        ::chmod(folder.c_str(), c.folderMode);
        // The two copies differ in band and count, so a save that wrongly took over the working
        // copy would make IsDataChanged return false.
        doc.gRadioDataFile = SampleRecord(2, 5);
        doc.gRadioData = SampleRecord(4, 9);
        doc.gFileName = path;
        doc.gIsNewFile = true;
        // Expectations that fail in the child would not reach the parent's test result, so each
        // kind of failure gets its own bit in the exit code: 5, for instance, means that the save
        // reported success (1) and the document lost its modified state (4). The child changes its
        // own copies of the document and the prompter, so the parent's log stays empty for the
        // next case.
        const auto r = test::RunInChild([&] {
            if (c.sizeLimit) test::LimitFileSize(c.sizeLimit);
            int wrong = 0;
            if (SaveDataFile(env)) wrong |= 1;
            if (prompter.texts() != std::vector<std::string>{"file error."}) wrong |= 2;
            if (!IsDataChanged(doc) || !doc.gIsNewFile) wrong |= 4;
            return wrong;
        });
        ::chmod(folder.c_str(), 0755);
        // Writing past a file-size limit raises SIGXFSZ, which by default ends the process. The
        // child has to get through that and exit by itself, or its code would mean nothing.
        EXPECT_TRUE(r.exited) << "ended by signal " << r.signal;
        EXPECT_EQ(r.code, 0);
        EXPECT_TRUE(TempFolder::read(path) == old) << "the file on disk changed";
        int entries = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++entries;
        // Just radio.dat may remain, so a temporary file left behind fails the test.
        EXPECT_EQ(entries, 1);
    }
}

TEST_F(DataFileTest, TestDataTravelsWithTheFileInFactoryMode) {
    doc.gTestMode = true;
    doc.gTestData = {1, 2, 3};
    doc.gFileName = dir / "t.dat";
    ASSERT_TRUE(SaveDataFile(env));
    // The companion is stored under the data file's own path.
    EXPECT_EQ(testData.files[doc.gFileName], doc.gTestData);
    doc.gTestData[0] = 9;
    // The record is untouched, so in factory mode a change to the test data alone marks the
    // document as modified.
    EXPECT_TRUE(IsDataChanged(doc));
    ASSERT_TRUE(OpenDataFile(env, doc.gFileName));
    EXPECT_EQ(doc.gTestData, (TestDataBlock{1, 2, 3}));
    // A companion that cannot be written fails the save as a whole: reported,
    // the saved copy as it was (record and test data), the untitled flag and
    // the caption unchanged.
    testData.failSave = true;
    doc.gTestData[0] = 7;
    doc.gRadioData.EmbMsg.Line2 = "changed";
    // The earlier save cleared the flag, so it is set again to show that a failed save leaves it
    // alone.
    doc.gIsNewFile = true;
    const RadioDataRec savedRecord = doc.gRadioDataFile;
    const TestDataBlock savedTest = doc.gTestDataFile;
    // Drops the calls logged by the save and the open above; otherwise the emptiness check below
    // could not hold.
    windows.calls.clear();
    EXPECT_FALSE(SaveDataFile(env));
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"file error."}));
    EXPECT_EQ(doc.gRadioDataFile, savedRecord);
    EXPECT_EQ(doc.gTestDataFile, savedTest);
    EXPECT_TRUE(IsDataChanged(doc));
    EXPECT_TRUE(doc.gIsNewFile);
    EXPECT_TRUE(windows.calls.empty());
    // Puts the test data back to its saved value, which leaves the message line as the only
    // difference.
    doc.gTestData[0] = 1;
    EXPECT_TRUE(IsDataChanged(doc));  // the record still counts as modified
    doc.gRadioData.EmbMsg.Line2 = savedRecord.EmbMsg.Line2;
    // Outside factory mode the test data is neither compared nor saved.
    doc.gTestMode = false;
    EXPECT_FALSE(IsDataChanged(doc));
}

// In factory mode the data file and its companion are saved together or not
// at all: a companion refused before the save leaves the data file untouched,
// and one whose write fails afterwards puts it back, whatever its length was,
// or removes the one the save created.
TEST_F(DataFileTest, ACompanionThatFailsLeavesTheDataFileAsItWas) {
    const std::string record = AsBytes(SampleRecord(2, 5));
    // No file, exactly one record, a record with a 4-byte tail, and a file shorter than a record.
    // Each needs a different undo: remove the new file, restore the bytes, keep the tail, or cut
    // the file back to 100 bytes.
    const std::optional<std::string> olds[] = {std::nullopt, record, record + "tail", record.substr(0, 100)};
    for (const bool late : {false, true}) {
        for (const auto& old : olds) {
            SCOPED_TRACE(std::string(late ? "fails late" : "refused up front") + ", old file of " +
                         (old ? std::to_string(old->size()) + " bytes" : std::string("none")));
            TempFolder tmp;
            const std::string path = tmp / "radio.dat";
            if (old) tmp.write("radio.dat", *old);
            // Exactly one of the two flags is set in each run, so each old file meets both an
            // early refusal and a late failure.
            testData.refuse = !late;
            testData.failSave = late;
            // The fixture is shared by all eight runs, so messages from the previous one have to
            // go first.
            prompter.log.clear();
            doc.gTestMode = true;
            doc.gTestData[0] = 7;
            doc.gRadioDataFile = SampleRecord(2, 5);
            // Differs from the old file's record in band and count, so new bytes left on disk
            // cannot pass for the old ones.
            doc.gRadioData = SampleRecord(4, 9);
            doc.gFileName = path;
            doc.gIsNewFile = false;
            EXPECT_FALSE(SaveDataFile(env));
            EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"file error."}));
            EXPECT_TRUE(IsDataChanged(doc));
            if (old)
                EXPECT_TRUE(TempFolder::read(path) == *old) << "the data file changed";
            else
                EXPECT_FALSE(std::filesystem::exists(path)) << "a data file was left";
            int entries = 0;
            for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(tmp.path())) ++entries;
            EXPECT_EQ(entries, old ? 1 : 0);
        }
    }
}

TEST_F(DataFileTest, DefaultFileLoads) {
    RadioDataRec rec = SampleRecord(4, 30);
    const auto path = dir.write("Init/RN572_4.dat", AsBytes(rec));
    LoadInitDataFile(env, path);
    EXPECT_TRUE(prompter.log.empty());
    EXPECT_EQ(doc.gBandStr, "476 - 477.995 MHz");
    // Entries are numbered from 1, so channel n sits at index n - 1.
    EXPECT_EQ(doc.gRadioData.CH[29].Duplex, 0);              // channel 30
    EXPECT_EQ(doc.gRadioData.CH[29].Offset.raw(), "000.75000");
    EXPECT_EQ(doc.gRadioData.CH[4].Duplex, 2);               // channel 5 keeps it
    EXPECT_EQ(doc.gRadioData.CH[21].TxInhibit, 1);           // channel 22
    EXPECT_EQ(doc.gRadioDataFile, rec);                      // the fix-up works on the working copy

    // Wrong length: message, both copies unchanged. Missing: saved := working.
    const Document before = doc;
    // One byte too many is refused here, although OpenDataFile accepts longer files: a default
    // file must be exactly one record.
    LoadInitDataFile(env, dir.write("Init/RN572_2.dat", AsBytes(rec) + "x"));
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"file version error."}));
    EXPECT_EQ(doc.gRadioData, before.gRadioData);
    EXPECT_EQ(doc.gRadioDataFile, before.gRadioDataFile);
    LoadInitDataFile(env, dir / "Init/none.dat");
    // The log still holds just the earlier message, so a missing default file is passed over
    // silently.
    EXPECT_EQ(prompter.log.size(), 1u);
    // The saved copy held the channels as stored in the file and the working copy the fixed-up
    // ones, so equality here shows that working was copied to saved.
    EXPECT_EQ(doc.gRadioDataFile.CH, doc.gRadioData.CH);
    EXPECT_TRUE(IsDataSame(doc));
}

TEST_F(DataFileTest, TemplateTakesTheCurrentModelAndBand) {
    RadioDataRec rec = SampleRecord(4, 30);
    // The file's model code and band are both wrong for the document, so the checks below can tell
    // whose values win.
    rec.Model.ModelCode = "XX";
    const auto path = dir.write("Init/RN572_4.dat", AsBytes(rec));
    doc.gBandStr = "400 - 480 MHz";
    // The limits have to be filled in before the load, because the centre frequency comes from
    // them: (400 + 480) / 2 = 440.
    GetBandLimit(doc);
    std::string centre;
    // The callback sets up the VFO in the saved copy, yet the test reads it from the working one,
    // so the saved copy must be carried over after the callback has run.
    LoadTemplateDataFile(env, path, [&](Document& d, const std::string& c) {
        centre = c;
        d.gRadioDataFile.VFO = CHInfoRec{};
        d.gRadioDataFile.VFO.RxFre = c;
    });
    EXPECT_EQ(centre, "440.00000");
    // The channels are dropped although the file has 30, while other parts, such as EmbMsg, are
    // kept.
    EXPECT_EQ(doc.gRadioData.CHCount, 0);
    EXPECT_EQ(doc.gRadioData.Model.BandIndex, 2);
    EXPECT_EQ(doc.gRadioData.Model.ModelCode.raw(), std::string("RN572"));
    EXPECT_EQ(TrimNullStr(doc.gRadioData.VFO.RxFre), "440.00000");
    EXPECT_EQ(doc.gBandStr, "400 - 480 MHz");
    EXPECT_EQ(doc.gRadioData.EmbMsg, rec.EmbMsg);
    EXPECT_TRUE(IsDataSame(doc));
}

TEST(ModelRecord, StoreAndTakeBack) {
    Document doc;
    doc.gModelCode = "AB1";
    doc.gBandStr = "144 - 146 MHz";
    ModelRec m;
    StoreModelRecord(doc, m);
    // Three characters in a five-byte field: a NUL follows the text and a space fills the rest.
    // The length is given because the literal itself contains a NUL.
    EXPECT_EQ(m.ModelCode.raw(), std::string("AB1\0 ", 5));
    EXPECT_EQ(m.BandIndex, 3);
    // Spaces are trimmed on both sides, and the invalid index 9 falls back to 400 - 480 MHz, from
    // which the limits are then set.
    m.ModelCode = " AB  ";
    m.BandIndex = 9;
    SetModelFromFile(doc, m);
    EXPECT_EQ(doc.gModelCode, "AB");
    EXPECT_EQ(doc.gBandStr, "400 - 480 MHz");
    EXPECT_EQ(doc.gBandLow, 400);
    EXPECT_EQ(doc.gModelName, "TMK27P");
    m.ModelCode.assignWithNul("AB1");
    SetModelFromFile(doc, m);
    EXPECT_EQ(doc.gModelCode, std::string("AB1\0", 4));  // a NUL stays
    for (const char* ok : {"RN572", "A", "x9"}) EXPECT_TRUE(IsSafeModelCode(ok)) << ok;
    // These fail by being empty, longer than five characters, or containing something other than
    // letters and digits, such as a separator, a dot or a space.
    for (const char* bad : {"", "RN5721", "../x", "A B", "A\\B"}) EXPECT_FALSE(IsSafeModelCode(bad)) << bad;
    // A code taken from a file can end in a NUL, as shown above, so this is tested with an
    // explicit length; a plain literal would be cut off at the NUL.
    EXPECT_FALSE(IsSafeModelCode(std::string("AB\0", 3)));
}
