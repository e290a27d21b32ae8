/*
 * Checks the scan settings and the fleet signalling settings of a radio document: their defaults,
 * the repair of a priority channel that is not in use, the conversion between stored numbers and
 * shown texts, and the placing of fleet list entries in rows. Each test builds its own
 * RadioDataRec, so none depends on another. Counts stored in the record decide how much of a table
 * is valid, and several cases set them apart from the table's contents.
 */
#include <gtest/gtest.h>

#include "settings/fleet_sig.h"
#include "data/scan_info.h"

using namespace tmk;

namespace {

// Fills CH from the front, with CHCount serving as both the next index and the final count. This
// relies on a new record starting with CHCount at 0.
RadioDataRec WithChannels(std::initializer_list<int> numbers) {
    RadioDataRec data;
    for (int n : numbers) data.CH[data.CHCount++].No = static_cast<int16_t>(n);
    return data;
}

}  // namespace

TEST(ScanInfo, DefaultsOfANewDocument) {
    RadioDataRec data;
    // Values that differ from every default show that each of the seven fields is really written.
    data.ScanInfo = {9, 9, 9, 9, 9, 9, 9};
    InitScanInfo(data);
    EXPECT_EQ(data.ScanInfo, (ScanInfoRec{0, 0, 20, 20, 1, 30, 30}));
}

TEST(ScanInfo, PriorityChannelMustNameAChannelInUse) {
    struct Case { std::initializer_list<int> channels; int16_t count; int16_t before, after; };
    const Case cases[] = {
        {{1, 5, 9}, 3, 5, 5},
        {{1, 9}, 2, 5, 255},
        {{}, 0, 5, 255},
        {{1, 2}, 2, 0, 255},    // the built-in default names no channel
        {{1, 5}, 1, 5, 255},    // channel 5 lies past CHCount
        {{5}, 400, 5, 5},       // a damaged count reads no further than the table
        {{5}, -3, 5, 255},
    };
    for (const Case& c : cases) {
        RadioDataRec data = WithChannels(c.channels);
        // Replaces the count set by the helper, so a case can claim fewer or more channels than it
        // filled in. With channels 1 and 5 but a count of 1, channel 5 is not found and the
        // priority becomes 255.
        data.CHCount = c.count;
        data.ScanInfo.PriorityCH = c.before;
        data.ScanInfo.PriorityMode = 0;
        RefreshScanPriority(data);
        EXPECT_EQ(data.ScanInfo.PriorityCH, c.after) << c.before << " count " << c.count;
    }
}

TEST(ScanInfo, TimesShowInSecondsWithOneDecimal) {
    EXPECT_EQ(ScanTimeToText(25), "2.5");
    EXPECT_EQ(ScanTimeToText(50), "5.0");
    EXPECT_EQ(ScanTimeToText(10), "1.0");
}

TEST(ScanInfo, ShownTimesAreStoredAsTenths) {
    // Text is scaled by ten and rounded to int16_t: "2.25" is 22.5 and goes to 22, "2.35" is 23.5
    // and goes to 24. "3276.7" just fits as 32767, while "3276.8" would be 32768 and yields no
    // value.
    const std::pair<const char*, std::optional<int16_t>> cases[] = {
        {"2.5", 25}, {"5.0", 50}, {"1", 10}, {" 3.5 ", 35}, {".5", 5},
        {"2.54", 25}, {"2.56", 26},
        {"2.25", 22}, {"2.35", 24}, {"2.450", 24},  // a half goes to the even neighbour
        {"0", 0}, {"-1.5", -15}, {"3276.7", 32767},
        {"", std::nullopt}, {"abc", std::nullopt}, {"2,5", std::nullopt}, {"1e1", std::nullopt},
        {"3276.8", std::nullopt},
    };
    for (const auto& [shown, stored] : cases) EXPECT_EQ(ScanTimeOfText(shown), stored) << shown;
    for (int16_t t : kScanTimeChoices) EXPECT_EQ(ScanTimeOfText(ScanTimeToText(t)), t);  // round trip
}

// Only the count is cleared; the old entries stay in the table, so readers must stop at
// FleetListCount.
TEST(FleetSig, DefaultsLeaveTheFleetListEntries) {
    RadioDataRec data;
    data.FleetListCount = 4;
    data.FleetList[0] = {3, 7, 8};
    InitFleetSig(data);
    EXPECT_EQ(data.FleetSig, (FleetSigRec{255, 0, 0, 400, 10, 1}));
    EXPECT_EQ(data.FleetListCount, 0);
    EXPECT_EQ(data.FleetList[0], (FleetListRec{3, 7, 8}));
}

TEST(FleetSig, StoredValuesAndTheirTexts) {
    // Stored fleets are shown 99 higher (250 gives 349) and stored IDs 999 higher (4000 gives
    // 4999).
    EXPECT_EQ(OwnFleetText({1, 0, 0, 0, 0, 0}), "100");
    EXPECT_EQ(OwnFleetText({250, 0, 0, 0, 0, 0}), "349");
    EXPECT_EQ(OwnFleetText({255, 0, 0, 0, 0, 0}), " ");
    EXPECT_EQ(OwnIDText({1, 4000, 0, 0, 0, 0}), "4999");
    EXPECT_EQ(OwnIDText({1, 0, 0, 0, 0, 0}), " ");
    EXPECT_EQ(OwnIDText({255, 17, 0, 0, 0, 0}), " ");  // no own fleet: no own ID either
    EXPECT_EQ(BaudRateText(0), "1200");
    EXPECT_EQ(BaudRateText(1), "2400");
    EXPECT_EQ(MsgTimerText(0, Language::English), "Off");
    EXPECT_EQ(MsgTimerText(0, Language::Chinese), "关");
    EXPECT_EQ(MsgTimerText(300, Language::Chinese), "300");
    EXPECT_EQ(FleetListFleetText(0, Language::Chinese), "所有");
    EXPECT_EQ(FleetListFleetText(255, Language::English), "");
    EXPECT_EQ(FleetListIDText(2, Language::English), "1001");
    EXPECT_EQ(FleetListIDText(0, Language::English), "All");
}

TEST(FleetSig, EntriesStandInTheRowTheyName) {
    RadioDataRec data;
    // The first field names a row counted from 1, while the result is indexed from 0 and holds the
    // entry's index, or -1 for an empty row. Entry 0 names row 3 and so appears as rows[2] == 0.
    data.FleetList[0] = {3, 0, 2};
    data.FleetList[1] = {9, 1, 1};   // no such row
    data.FleetList[2] = {3, 5, 5};   // row already taken
    data.FleetList[3] = {8, 5, 5};
    data.FleetListCount = 0;
    for (int r : FleetListRows(data)) EXPECT_EQ(r, -1);
    data.FleetListCount = 3;
    const auto rows = FleetListRows(data);
    EXPECT_EQ(rows[2], 0);
    EXPECT_EQ(rows[7], -1);  // entry 4 lies past the count
    // Counting the filled rows shows that the entry for row 9 and the second claim on row 3 landed
    // nowhere else.
    int used = 0;
    for (int r : rows) used += r >= 0;
    EXPECT_EQ(used, 1);
}
