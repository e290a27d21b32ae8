/*
 * Checks what counts as a modification of the open document and how the channel table is fixed up
 * for the 476 MHz band. The comparison tests start from a working and a saved copy that agree,
 * alter the working one and look at the verdict. The band test runs the fix-up on one table under
 * two band texts and compares the result channel by channel.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/band_rules.h"
#include "data/data_compare.h"

using namespace tmk;

namespace {

Document TwoEqualCopies() {
    Document doc;
    RadioDataRec& d = doc.gRadioData;
    d.CHCount = 5;
    for (int i = 0; i < 5; ++i) {
        d.CH[static_cast<std::size_t>(i)].No = static_cast<int16_t>(i + 1);
        d.CH[static_cast<std::size_t>(i)].CHName.assignWithNul("A");
        d.CH[static_cast<std::size_t>(i)].RxFre = "146.00000";
    }
    d.EmbMsg.Line1.assignWithNul("ABC");
    // The saved copy is taken last, so both copies hold the same bytes, NULs in the texts
    // included.
    doc.gRadioDataFile = d;
    return doc;
}

}  // namespace

TEST(IsDataSame, WhatIsComparedAndHow) {
    struct Case { const char* what; std::function<void(RadioDataRec&)> change; bool same; };
    // Three kinds of cases are mixed here: parts left out of the comparison, such as ScanInfo,
    // FleetSig and the digit counts; texts compared without regard to NUL or space padding, such
    // as channel names; and texts where that padding does matter, such as EmbMsg. With a count of
    // 5, CH[4] is the last entry compared and CH[5] is ignored.
    const Case cases[] = {
        {"scan setting", [](RadioDataRec& d) { d.ScanInfo.LookBackA = 99; }, true},
        {"FleetSig", [](RadioDataRec& d) { d.FleetSig.OwnID = 1234; }, true},
        {"fleet list", [](RadioDataRec& d) { d.FleetList[2].ID = 5; d.FleetListCount = 3; }, true},
        {"reserved list", [](RadioDataRec& d) { d.ReservedList[0].ResValue1 = 5; d.ReservedCount = 1; }, true},
        {"DTMF digit count", [](RadioDataRec& d) { d.DTMF.BOTCode.Len = 4; d.DTMF.AutodialMemory[3].Len = 2; }, true},
        {"entry beyond the count", [](RadioDataRec& d) { d.CH[5].RxFre = "150.00000"; }, true},
        {"name NUL to spaces", [](RadioDataRec& d) { d.CH[2].CHName = "A"; }, true},
        {"message NUL to spaces", [](RadioDataRec& d) { d.EmbMsg.Line1 = "ABC"; }, false},
        {"model code padding", [](RadioDataRec& d) { d.Model.ModelCode = "RN57"; }, false},
        {"band index", [](RadioDataRec& d) { d.Model.BandIndex = 1; }, false},
        {"channel count", [](RadioDataRec& d) { d.CHCount = 4; }, false},
        {"channel field", [](RadioDataRec& d) { d.CH[4].Compander = 1; }, false},
        {"channel RX", [](RadioDataRec& d) { d.CH[0].RxFre = "146.00001"; }, false},
        {"autodial code", [](RadioDataRec& d) { d.DTMF.AutodialMemory[15].Code = "12"; }, false},
        {"kill code", [](RadioDataRec& d) { d.DTMF.KillCode.Code = "9"; }, false},
        {"DTMF setting", [](RadioDataRec& d) { d.DTMF.GroupCode = 12; }, false},
        {"key", [](RadioDataRec& d) { d.KeyAssign.PF2 = 3; }, false},
        {"function setup", [](RadioDataRec& d) { d.OptFeat.ResetAllowed = 1; }, false},
        {"start text", [](RadioDataRec& d) { d.OptFeat.StartDisplayChar = "Hi"; }, false},
        {"VFO", [](RadioDataRec& d) { d.VFO.TxPower = 1; }, false},
        {"VFO name NUL", [](RadioDataRec& d) { d.VFO.CHName = "      "; }, true},
        {"FM channel", [](RadioDataRec& d) { d.FM.FMCH[19] = "88.00"; }, false},
        {"FM second", [](RadioDataRec& d) { d.FM.SecondCH = 2; }, false},
        {"FM scan spaces", [](RadioDataRec& d) { d.FM.ScanFre = ""; }, true},
    };
    for (const auto& c : cases) {
        Document doc = TwoEqualCopies();
        // If the copies differed before the change, the cases expecting a difference would pass
        // for the wrong reason.
        ASSERT_TRUE(IsDataSame(doc));
        c.change(doc.gRadioData);
        EXPECT_EQ(IsDataSame(doc), c.same) << c.what;
        // The test data is left alone here, so IsDataChanged has to be the plain opposite.
        EXPECT_EQ(IsDataChanged(doc), !c.same) << c.what;
    }
}

TEST(IsDataSame, ChannelsMatchByNumber) {
    Document doc = TwoEqualCopies();
    // Delete channel 5's position-2 neighbour and re-add it at the end.
    RadioDataRec& d = doc.gRadioData;
    // Kept aside first, because the loop overwrites CH[1] at once. The numbers then run 1, 3, 4,
    // 5, 2 against 1 to 5 in the saved copy.
    const CHInfoRec second = d.CH[1];
    for (int i = 1; i < 4; ++i) d.CH[static_cast<std::size_t>(i)] = d.CH[static_cast<std::size_t>(i + 1)];
    d.CH[4] = second;
    EXPECT_TRUE(IsDataSame(doc));
    // The count is still 5, but the saved channel 2 now has no partner.
    d.CH[4].No = 9;  // channel 2 is gone
    EXPECT_FALSE(IsDataSame(doc));
    // Neither copy is changed by the comparison.
    const Document copy = doc;
    IsDataSame(doc);
    EXPECT_EQ(doc.gRadioData, copy.gRadioData);
    EXPECT_EQ(doc.gRadioDataFile, copy.gRadioDataFile);
}

TEST(Apply476BandRules, FixesTheTableOfThatBandOnly) {
    Document doc;
    RadioDataRec& d = doc.gRadioData;
    // The numbers sit on both sides of the rule's edges: 8 keeps its duplex and 9 loses it, 5 and
    // 45 keep it, 80 loses it and 81 keeps it. Only 22 and 23 keep the wide spacing and gain the
    // TX inhibit.
    const int16_t numbers[] = {5, 30, 22, 23, 45, 80, 81, 9, 8};
    d.CHCount = 9;
    for (std::size_t i = 0; i < 9; ++i) {
        d.CH[i].No = numbers[i];
        d.CH[i].Duplex = 2;
        d.CH[i].Spacing = 1;
        d.CH[i].TxInhibit = 0;
        d.CH[i].Offset = "0";
    }
    // Channel 5 starts inhibited and must stay so: the rules set the flag but do not clear it.
    d.CH[0].TxInhibit = 1;
    // Number 30 loses its duplex inside the count, so an unchanged 2 here proves that the loop
    // stops at the count.
    d.CH[9].No = 30;  // beyond the count
    d.CH[9].Duplex = 2;
    d.VFO.Offset = "0";
    // The other band has to come first, while the table is still unmodified; CH[1] is channel 30,
    // which the 476 MHz band would change.
    doc.gBandStr = "400 - 480 MHz";
    Apply476BandRules(doc);
    EXPECT_EQ(d.CH[1].Duplex, 2);

    doc.gBandStr = "476 - 477.995 MHz";
    Apply476BandRules(doc);
    const int16_t duplex[] = {2, 0, 0, 0, 2, 0, 2, 0, 2};
    const int16_t spacing[] = {0, 0, 1, 1, 0, 0, 0, 0, 0};
    const int16_t inhibit[] = {1, 0, 1, 1, 0, 0, 0, 0, 0};
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(d.CH[i].Offset.raw(), "000.75000") << numbers[i];
        EXPECT_EQ(d.CH[i].Duplex, duplex[i]) << numbers[i];
        EXPECT_EQ(d.CH[i].Spacing, spacing[i]) << numbers[i];
        EXPECT_EQ(d.CH[i].TxInhibit, inhibit[i]) << numbers[i];
    }
    EXPECT_EQ(d.CH[9].Duplex, 2);
    // The VFO is no table entry and keeps its short offset, while the nine channels get the full
    // text.
    EXPECT_EQ(d.VFO.Offset.raw().substr(0, 1), "0");
    EXPECT_EQ(TrimNullStr(d.VFO.Offset), "0");
}
