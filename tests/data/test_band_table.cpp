/*
 * Checks how band texts turn into indices, frequency limits and user rights, and how a channel
 * number is found in the table. Index lookups and band rules match the whole text exactly, while
 * the limits are read from the numbers inside it. The channel search works on the count in the
 * record, held to what the table can contain.
 */
#include <gtest/gtest.h>

#include "data/band_rules.h"
#include "data/band_table.h"
#include "data/channel_lookup.h"
#include "data/document.h"

using namespace tmk;

TEST(BandTable, TextsAndIndicesBothWays) {
    for (int16_t i = 0; i < 5; ++i) EXPECT_EQ(GetBandIndex(GetBandStr(i)), i);
    EXPECT_EQ(GetBandStr(4), "476 - 477.995 MHz");
    // An index outside 0 to 4 yields the text of index 2, so a damaged index still names a real
    // band.
    EXPECT_EQ(GetBandStr(7), "400 - 480 MHz");
    EXPECT_EQ(GetBandStr(-1), "400 - 480 MHz");
    EXPECT_EQ(GetBandStr(5), "400 - 480 MHz");
    // A text that matches no band gives 0, which is also the index of 136 - 174 MHz, so the result
    // alone cannot tell the two apart.
    for (const char* other : {"476-477.995 MHz", "476 - 477.995 mhz", "", "476 - 477.995 MHz "})
        EXPECT_EQ(GetBandIndex(other), 0) << other;
}

TEST(BandTable, BandLimits) {
    struct Case { const char* text; double low, high; };
    const Case cases[] = {
        {"136 - 174 MHz", 136, 174}, {"245 - 246 MHz", 245, 246}, {"400 - 480 MHz", 400, 480},
        {"144 - 146 MHz", 144, 146}, {"476 - 477.995 MHz", 476, 477.995}, {"400 - 480", 400, 480},
        {"", 0, 0}, {"MHz", 0, 0},
    };
    for (const auto& c : cases) {
        const BandLimit l = GetBandLimit(c.text);
        // Exact comparison of doubles: 477.995 has to be parsed to the same value the compiler
        // gives the literal.
        EXPECT_EQ(l.low, c.low) << c.text;
        EXPECT_EQ(l.high, c.high) << c.text;
    }
    Document doc;
    doc.gBandStr = "136 - 174 MHz";
    GetBandLimit(doc);
    EXPECT_EQ(doc.gBandLow, 136);
    EXPECT_EQ(doc.gBandHigh, 174);
}

// What each band lets the user have; a text that differs from a band's in
// any character is no special band.
TEST(BandRules, WhatEachBandAllows) {
    const struct {
        const char* band;
        bool is476;
        int lastChannel;
        bool wideSpacing;
        bool dtmf;
    } cases[] = {
        {"136 - 174 MHz", false, 128, true, true},     {"245 - 246 MHz", false, 128, false, true},
        {"400 - 480 MHz", false, 128, true, true},     {"144 - 146 MHz", false, 128, true, true},
        {"476 - 477.995 MHz", true, 80, true, false},  {"476-477.995 MHz", false, 128, true, true},
        {"245 - 246 MHz ", false, 128, true, true},    {"", false, 128, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsBand476(c.band), c.is476) << c.band;
        EXPECT_EQ(BandLastChannel(c.band), c.lastChannel) << c.band;
        EXPECT_EQ(BandHasWideSpacing(c.band), c.wideSpacing) << c.band;
        EXPECT_EQ(BandHasDTMF(c.band), c.dtmf) << c.band;
        Document doc;
        doc.gBandStr = c.band;
        EXPECT_EQ(IsBand476(doc), c.is476) << c.band;
    }
}

TEST(ChannelLookup, FindsTheFirstMatchWithinTheCount) {
    RadioDataRec data;
    // Results are positions counted from 1, so number 5 in CH[0] gives 1 and 0 is left to mean
    // "not found".
    data.CH[0].No = 5;
    data.CH[1].No = 1;
    data.CH[2].No = 9;  // stale, beyond the count
    data.CHCount = 2;
    EXPECT_EQ(FindChIndex(data, 5), 1);
    EXPECT_EQ(FindChIndex(data, 1), 2);
    EXPECT_EQ(FindChIndex(data, 9), 0);
    data.CHCount = 0;
    EXPECT_EQ(FindChIndex(data, 5), 0);
    // A damaged count never reads past the table.
    data.CHCount = 300;
    data.CH[127].No = 77;
    EXPECT_EQ(FindChIndex(data, 77), 128);
    EXPECT_EQ(FindChIndex(data, 1000), 0);
    // A negative count is treated as an empty table.
    data.CHCount = -4;
    EXPECT_EQ(FindChIndex(data, 5), 0);
    EXPECT_EQ(ValidCHCount(data), 0);
}
