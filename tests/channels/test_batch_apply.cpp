/*
 * Drives the batch function over small channel tables and checks both the stored channels and the
 * returned lists of changed, added and deleted numbers. A test chooses items by their byte in the
 * function record, fills the box values and calls apply, which passes the fixture's context and a
 * scripted random source. Range limits a run to a few channels, while default values cover the
 * whole table. Item 0 writes the RX frequency and is the one that creates missing channels, so
 * tests starting from an empty table include it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "channel_fixture.h"
#include "channels/batch_apply.h"
#include "data/fixed_text.h"

using namespace tmk;
using tmk::test::ChannelFixture;

namespace {

// Hands out a fixed sequence of draws and counts the reseeds.
class ScriptedRandom : public BatchRandom {
public:
    // Must hold a value for each expected draw: at() throws once they run out, so an unexpected
    // extra draw fails the test instead of returning something plausible.
    std::vector<double> draws;
    size_t used = 0;
    int reseeds = 0;
    void reseed() override { ++reseeds; }
    double next() override { return draws.at(used++); }
};

// Only the given items chosen.
BatchFunRec Items(std::initializer_list<int> bytes) {
    // The empty braces zero the record first; without them the bytes not named would hold chance
    // values and switch on other items.
    BatchFunRec fun{};
    for (int b : bytes) fun[b] = 1;
    return fun;
}

// The frequencies start at the lower edge of the 136 band, and boxes not set here keep their
// defaults. The first number may be above the last, which the swap test relies on.
BatchValues Range(int first, int last) {
    BatchValues v;
    v.allChannels = false;
    v.firstCh = std::to_string(first);
    v.lastCh = std::to_string(last);
    v.rxStart = "136.00000";
    v.txStart = "136.00000";
    return v;
}

struct BatchFixture : ChannelFixture {
    using ChannelFixture::ChannelFixture;
    ScriptedRandom random;
    // The values are taken by reference because the call may write the normal form of a box back
    // into them, so tests that reuse values pass a copy.
    BatchChanges apply(const BatchFunRec& fun, BatchValues& v) { return BatchApply(ctx, fun, v, random); }
    // Looks a channel up by its number, unlike ch(), which takes a table position. The two differ
    // as soon as channels were added out of order. The index found is one-based, with 0 for a
    // number not in the table.
    const CHInfoRec& channel(int number) {
        const int index = FindChIndex(doc.gRadioData, static_cast<int16_t>(number));
        EXPECT_NE(index, 0) << "channel " << number;
        return doc.gRadioData.CH[index - 1];
    }
    // Gives the numbers in table order, which is the order of adding and not sorted.
    std::vector<int> numbers() {
        std::vector<int> out;
        for (int i = 1; i <= doc.gRadioData.CHCount; ++i) out.push_back(ch(i).No);
        return out;
    }
};

TEST(BatchBoxes, Normalisers) {
    struct Case {
        const char* in;
        const char* defaultData;
        const char* stepData;
        const char* rangeBox;
    } cases[] = {
        {"012.50", "012.50", "12.5", "12"}, {"12", "12", "12", "12"},   {"", "0", "0", "1"},
        {"abc", "0", "0", "1"},             {"0", "0", "0", "1"},       {"200", "200", "200", "128"},
        {"1000.000", "1000.000", "1000", "128"}, {"007", "007", "7", "7"},
    };
    // The three rules differ on the same text. For 012.50 the default rule keeps it as typed, the
    // step rule tidies it to 12.5, and the range rule drops the fraction to give 12. The range
    // result is also held within 1 to 128, so 0 and empty text become 1 and 200 becomes 128.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(DefaultData(c.in, "0"), c.defaultData);
        EXPECT_EQ(StepData(c.in), c.stepData);
        EXPECT_EQ(RangeBoxText(c.in), c.rangeBox);
    }
    // A step above 1000 is held at 1000, while 1000 itself passes.
    EXPECT_EQ(StepBoxText("1500"), "1000");
    EXPECT_EQ(StepBoxText("12.5"), "12.5");
    EXPECT_EQ(StepBoxText("1000"), "1000");
    // The number step has no more digits than the first number.
    EXPECT_EQ(NameStepText("12", "5"), "1");
    // The step comes first and the first number second. A step that is no number becomes 0; in the
    // next check three digits leave room for both digits of 12.
    EXPECT_EQ(NameStepText("x", "05"), "0");
    EXPECT_EQ(NameStepText("12", "001"), "12");
}

TEST(BatchApply, RangeIsSwappedAndMissingChannelsAreSkippedWithoutRxItem) {
    BatchFixture f;
    f.addChannels({3, 7, 25});
    // Swapped, the range is 5 to 20. Of channels 3, 7 and 25 only 7 lies in it, and the other
    // numbers of the range are not created because item 0 is off.
    BatchValues v = Range(20, 5);
    v.txPower = 0;
    const BatchChanges changes = f.apply(Items({5}), v);
    EXPECT_EQ(changes.changed, (std::vector<int16_t>{7}));
    EXPECT_TRUE(changes.added.empty());
    EXPECT_EQ(f.channel(7).TxPower, 0);
    EXPECT_EQ(f.channel(3).TxPower, 1);
    EXPECT_EQ(f.channel(25).TxPower, 1);
    EXPECT_EQ(f.doc.gRadioData.CHCount, 3);
}

TEST(BatchApply, RxItemOverAllChannelsCreatesTheMissingOnesInOrder) {
    BatchFixture f;
    f.addChannels({50, 2}, "150.00000");
    // No range is set, so the defaults cover all 128 numbers.
    BatchValues v;
    v.rxStart = "136.00000";
    v.rxStep = "12.5";
    const BatchChanges changes = f.apply(Items({0}), v);
    EXPECT_EQ(f.doc.gRadioData.CHCount, 128);
    EXPECT_EQ(changes.added.size(), 126u);
    // Existing channels keep their places at the head of the table and the new ones follow in
    // number order.
    std::vector<int> expected{50, 2};
    for (int n = 1; n <= 128; ++n)
        if (n != 50 && n != 2) expected.push_back(n);
    EXPECT_EQ(f.numbers(), expected);
    EXPECT_EQ(f.channel(1).RxFre.raw(), "136.00000");
    EXPECT_EQ(f.channel(2).RxFre.raw(), "136.01250");
    // The step counts from the channel number, not from the table position: channel 50 stands
    // first but gets 136 MHz plus 49 times 12.5 kHz, which is 136.61250.
    EXPECT_EQ(f.channel(50).RxFre.raw(), "136.61250");
    EXPECT_EQ(f.messages(), 0);
}

TEST(BatchApply, SteppedRxFrequencies) {
    struct Case {
        const char* band;
        const char* start;
        const char* step;
        bool down;
        std::vector<std::string> expect;  // channels 1, 2, 3
    } cases[] = {
        {"136", "145.00000", "12.5", false, {"145.00000", "145.01250", "145.02500"}},
        {"136", "145", "0", false, {"145.00000", "145.00000", "145.00000"}},
        {"136", "136.01000", "10", true, {"136.01000", "136.00000", "136.00000"}},
        {"136", "173.99", "6.25", false, {"173.99000", "173.99625", "174.00000"}},
        // Off the 250 Hz raster: moved down onto it.
        {"136", "145.0001", "0.1", false, {"145.00000", "145.00000", "145.00000"}},
        {"136", "no number", "5", false, {"136.00000", "136.00500", "136.01000"}},
        {"400", "479.99", "10", false, {"479.99000", "480.00000", "480.00000"}},
    };
    // Steps are in kHz and the result is held at the band edges. From 136.01 down by 10 the second
    // channel reaches 136.00000 and the third stays there. From 173.99 up by 6.25 the third would
    // be 174.0025 and is held at 174. A start that is no number counts as the lower edge.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " step " + c.step);
        BatchFixture f(std::string(c.band) == "400" ? test::kBand400 : test::kBand136);
        BatchValues v = Range(1, 3);
        v.rxStart = c.start;
        v.rxStep = c.step;
        v.rxDown = c.down;
        f.apply(Items({0}), v);
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(f.channel(n).RxFre.raw(), c.expect[n - 1]) << n;
    }
}

TEST(BatchApply, BandExtensionRaisesTheUpperEdge) {
    BatchFixture f(test::kBand400);
    // The second channel would get 519.99 plus 0.02, so 520.01. It is held at the extended edge of
    // 520 instead of the 480 the band itself names.
    f.doc.gRadioData.OptFeat.BandExtension = 1;
    BatchValues v = Range(1, 2);
    v.rxStart = "519.99";
    v.rxStep = "20";
    f.apply(Items({0}), v);
    EXPECT_EQ(f.channel(2).RxFre.raw(), "520.00000");
}

TEST(BatchApply, TxModes) {
    struct Case {
        const char* name;
        BatchTxMode mode;
        const char* offset;
        bool minus;
        const char* txStart;
        const char* txStep;
        int16_t duplexBefore;
        int16_t duplex;
        const char* offsetText;
    } cases[] = {
        {"default keeps duplex", BatchTxMode::Default, "5", false, "", "0", 1, 1, "0.00000  "},
        {"offset plus", BatchTxMode::Offset, "5", false, "", "0", 0, 2, "5.00000  "},
        {"offset minus", BatchTxMode::Offset, "0.6", true, "", "0", 0, 1, "0.60000  "},
        {"offset zero", BatchTxMode::Offset, "0", false, "", "0", 2, 0, "0.00000  "},
        {"offset beyond the edge", BatchTxMode::Offset, "40", false, "", "0", 0, 2, "24.00000 "},
        {"offset below the edge", BatchTxMode::Offset, "40", true, "", "0", 0, 1, "14.00000 "},
        {"start below RX", BatchTxMode::StartFrequency, "0", false, "140", "0", 0, 1, "10.00000 "},
        {"start equal", BatchTxMode::StartFrequency, "0", false, "150", "0", 2, 0, "0.00000  "},
    };
    // Duplex 0 means no offset, 1 TX below RX and 2 TX above it. An offset leading out of the band
    // is shortened to the distance from the edge: from 150 MHz, 40 up leaves 174 - 150 = 24 and 40
    // down leaves 150 - 136 = 14. The default mode ignores the offset box.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BatchFixture f;
        f.addChannels({1}, "150.00000");
        f.ch(1).Duplex = c.duplexBefore;
        BatchValues v = Range(1, 1);
        v.txMode = c.mode;
        v.offset = c.offset;
        v.offsetMinus = c.minus;
        v.txStart = c.txStart;
        v.txStep = c.txStep;
        f.apply(Items({1}), v);
        EXPECT_EQ(f.ch(1).Duplex, c.duplex);
        EXPECT_EQ(f.ch(1).Offset.raw(), c.offsetText);
        EXPECT_EQ(f.ch(1).RxFre.raw(), "150.00000");
        // Shortening an offset here shows no message, unlike a single edit in the grid, since a
        // batch could otherwise raise one for each channel.
        EXPECT_EQ(f.messages(), 0);
    }
}

TEST(BatchApply, TxStartFrequencyStepsAgainstTheSteppedRx) {
    BatchFixture f;
    BatchValues v = Range(1, 3);
    v.rxStart = "150";
    v.rxStep = "25";
    v.txMode = BatchTxMode::StartFrequency;
    v.txStart = "150.1";
    v.txStep = "100";
    v.txDown = true;
    // With both items chosen, the offset is measured against the RX just stepped. Channel 2 has TX
    // 150.000 against RX 150.025, hence duplex 1 and 0.02500.
    f.apply(Items({0, 1}), v);
    // RX 150.000, 150.025, 150.050; TX 150.100, 150.000, 149.900.
    EXPECT_EQ(f.channel(1).Duplex, 2);
    EXPECT_EQ(f.channel(1).Offset.raw(), "0.10000  ");
    EXPECT_EQ(f.channel(2).Duplex, 1);
    EXPECT_EQ(f.channel(2).Offset.raw(), "0.02500  ");
    EXPECT_EQ(f.channel(3).Duplex, 1);
    EXPECT_EQ(f.channel(3).Offset.raw(), "0.15000  ");
    EXPECT_EQ(v.txStart, "150.10000");  // the box shows its normal form
}

TEST(BatchApply, TxItemLeavesAChannelWithoutRxNumberAlone) {
    BatchFixture f;
    f.addChannels({1}, "150.00000");
    // An offset cannot be worked out without an RX number, so duplex and offset must both stay,
    // not just one of them.
    f.ch(1).RxFre.assign("xx");
    f.ch(1).Duplex = 1;
    f.ch(1).Offset.assign("1.00000");
    BatchValues v = Range(1, 1);
    v.txMode = BatchTxMode::Offset;
    v.offset = "5";
    f.apply(Items({1}), v);
    EXPECT_EQ(f.ch(1).Duplex, 1);
    EXPECT_EQ(f.ch(1).Offset.raw(), "1.00000  ");
}

TEST(BatchApply, SteppedTonesWrapRoundTheList) {
    struct Case {
        int start;
        const char* step;
        bool down;
        std::vector<int16_t> expect;
    } cases[] = {
        {50, "1", false, {50, 51, 52}},
        {281, "1", false, {281, 282, 0}},
        {1, "1", true, {1, 0, 282}},
        {10, "0", false, {10, 10, 10}},
        {0, "99", false, {0, 99, 198}},
        {0, "99", true, {0, 184, 85}},
        {5, "no", false, {5, 5, 5}},
    };
    // The list has 283 entries, 0 for no tone up to 282. Stepping past either end wraps modulo
    // 283: from 0 down by 99 gives 283 - 99 = 184 and then 85. A step that is no number counts as
    // 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " step " << c.step << (c.down ? " down" : " up"));
        BatchFixture f;
        f.addChannels({1, 2, 3});
        BatchValues v = Range(1, 3);
        v.decStart = c.start;
        v.decStep = c.step;
        v.decDown = c.down;
        v.encFollowsDec = false;
        v.encStart = c.start;
        v.encStep = c.step;
        v.encDown = c.down;
        f.apply(Items({2, 3}), v);
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(f.channel(n).DecCode, c.expect[n - 1]) << n;
            EXPECT_EQ(f.channel(n).EncCode, c.expect[n - 1]) << n;
        }
        // One reseed serves the whole run, although two tone items and three channels took part
        // and neither tone was random.
        EXPECT_EQ(f.random.reseeds, 1);
    }
}

TEST(BatchApply, RandomTonesDrawDecodeBeforeEncodeInChannelOrder) {
    BatchFixture f;
    f.addChannels({2, 1});
    // The channels stand in the table as 2, 1 but draw by number. Channel 1 takes the first two
    // values, decode then encode, and channel 2 the rest. A draw is scaled by 283 and cut: 0.5
    // gives 141.5, so 141, and 0.25 gives 70.75, so 70.
    f.random.draws = {0.0, 0.999999, 0.5, 0.25};
    BatchValues v = Range(1, 2);
    v.decRandom = true;
    v.encFollowsDec = false;
    v.encRandom = true;
    f.apply(Items({2, 3}), v);
    EXPECT_EQ(f.channel(1).DecCode, 0);  // no tone is a possible draw
    EXPECT_EQ(f.channel(1).EncCode, 282);
    EXPECT_EQ(f.channel(2).DecCode, 141);
    EXPECT_EQ(f.channel(2).EncCode, 70);
    EXPECT_EQ(f.random.reseeds, 1);
}

TEST(BatchApply, EncodeFollowsTheExistingDecodeWhenDecodeIsNotApplied) {
    BatchFixture f;
    f.addChannels({1, 2});
    f.ch(1).DecCode = 17;
    f.ch(2).DecCode = 200;
    // Encode follows decode by default. With the decode item off, it must copy what the channel
    // already holds and not the start value of the decode box.
    BatchValues v = Range(1, 2);
    f.apply(Items({3}), v);
    EXPECT_EQ(f.ch(1).EncCode, 17);
    EXPECT_EQ(f.ch(2).EncCode, 200);
    // No tone item, no reseed.
    BatchValues w = Range(1, 2);
    f.random.reseeds = 0;
    f.apply(Items({5}), w);
    EXPECT_EQ(f.random.reseeds, 0);
}

TEST(BatchApply, Names) {
    struct Case {
        bool numbered;
        const char* text;
        const char* first;
        const char* step;
        bool down;
        int channels;
        std::vector<std::string> expect;  // first and last channels of the range
    } cases[] = {
        {false, "Alpha", "0", "0", false, 2, {"Alpha ", "Alpha "}},
        {false, "LongName", "0", "0", false, 1, {"LongNa"}},
        {true, "CH", "01", "1", false, 3, {"CH01  ", "CH02  ", "CH03  "}},
        {true, "CH", "00", "1", true, 3, {"CH00  ", "CH99  ", "CH98  "}},
        {true, "CH", "000001", "1", false, 2, {"000001", "000002"}},
        {true, "ABCDE", "7", "3", false, 4, {"ABCDE7", "ABCDE0", "ABCDE3", "ABCDE6"}},
        {true, "CH", "5", "12", false, 3, {"CH5   ", "CH6   ", "CH7   "}},  // step cut to "1"
        {true, "CH", "x", "0", false, 1, {"CH0   "}},
    };
    // The number keeps as many digits as its first value and wraps within them: 00 down by 1 gives
    // 99, and 7 up by 3 gives 0. A name has six characters, and the number takes precedence over
    // the text, so 000001 leaves no room for CH. A first number that is no number becomes 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + c.first);
        BatchFixture f;
        BatchValues v = Range(1, c.channels);
        v.nameNumbered = c.numbered;
        v.nameText = c.text;
        v.nameFirst = c.first;
        v.nameStep = c.step;
        v.nameDown = c.down;
        // Item 0 is needed here because the table is empty and the name item creates no channels.
        f.apply(Items({0, 4}), v);
        for (int n = 1; n <= c.channels; ++n) EXPECT_EQ(f.channel(n).CHName.raw(), c.expect[n - 1]) << n;
    }
}

TEST(BatchApply, HundredthNumberedNameWraps) {
    BatchFixture f;
    BatchValues v;
    v.rxStart = "136";
    v.nameNumbered = true;
    v.nameText = "CH";
    v.nameFirst = "01";
    v.nameStep = "1";
    f.apply(Items({0, 4}), v);
    EXPECT_EQ(f.channel(99).CHName.raw(), "CH99  ");
    EXPECT_EQ(f.channel(100).CHName.raw(), "CH00  ");
    // With two digits the count runs modulo 100: 1 plus 127 steps is 128, stored as 28.
    EXPECT_EQ(f.channel(128).CHName.raw(), "CH28  ");
}

TEST(BatchApply, BusyLockRepeaterNeedsTheReceivedTone) {
    struct Case {
        int16_t dec, enc, reverse, busy, expect;
    } cases[] = {
        {0, 0, 0, 2, 1}, {5, 0, 0, 2, 2}, {0, 5, 1, 2, 2}, {5, 0, 1, 2, 1}, {0, 0, 0, 1, 1}, {0, 0, 0, 0, 0},
    };
    // The lock value 2 needs a tone to listen for and otherwise drops to 1. With reverse on, the
    // encode tone counts instead of the decode tone, so 0/5 keeps 2 and 5/0 loses it. Values 0 and
    // 1 pass unchanged.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dec << "/" << c.enc << " rev " << c.reverse);
        BatchFixture f;
        f.addChannels({1});
        f.ch(1).DecCode = c.dec;
        f.ch(1).EncCode = c.enc;
        f.ch(1).Reverse = c.reverse;
        BatchValues v = Range(1, 1);
        v.busyLock = c.busy;
        f.apply(Items({9}), v);
        EXPECT_EQ(f.ch(1).BusyLock, c.expect);
    }
}

TEST(BatchApply, EachItemWritesOnlyItsField) {
    BatchFixture f;
    f.addChannels({1});
    // Set so that the reverse item, which writes 0, has something to change. The other values also
    // differ from a new channel's, or the count of differences below would be 0.
    f.ch(1).Reverse = 1;
    const CHInfoRec before = f.ch(1);
    BatchValues v = Range(1, 1);
    v.txPower = 0;
    v.spacing = 0;
    v.pttId = 3;
    v.busyLock = 1;
    v.scanAdd = false;
    v.txInhibit = true;
    v.talkAround = true;
    v.reverse = false;
    struct Item {
        int byte;
        std::function<bool(const CHInfoRec&)> written;
    } items[] = {
        {5, [](const CHInfoRec& c) { return c.TxPower == 0; }},
        {8, [](const CHInfoRec& c) { return c.Spacing == 0; }},
        {7, [](const CHInfoRec& c) { return c.PTTID == 3; }},
        {9, [](const CHInfoRec& c) { return c.BusyLock == 1; }},
        {14, [](const CHInfoRec& c) { return c.ScanAdd == 0; }},
        {16, [](const CHInfoRec& c) { return c.TxInhibit == 1; }},
        // Talk around alone leaves reverse on: each item writes only its field.
        {17, [](const CHInfoRec& c) { return c.TalkAround == 1 && c.Reverse == 1; }},
        {18, [](const CHInfoRec& c) { return c.Reverse == 0; }},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.byte);
        // The channel is restored before each item, so that a difference can only come from the
        // item under test.
        f.ch(1) = before;
        BatchValues w = v;
        f.apply(Items({item.byte}), w);
        EXPECT_TRUE(item.written(f.ch(1)));
        CHInfoRec rest = f.ch(1);
        // Nothing else of the channel changed.
        int differing = 0;
        differing += rest.TxPower != before.TxPower;
        differing += rest.Spacing != before.Spacing;
        differing += rest.PTTID != before.PTTID;
        differing += rest.BusyLock != before.BusyLock;
        differing += rest.ScanAdd != before.ScanAdd;
        differing += rest.TxInhibit != before.TxInhibit;
        differing += rest.TalkAround != before.TalkAround;
        differing += rest.Reverse != before.Reverse;
        EXPECT_EQ(differing, 1);
        EXPECT_EQ(rest.RxFre, before.RxFre);
        EXPECT_EQ(rest.DecCode, before.DecCode);
        EXPECT_EQ(rest.CHName, before.CHName);
    }
}

TEST(BatchApply, CarriedBytesApplyNothing) {
    BatchFixture f;
    f.addChannels({1});
    const CHInfoRec before = f.ch(1);
    BatchValues v = Range(1, 1);
    v.rxStart = "150";
    // The start frequency is set to 150 as bait: none of these bytes may bring it, or any other
    // value, into the channel.
    f.apply(Items({6, 10, 11, 12, 13, 15, 19, 20}), v);
    EXPECT_EQ(f.ch(1), before);
}

TEST(BatchApply, ClearOutsideTheRangeDeletesAlsoWithoutItems) {
    BatchFixture f;
    f.addChannels({1, 5, 12, 7, 4, 10, 11, 3});
    f.doc.gRadioData.ScanInfo.PriorityCH = 12;
    BatchValues v = Range(5, 10);
    v.clearOutside = true;
    // The empty record shows that clearing does not depend on an item. The channels kept are still
    // reported as changed, and the deleted ones are listed in table order, not by number.
    const BatchChanges changes = f.apply(BatchFunRec{}, v);
    EXPECT_EQ(f.numbers(), (std::vector<int>{5, 7, 10}));
    EXPECT_EQ(changes.deleted, (std::vector<int16_t>{1, 12, 4, 11, 3}));
    EXPECT_EQ(changes.changed, (std::vector<int16_t>{5, 7, 10}));
    // The priority channel 12 was deleted, so the reference falls back to 255.
    EXPECT_EQ(f.doc.gRadioData.ScanInfo.PriorityCH, 255);
}

TEST(BatchApply, ScanPriorityIsRecheckedAfterApply) {
    BatchFixture f;
    f.doc.gRadioData.ScanInfo.PriorityCH = 9;
    BatchValues v = Range(1, 3);
    f.apply(Items({5}), v);
    EXPECT_EQ(f.doc.gRadioData.ScanInfo.PriorityCH, 255);
    f.doc.gRadioData.ScanInfo.PriorityCH = 2;
    // Channel 2 is created by this same call. The priority check must run after the creation, or
    // it would find no channel 2 and reset the reference to 255.
    f.apply(Items({0}), v);
    EXPECT_EQ(f.doc.gRadioData.ScanInfo.PriorityCH, 2);
}

TEST(BatchApply, DamagedChannelCountNeverReadsPastTheTable) {
    BatchFixture f;
    f.addChannels({1, 2});
    // Clearing walks the whole table, so a count of 300 must be cut to the 128 places before the
    // walk.
    f.doc.gRadioData.CHCount = 300;
    BatchValues v = Range(1, 2);
    v.clearOutside = true;
    f.apply(Items({5}), v);
    EXPECT_LE(f.doc.gRadioData.CHCount, 128);
}

}  // namespace
