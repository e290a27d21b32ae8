/*
 * Sends single grid edits through SetChData and checks the stored channel, the messages and the
 * window refreshes. An edit carries the new value together with the RX, duplex and TX texts the
 * window was showing, and the function works from these as well as from the stored record. The RX
 * edit also adds and deletes channels, while the last test checks the separate rule for when a
 * list commits.
 */
#include <gtest/gtest.h>

#include "channel_fixture.h"
#include "channels/channel_edit.h"
#include "data/fixed_text.h"

using namespace tmk;
using tmk::test::ChannelFixture;

namespace {

// A grid edit of one channel row as the windows pass it.
struct Edit {
    // Row 1 is the VFO and channel n stands in row n + 1, so row 2 is channel 1 and row 11 is
    // channel 10.
    int row;
    int code;
    std::string value;
    std::string rxText = "145.00000";
    int16_t duplex = 0;
    std::string txText = "145.00000";
    // Chooses how the TX side is read: when false, the offset edit and txText hold a TX frequency;
    // when true, they hold an offset and duplex gives its direction.
    bool offsetMode = false;
    bool refreshEditor = false;
};

// Takes the edit by reference because SetChData writes corrected texts back into it, and tests
// read them afterwards.
void Apply(ChannelFixture& f, Edit& e) {
    SetChData(f.ctx, e.row, e.code, e.value, e.rxText, e.duplex, e.txText, e.offsetMode,
              e.refreshEditor);
}

struct FreCase {
    const char* name;
    Edit edit;
    const char* storedRx;
    int16_t storedDuplex;
    const char* storedOffset;
    int messages;
};

}  // namespace

TEST(SetChData, TxAndOffsetConversion) {
    // Without offset mode the TX is fixed and the offset follows: TX 145.6 with a new RX of 146
    // gives duplex 1 and 0.4. With it the offset is kept and shortened at the band edge, with one
    // message: RX 173.8 leaves 174 - 173.8 = 0.2. The edge case with a stored RX of 145 shows that
    // an offset edit measures from the RX text passed in.
    const FreCase cases[] = {
        {"TX above", {2, kEditOffset, "145.6"}, "145.00000", 2, "0.60000", 0},
        {"TX below", {2, kEditOffset, "144.4"}, "145.00000", 1, "0.60000", 0},
        {"TX equal", {2, kEditOffset, "145"}, "145.00000", 0, "0.00000", 0},
        {"TX empty", {2, kEditOffset, ""}, "145.00000", 0, "0.00000", 0},
        {"TX out of band", {2, kEditOffset, "180"}, "145.00000", 2, "29.00000", 1},
        {"RX keeps TX", {2, kEditRxFre, "146", "145.00000", 2, "145.60000"}, "146.00000", 1,
         "0.40000", 0},
        {"RX with TX 0 becomes simplex", {2, kEditRxFre, "146", "145.00000", 0, "0"},
         "146.00000", 0, "0.00000", 0},
        {"offset edit held at the edge",
         {2, kEditOffset, "0.6", "173.80000", 2, "0.5", true}, "145.00000", 2, "0.20000", 1},
        {"offset mode RX keeps direction and offset",
         {2, kEditRxFre, "150", "145.00000", 2, "0.60000", true}, "150.00000", 2, "0.60000", 0},
        {"offset mode RX near the edge shrinks the offset",
         {2, kEditRxFre, "173.8", "145.00000", 2, "0.60000", true}, "173.80000", 2, "0.20000", 1},
        {"offset mode duplex", {2, kEditDuplex, "1", "145.00000", 0, "0.6", true}, "145.00000", 1,
         "0.60000", 0},
        {"offset mode offset that is no number",
         {2, kEditOffset, "x", "145.00000", 2, "0.6", true}, "145.00000", 2, "0.00000", 0},
    };
    // Copied, not referenced, since applying the edit may change its texts.
    for (FreCase c : cases) {
        SCOPED_TRACE(c.name);
        ChannelFixture f;
        f.addChannels({1});
        Apply(f, c.edit);
        EXPECT_EQ(TrimNullStr(f.ch(1).RxFre), c.storedRx);
        EXPECT_EQ(f.ch(1).Duplex, c.storedDuplex);
        EXPECT_EQ(TrimNullStr(f.ch(1).Offset), c.storedOffset);
        EXPECT_EQ(f.messages(), c.messages);
        EXPECT_EQ(f.views.calls, (std::vector<std::string>{"grid 2"}));
    }
}

TEST(SetChData, RxEntryIsCheckedAndPassedBack) {
    ChannelFixture f;
    f.addChannels({1});
    Edit e{2, kEditRxFre, "145.0003", "145.00000", 0, "0"};
    Apply(f, e);
    // The entry is moved down to the 250 Hz raster, and the caller gets the stored form back to
    // show.
    EXPECT_EQ(e.value, "145.00025");
    EXPECT_EQ(e.txText, "145.0003");  // the TX becomes the RX as entered
    EXPECT_EQ(TrimNullStr(f.ch(1).RxFre), "145.00025");
    EXPECT_EQ(TrimNullStr(f.ch(1).Offset), "0.00000");
}

TEST(SetChData, DuplexEditInTxModeDoesNothingAtAll) {
    ChannelFixture f;
    f.addChannels({1});
    const CHInfoRec before = f.ch(1);
    Edit e{2, kEditDuplex, "2"};
    // Asks for the editor too, so the empty call list proves that the function returns before
    // either refresh.
    e.refreshEditor = true;
    Apply(f, e);
    EXPECT_EQ(f.ch(1), before);
    EXPECT_TRUE(f.views.calls.empty());
}

TEST(SetChData, ToneCoupling) {
    struct Step { int code; const char* value; int16_t dec, enc, busy; };
    struct Case { const char* name; int16_t dec, enc, busy; std::vector<Step> steps; };
    const Case cases[] = {
        {"decode sets a missing encode", 0, 0, 0, {{kEditDecCode, "1", 1, 1, 0}}},
        {"decode back to 0 keeps encode, drops repeater lock", 0, 0, 2,
         {{kEditDecCode, "1", 1, 1, 2}, {kEditDecCode, "0", 0, 1, 1}}},
        {"encode sets a missing decode", 0, 0, 0, {{kEditEncCode, "5", 5, 5, 0}}},
        {"encode 0 on a channel without tones drops repeater lock", 0, 0, 2,
         {{kEditEncCode, "0", 0, 0, 1}}},
        {"decode leaves an encode that is set", 0, 7, 0, {{kEditDecCode, "3", 3, 7, 0}}},
        {"decode change keeps encode", 4, 4, 0, {{kEditDecCode, "9", 9, 4, 0}}},
        {"encode leaves a decode that is set", 7, 0, 2, {{kEditEncCode, "3", 7, 3, 2}}},
        {"tone indexes are stored as passed", 0, 0, 0, {{kEditDecCode, "300", 300, 300, 0}}},
    };
    // A tone set on one side fills the other only while that is 0. Going from decode 1 to 0
    // therefore leaves encode at 1. A decode of 0 also turns busy lock 2 into 1, because that lock
    // needs a received tone. Steps within a case run on the same channel and build on each other.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChannelFixture f;
        f.addChannels({1});
        f.ch(1).DecCode = c.dec;
        f.ch(1).EncCode = c.enc;
        f.ch(1).BusyLock = c.busy;
        for (const Step& s : c.steps) {
            Edit e{2, s.code, s.value};
            Apply(f, e);
            EXPECT_EQ(f.ch(1).DecCode, s.dec);
            EXPECT_EQ(f.ch(1).EncCode, s.enc);
            EXPECT_EQ(f.ch(1).BusyLock, s.busy);
        }
    }
}

TEST(SetChData, PlainFieldsByCode) {
    struct Case { int code; int16_t CHInfoRec::*field; };
    const Case cases[] = {
        {kEditTxPower, &CHInfoRec::TxPower},     {kEditScanAdd, &CHInfoRec::ScanAdd},
        {kEditOptSignal, &CHInfoRec::OptSignal}, {kEditPTTID, &CHInfoRec::PTTID},
        {kEditSpacing, &CHInfoRec::Spacing},     {kEditSigRelation, &CHInfoRec::SigRelation},
        {kEditBusyLock, &CHInfoRec::BusyLock},   {kEditAutodialMem, &CHInfoRec::AutodialMem},
        {kEditReverse, &CHInfoRec::Reverse},     {kEditTalkAround, &CHInfoRec::TalkAround},
        {kEditTxInhibit, &CHInfoRec::TxInhibit}, {kEditWhisper, &CHInfoRec::Whisper},
        {kEditScramble, &CHInfoRec::Scramble},   {kEditCompander, &CHInfoRec::Compander},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ChannelFixture f;
        f.addChannels({1});
        // Comparing a whole record with one changed field also shows that no other field was
        // touched.
        CHInfoRec expected = f.ch(1);
        expected.*(c.field) = 3;
        Edit e{2, c.code, "3"};
        Apply(f, e);
        EXPECT_EQ(f.ch(1), expected);
        // A value that is not a number, and an unknown code, change nothing.
        Edit bad{2, c.code, "abc"};
        Apply(f, bad);
        Edit unknown{2, 99, "1"};
        Apply(f, unknown);
        EXPECT_EQ(f.ch(1), expected);
    }
}

TEST(SetChData, IdCodeAndNameAreCutOrPadded) {
    ChannelFixture f;
    f.addChannels({1});
    Edit id{2, kEditIDCode, "123456789012"};
    Apply(f, id);
    EXPECT_EQ(f.ch(1).IDCode.raw(), "1234567890");
    Edit shortId{2, kEditIDCode, "12"};
    Apply(f, shortId);
    EXPECT_EQ(f.ch(1).IDCode.raw(), "12        ");
    Edit name{2, kEditCHName, "ABC"};
    Apply(f, name);
    EXPECT_EQ(f.ch(1).CHName.raw(), "ABC   ");
    Edit longName{2, kEditCHName, "ABCDEFGH"};
    Apply(f, longName);
    EXPECT_EQ(f.ch(1).CHName.raw(), "ABCDEF");
}

TEST(SetChData, VFORow) {
    ChannelFixture f;
    AddCh(f.ctx, 0, "150");
    f.addChannels({1});
    // The VFO takes no part in scanning, so the edit is dropped without an error.
    Edit scan{1, kEditScanAdd, "1"};
    Apply(f, scan);
    EXPECT_EQ(f.doc.gRadioData.VFO.ScanAdd, 0);
    // An empty RX deletes a channel but must leave the VFO in use with its old frequency.
    Edit emptyRx{1, kEditRxFre, ""};
    Apply(f, emptyRx);
    EXPECT_EQ(f.doc.gRadioData.VFO.InUse, 1);
    EXPECT_EQ(TrimNullStr(f.doc.gRadioData.VFO.RxFre), "150.00000");
    // The TX text stays at 150 while the RX moves to 151, so the TX now lies below it and duplex
    // becomes 1.
    Edit rx{1, kEditRxFre, "151", "150.00000", 0, "150.00000"};
    Apply(f, rx);
    EXPECT_EQ(TrimNullStr(f.doc.gRadioData.VFO.RxFre), "151.00000");
    EXPECT_EQ(f.doc.gRadioData.VFO.Duplex, 1);

    // An RX entered while the VFO is cleared builds a new one.
    f.doc.gRadioData.VFO = CHInfoRec{};
    Edit rebuild{1, kEditRxFre, "152", "", 0, "0"};
    Apply(f, rebuild);
    EXPECT_EQ(f.doc.gRadioData.VFO.InUse, 1);
    EXPECT_EQ(f.doc.gRadioData.VFO.No, 0);
    EXPECT_EQ(f.doc.gRadioData.VFO.ScanAdd, 0);
    EXPECT_EQ(TrimNullStr(f.doc.gRadioData.VFO.RxFre), "152.00000");
    // The VFO is kept outside the channel table, so rebuilding it must not raise the count.
    EXPECT_EQ(f.doc.gRadioData.CHCount, 1);
}

TEST(SetChData, AddAndDeleteThroughTheRx) {
    ChannelFixture f;
    f.addChannels({1});
    // No channel has the number 0, so adding a channel must also repair this reference to 255.
    f.doc.gRadioData.ScanInfo.PriorityCH = 0;
    Edit emptyOnly{2, kEditRxFre, ""};
    Apply(f, emptyOnly);
    EXPECT_EQ(f.doc.gRadioData.CHCount, 1);  // the last channel stays

    // Row 11 has no channel, so a filled RX creates number 10. The entry of 200 is held at the
    // band edge of 174.
    Edit add{11, kEditRxFre, "200", "", 0, "0"};
    add.refreshEditor = true;
    Apply(f, add);
    ASSERT_EQ(f.doc.gRadioData.CHCount, 2);
    EXPECT_EQ(f.ch(2).No, 10);
    EXPECT_EQ(TrimNullStr(f.ch(2).RxFre), "174.00000");
    // A new channel holds the short text 0, not the five-decimal form that an edit of the offset
    // stores.
    EXPECT_EQ(TrimNullStr(f.ch(2).Offset), "0");
    EXPECT_EQ(f.ch(2).Duplex, 0);
    EXPECT_EQ(f.doc.gRadioData.ScanInfo.PriorityCH, 255);
    // The first refresh belongs to the refused deletion above; the other two come from the add,
    // grid before editor.
    EXPECT_EQ(f.views.calls, (std::vector<std::string>{"grid 2", "grid 11", "editor true"}));

    f.doc.gRadioData.ScanInfo.PriorityCH = 1;
    // Two channels exist now, so the deletion is allowed. Channel 10 moves up to position 1, and
    // the priority reference to the deleted channel 1 becomes 255.
    Edit del{2, kEditRxFre, ""};
    Apply(f, del);
    ASSERT_EQ(f.doc.gRadioData.CHCount, 1);
    EXPECT_EQ(f.ch(1).No, 10);
    EXPECT_EQ(f.doc.gRadioData.ScanInfo.PriorityCH, 255);
}

TEST(SetChData, EditOfARowWithoutChannelChangesNothingButReshows) {
    const Edit edits[] = {
        {6, kEditTxPower, "0"},
        {6, kEditOffset, "145.6", ""},
        {6, kEditDuplex, "2", "", 0, "0.6", true},
        {6, kEditOffset, "0.6", "", 2, "0", true},
        {6, kEditRxFre, ""},
    };
    for (Edit e : edits) {
        ChannelFixture f;
        f.addChannels({1});
        const RadioDataRec before = f.doc.gRadioData;
        Apply(f, e);
        EXPECT_EQ(f.doc.gRadioData, before) << e.code;
        // The grid is still shown again, so that the typed text gives way to the stored state.
        EXPECT_EQ(f.views.calls, (std::vector<std::string>{"grid 6"}));
        EXPECT_EQ(f.messages(), 0);
    }
}

TEST(SetChData, Band476KeepsThePlanFixed) {
    ChannelFixture f(test::kBand476);
    f.addChannels({3, 10}, "476.425");
    const RadioDataRec before = f.doc.gRadioData;
    // Existing channels keep their RX and cannot be deleted, and channel 10 also refuses offset,
    // spacing and duplex.
    const Edit refused[] = {
        {4, kEditRxFre, "476.5", "476.42500", 0, "0.75", true},
        {11, kEditOffset, "0.5", "476.42500", 2, "0.75", true},
        {11, kEditSpacing, "0"},
        {11, kEditDuplex, "2", "476.42500", 0, "0.75", true},
        {4, kEditRxFre, ""},
    };
    // The table is not reset between edits, which works because each must leave it equal to the
    // same starting copy.
    for (Edit e : refused) {
        Apply(f, e);
        EXPECT_EQ(f.doc.gRadioData, before) << e.code;
    }
    // Channel 3 accepts the duplex edit that channel 10 has just refused with the same values, so
    // the rule depends on the channel.
    Edit dup{4, kEditDuplex, "2", "476.42500", 0, "0.75", true};
    Apply(f, dup);
    EXPECT_EQ(f.ch(1).Duplex, 2);
    EXPECT_EQ(TrimNullStr(f.ch(1).Offset), "0.75000");
    // The plan does not bar adding: number 61 had no channel and is created from this RX.
    Edit add{62, kEditRxFre, "477.3375", "", 0, "0"};
    Apply(f, add);
    ASSERT_EQ(f.doc.gRadioData.CHCount, 3);
    EXPECT_EQ(f.ch(3).No, 61);
}

// A list commits nothing while it shows no item, or the blank item of a
// number without a channel.
TEST(ConcludingAnEdit, AListShowingNoValueCommitsNothing) {
    // Both an item position and a text that is not blank are needed: position 0 alone is not
    // enough when its text is a space.
    EXPECT_TRUE(ListEditCommits(0, "12.5K(Narrow)"));
    EXPECT_FALSE(ListEditCommits(-1, ""));
    EXPECT_FALSE(ListEditCommits(0, " "));
}
