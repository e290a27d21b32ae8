/*
 * Runs the channel table operations on a fixture document and checks the records they leave
 * behind. AddCh appends a record or, for number 0, builds the VFO; DeleteCh closes the gap;
 * AddChRefresh and DeleteCh also bring the scan priority channel up to date. CHCount marks how
 * much of the CH array is in use, so entries past it no longer count. The last tests cover the
 * fixed 80-channel plan of the 476 band, which is added to the same table.
 */
#include <gtest/gtest.h>

#include "channel_fixture.h"
#include "channels/band476.h"
#include "channels/channel_freq.h"
#include "channels/channel_table.h"
#include "data/fixed_text.h"

using namespace tmk;
using tmk::test::ChannelFixture;

namespace {

// The new-channel defaults; a new VFO differs only in ScanAdd.
void ExpectNewChannel(const CHInfoRec& ch, int number, const char* rx, int16_t scanAdd,
                      int16_t idCodeLen) {
    EXPECT_EQ(ch.No, number);
    EXPECT_EQ(ch.InUse, 1);
    EXPECT_EQ(ch.RxFre.raw(), rx);
    // Text fields are compared raw, at their fixed width with padding: 9 characters here, 6 for
    // the name and 10 for the ID code.
    EXPECT_EQ(ch.Offset.raw(), "0        ");
    EXPECT_EQ(ch.Reserved1, 0);
    EXPECT_EQ(ch.Reserved2, 1);
    EXPECT_EQ(ch.DecCode, 0);
    EXPECT_EQ(ch.EncCode, 0);
    EXPECT_EQ(ch.ScanAdd, scanAdd);
    // A NUL ends the empty name before the padding, so the length must be given for the literal to
    // keep what follows.
    EXPECT_EQ(ch.CHName.raw(), std::string("\0     ", 6));
    EXPECT_EQ(ch.IDCode.raw(), std::string("000\0      ", 10));
    EXPECT_EQ(ch.PTTID, 0);
    EXPECT_EQ(ch.Spacing, 1);
    EXPECT_EQ(ch.TalkAround, 0);
    EXPECT_EQ(ch.Reverse, 0);
    EXPECT_EQ(ch.TxPower, 1);
    EXPECT_EQ(ch.BusyLock, 0);
    EXPECT_EQ(ch.OptSignal, 0);
    EXPECT_EQ(ch.AutodialMem, 1);
    EXPECT_EQ(ch.Duplex, 0);
    EXPECT_EQ(ch.Whisper, 0);
    EXPECT_EQ(ch.SigRelation, 1);
    EXPECT_EQ(ch.TxInhibit, 0);
    EXPECT_EQ(ch.Scramble, 0);
    EXPECT_EQ(ch.Compander, 0);
    // The length follows DTMF.DecodeType of the same radio data: the tests expect 10 without
    // setting it and 3 once it is 1.
    EXPECT_EQ(ch.IDCodeLen, idCodeLen);
}

std::vector<int> Numbers(const RadioDataRec& data) {
    std::vector<int> out;
    for (int i = 0; i < data.CHCount; ++i) out.push_back(data.CH[i].No);
    return out;
}

}  // namespace

TEST(AddCh, AppendsNewChannelWithDefaultsAndCheckedFrequency) {
    ChannelFixture f;
    AddCh(f.ctx, 7, "145.0003");
    AddCh(f.ctx, 3, "200");  // out of band: reported, held at the edge
    // Entries stand in the order they were added, not by number: 7 is entry 1 and 3 is entry 2.
    ASSERT_EQ(f.doc.gRadioData.CHCount, 2);
    ExpectNewChannel(f.ch(1), 7, "145.00025", 1, 10);
    ExpectNewChannel(f.ch(2), 3, "174.00000", 1, 10);
    EXPECT_EQ(f.messages(), 1);

    f.doc.gRadioData.DTMF.DecodeType = 1;
    AddCh(f.ctx, 9, "150");
    EXPECT_EQ(f.ch(3).IDCodeLen, 3);
}

TEST(AddCh, NumberZeroBuildsTheWorkingVFO) {
    ChannelFixture f;
    // 0 is a value that a refresh would turn into 255, as the next test shows, so its survival
    // proves that none ran.
    f.doc.gRadioData.ScanInfo.PriorityCH = 0;
    AddChRefresh(f.ctx, 0, "155");
    ExpectNewChannel(f.doc.gRadioData.VFO, 0, "155.00000", 0, 10);
    EXPECT_EQ(f.doc.gRadioData.CHCount, 0);
    EXPECT_EQ(f.doc.gRadioData.ScanInfo.PriorityCH, 0);  // no refresh for the VFO
}

TEST(AddCh, OnlyAddChRefreshRefreshesThePriorityChannel) {
    ChannelFixture f;
    f.doc.gRadioData.ScanInfo.PriorityCH = 0;
    AddCh(f.ctx, 1, "145");
    EXPECT_EQ(f.doc.gRadioData.ScanInfo.PriorityCH, 0);
    AddChRefresh(f.ctx, 2, "145");
    EXPECT_EQ(f.doc.gRadioData.ScanInfo.PriorityCH, 255);
    f.doc.gRadioData.ScanInfo.PriorityCH = 2;
    AddChRefresh(f.ctx, 3, "145");
    EXPECT_EQ(f.doc.gRadioData.ScanInfo.PriorityCH, 2);
}

TEST(AddCh, FullOrDamagedTableIsLeftAlone) {
    ChannelFixture f;
    // 128 entries fill the table, and 300 is more than it can hold; the count must come through
    // unchanged in both cases.
    f.doc.gRadioData.CHCount = 128;
    AddChRefresh(f.ctx, 5, "145");
    EXPECT_EQ(f.doc.gRadioData.CHCount, 128);
    f.doc.gRadioData.CHCount = 300;
    AddCh(f.ctx, 5, "145");
    EXPECT_EQ(f.doc.gRadioData.CHCount, 300);
}

TEST(InitVFO, BuildsTheChosenCopyOnly) {
    ChannelFixture f(test::kBand400);
    // Set in the saved copy alone, this gives its VFO an ID code length of 3 while the working one
    // keeps 10.
    f.doc.gRadioDataFile.DTMF.DecodeType = 1;
    InitVFO(f.ctx, 0, "440", VFOCopy::Saved);
    ExpectNewChannel(f.doc.gRadioDataFile.VFO, 0, "440.00000", 0, 3);
    EXPECT_EQ(f.doc.gRadioData.VFO, CHInfoRec{});
    InitVFO(f.ctx, 0, "600", VFOCopy::Working);
    ExpectNewChannel(f.doc.gRadioData.VFO, 0, "480.00000", 0, 10);
    EXPECT_EQ(f.messages(), 1);
}

TEST(DeleteCh, MovesLaterEntriesDownAndKeepsStaleEntry) {
    ChannelFixture f;
    f.addChannels({11, 12, 13, 14, 15});
    f.doc.gRadioData.ScanInfo.PriorityCH = 13;
    const CHInfoRec fifth = f.ch(5);
    DeleteCh(f.ctx, 3);
    EXPECT_EQ(Numbers(f.doc.gRadioData), (std::vector<int>{11, 12, 14, 15}));
    EXPECT_EQ(f.ch(5), fifth);  // past the end, no longer part of the table
    EXPECT_EQ(f.doc.gRadioData.ScanInfo.PriorityCH, 255);
}

TEST(DeleteCh, PriorityChannelStaysWhileItsChannelExists) {
    ChannelFixture f;
    f.addChannels({1, 5, 9});
    f.doc.gRadioData.ScanInfo.PriorityCH = 5;
    // DeleteCh takes the position in the table, not the channel number: position 3 holds channel
    // 9, and position 2 in the next call holds channel 5.
    DeleteCh(f.ctx, 3);
    EXPECT_EQ(f.doc.gRadioData.ScanInfo.PriorityCH, 5);
    DeleteCh(f.ctx, 2);
    EXPECT_EQ(f.doc.gRadioData.ScanInfo.PriorityCH, 255);
    DeleteCh(f.ctx, 1);
    EXPECT_EQ(f.doc.gRadioData.CHCount, 0);
}

TEST(DeleteCh, RefusedInThe476BandAndOutsideTheTable) {
    ChannelFixture f;
    f.addChannels({1, 2});
    DeleteCh(f.ctx, 0);
    DeleteCh(f.ctx, 3);
    EXPECT_EQ(f.doc.gRadioData.CHCount, 2);
    f.setBand(test::kBand476);
    // Position 1 is in use, so it is the band that makes this call do nothing.
    DeleteCh(f.ctx, 1);
    EXPECT_EQ(Numbers(f.doc.gRadioData), (std::vector<int>{1, 2}));
}

TEST(Band476Plan, EightyChannelsOnTheBandRaster) {
    EXPECT_EQ(FreText(kBand476Plan[0].RxFre10Hz), "476.42500");
    EXPECT_EQ(FreText(kBand476Plan[39].RxFre10Hz), "477.40000");
    EXPECT_EQ(FreText(kBand476Plan[40].RxFre10Hz), "476.43750");
    EXPECT_EQ(FreText(kBand476Plan[79].RxFre10Hz), "477.41250");
    ChannelFixture f(test::kBand476);
    for (int i = 0; i < kBand476Channels; ++i) {
        EXPECT_EQ(kBand476Plan[i].No, i + 1);
        const std::string rx = FreText(kBand476Plan[i].RxFre10Hz);
        EXPECT_EQ(CheckFre(f.ctx, rx, true), rx);  // in band, on the raster
        // Compared with the entries before it, so no frequency may occur twice in the plan.
        for (int j = 0; j < i; ++j) EXPECT_NE(kBand476Plan[j].RxFre10Hz, kBand476Plan[i].RxFre10Hz);
    }
    EXPECT_EQ(f.messages(), 0);
}

TEST(Band476Plan, AddsTheMissingChannelsInOrder) {
    ChannelFixture f(test::kBand476);
    AddCh(f.ctx, 5, "476.5");
    AddBand476Plan(f.ctx);
    ASSERT_EQ(f.doc.gRadioData.CHCount, 80);
    // Channel 5 was there first and keeps entry 1 and its own frequency; the plan supplies the
    // other 79 after it, starting with channel 1.
    EXPECT_EQ(f.ch(1).No, 5);
    EXPECT_EQ(TrimNullStr(f.ch(1).RxFre), "476.50000");
    EXPECT_EQ(f.ch(2).No, 1);
    EXPECT_EQ(TrimNullStr(f.ch(2).RxFre), "476.42500");
    EXPECT_EQ(f.ch(80).No, 80);
    EXPECT_EQ(TrimNullStr(f.ch(80).RxFre), "477.41250");
}

TEST(Band476Plan, ChannelsWithTheirOwnRules) {
    for (int n = 1; n <= 80; ++n) {
        EXPECT_EQ(Band476HasDuplex(n), (n <= 8) || (n >= 41 && n <= 48)) << n;
        EXPECT_EQ(Band476IsTxInhibited(n), n == 22 || n == 23) << n;
        EXPECT_EQ(Band476TonesFixed(n), n == 5 || n == 35) << n;
        EXPECT_EQ(Band476EditorMayCreate(n), n < 61 || n > 63) << n;
    }
}
