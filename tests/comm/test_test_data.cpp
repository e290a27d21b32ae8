/*
 * Checks how factory mode is switched on by a marker file, and how the 16 bytes of test data are
 * kept in a ".ted" file beside a data file. The tests write real files into a folder of their own,
 * call the functions under test, and compare the document, the block or the bytes on disk. The
 * path rule is checked by itself first, then the plain load and save, and at last both together
 * through a data file's name.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "comm/test_data.h"

namespace tmk {
namespace {

namespace fs = std::filesystem;

struct TestDataFiles : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders. Anything left there under the same name is removed before the folder is
        // made.
        dir = fs::temp_directory_path() / ("tmk_ted_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void write(const fs::path& p, const std::string& bytes) {
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // when the function under test opens it.
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(TestDataFiles, MarkerFileSwitchesFactoryMode) {
    const std::string m(kDefaultTestModeMarker);
    struct Case { std::string content; bool on; };
    // After the marker only blanks and zero bytes may follow, in any number tried here; a letter
    // or a line end turns the mode off. The marker's case counts too.
    const Case cases[] = {
        {m, true},
        {m + std::string(97, ' '), true},  // a full record: marker and blanks
        {m + std::string(20, '\0'), true},
        {m + std::string(200, ' '), true},
        {m + "   ", true},  // a short file: blanks, then the zeros of the missing bytes
        {m + " x", false},
        {m + "\r\n", false},
        {"tmk27p_factory_test_data_mode_1", false},
        {"", false},
    };
    for (const Case& c : cases) {
        write(dir / "TestData.ini", c.content);
        Document doc;
        // A leftover value shows that InitTestMode clears the test data whether or not the mode
        // comes on.
        doc.gTestData[3] = 9;
        InitTestMode(doc, dir / "TestData.ini");
        EXPECT_EQ(doc.gTestMode, c.on) << c.content.size();
        EXPECT_EQ(doc.gTestData, TestDataBlock{});
        EXPECT_EQ(doc.gTestDataFile, TestDataBlock{});
    }
    Document doc;
    InitTestMode(doc, dir / "missing.ini");
    EXPECT_FALSE(doc.gTestMode);
    InitTestMode(doc, dir / "own.ini", "OTHER");
    write(dir / "own.ini", "OTHER");
    InitTestMode(doc, dir / "own.ini", "OTHER");
    EXPECT_TRUE(doc.gTestMode);
}

// The companion replaces the file name's suffix, whatever its length, and
// stays in the data file's folder; two data files never share one.
TEST_F(TestDataFiles, CompanionPaths) {
    // Only the last suffix of the file name counts, so the dot in "my.files" is ignored and
    // "radio.backup.dat" keeps ".backup". A leading dot starts a name and not a suffix. A path
    // that ends in a folder gives no companion.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"/x/radio.dat", "/x/radio.ted"},
        {"new.dat", "new.ted"},
        {"a.da", "a.ted"},
        {"/t/radio1", "/t/radio1.ted"},
        {"/t/radio2", "/t/radio2.ted"},
        {"/x/sub/ab", "/x/sub/ab.ted"},
        {"dat", "dat.ted"},
        {"/x/my.files/radio", "/x/my.files/radio.ted"},
        {"/x/radio.backup.dat", "/x/radio.backup.ted"},
        {"/x/radio.DAT", "/x/radio.ted"},
        {"/x/radio.", "/x/radio.ted"},
        {"/x/.dat", "/x/.dat.ted"},
        // A data file named like a companion is never its own companion.
        {"/x/radio.ted", "/x/radio.ted.ted"},
        {"/x/RADIO.TED", "/x/RADIO.TED.ted"},
        {"/x/.ted", "/x/.ted.ted"},
        {"/x/radio.ted.dat", "/x/radio.ted.ted"},
        {"", std::nullopt},
        {"/x/", std::nullopt},
        {"/x/..", std::nullopt},
    };
    for (const auto& [data, ted] : cases) EXPECT_EQ(CompanionTedPath(data), ted) << data;
}

TEST_F(TestDataFiles, TedFilesLoadAndSave) {
    TestDataBlock b{};
    // The old 7s must not survive the load: a file of 3 bytes gives 1, 2, 3 and then 13 zeros. A
    // missing file, in contrast, leaves the block as it was.
    b.fill(7);
    write(dir / "short.ted", "\x01\x02\x03");
    EXPECT_TRUE(LoadTedFile(dir / "short.ted", b));
    EXPECT_EQ(b, (TestDataBlock{1, 2, 3}));
    EXPECT_FALSE(LoadTedFile(dir / "missing.ted", b));
    EXPECT_EQ(b, (TestDataBlock{1, 2, 3}));

    write(dir / "long.ted", std::string(20, 'z'));
    TestDataBlock s;
    // The values run from 240 to 255, so the last byte is 255.
    for (int i = 0; i < 16; ++i) s[i] = static_cast<uint8_t>(i + 240);
    EXPECT_TRUE(SaveTedFile(dir / "long.ted", s));
    const std::string back = read(dir / "long.ted");
    ASSERT_EQ(back.size(), 20u);
    // Saving replaces the first 16 bytes and does not shorten a longer file.
    EXPECT_EQ(back.substr(16), "zzzz");
    EXPECT_EQ(static_cast<uint8_t>(back[15]), 255);
    EXPECT_TRUE(SaveTedFile(dir / "new.ted", s));
    EXPECT_EQ(read(dir / "new.ted").size(), 16u);
    EXPECT_FALSE(SaveTedFile(dir / "no" / "such" / "x.ted", s));
}

TEST_F(TestDataFiles, CompanionOfADataFile) {
    TestDataBlock b;
    b.fill(5);
    write(dir / "radio.ted", std::string(16, '\x09'));
    LoadTestDataFile((dir / "radio.dat").string(), b);
    EXPECT_EQ(b[0], 9);
    LoadTestDataFile((dir / "none.dat").string(), b);  // no companion: the previous data stays
    EXPECT_EQ(b[0], 9);
    EXPECT_TRUE(SaveTestDataFile((dir / "other.dat").string(), b));
    EXPECT_EQ(read(dir / "other.ted"), std::string(16, '\x09'));
    EXPECT_FALSE(SaveTestDataFile((dir / "missing" / "x.dat").string(), b));
    EXPECT_TRUE(SaveTestDataFile(dir.string() + "/", b));  // no file named: nothing written

    // A data file saved under a name ending in ".ted" keeps its record: the
    // test data goes beside it, and is read from there.
    const std::string record(11185, 'R');
    for (const char* name : {"data.ted", "DATA2.Ted"}) {
        write(dir / name, record);
        b.fill(3);
        EXPECT_TRUE(SaveTestDataFile((dir / name).string(), b)) << name;
        EXPECT_TRUE(read(dir / name) == record) << name << ": the data file was written over";
        EXPECT_EQ(read(dir / (std::string(name) + ".ted")), std::string(16, '\x03')) << name;
        // Cleared first, so that the 3 checked below can only have come from the companion file.
        b.fill(0);
        LoadTestDataFile((dir / name).string(), b);
        EXPECT_EQ(b[0], 3) << name;
    }
}

}  // namespace
}  // namespace tmk
