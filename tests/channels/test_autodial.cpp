/*
 * Sets up radio records by hand, runs the autodial checks on them and compares the repaired fields
 * and the window refreshes. Functions that take f.ctx work on the fixture's own document, so the
 * test sees their changes through its reference to the data. Memories are filled by one-based
 * number, channels by zero-based table position.
 */
#include <gtest/gtest.h>

#include "channel_fixture.h"
#include "channels/autodial.h"

using namespace tmk;
using tmk::test::ChannelFixture;

namespace {

void SetMemory(RadioDataRec& data, int number, const char* digits) {
    data.DTMF.AutodialMemory[number - 1].Code = digits;
}

}  // namespace

TEST(Autodial, CheckAutodialNoNeedsAMemoryWithDigits) {
    RadioDataRec data;
    for (int n = 1; n <= 16; ++n) SetMemory(data, n, "");
    SetMemory(data, 4, "123");
    SetMemory(data, 16, "9");
    data.DTMF.AutodialMemory[6].Code.assignWithNul("");  // NUL then spaces: empty
    struct Case { int number; int16_t result; };
    // The fallback is 1 even though memory 1 is empty here, so a result of 1 does not promise a
    // memory with digits. Numbers outside 1 to 16 and empty memories take the same path.
    const Case cases[] = {{4, 4}, {16, 16}, {0, 1}, {17, 1}, {-3, 1}, {5, 1}, {7, 1}};
    for (const Case& c : cases) EXPECT_EQ(CheckAutodialNo(data, c.number), c.result) << c.number;
    EXPECT_EQ(FillAutodialCombo(data), (std::vector<std::string>{"4", "16"}));
}

TEST(Autodial, RecheckReplacesLostReferencesAndRefreshesTheWindows) {
    ChannelFixture f;
    f.addChannels({1, 2, 3});
    RadioDataRec& data = f.doc.gRadioData;
    SetMemory(data, 2, "55");
    data.CH[0].AutodialMem = 2;
    data.CH[1].AutodialMem = 3;    // memory 3 holds nothing
    data.CH[2].AutodialMem = 40;
    data.CH[3].AutodialMem = 9;    // past the table: not touched
    data.VFO.AutodialMem = 9;      // the VFO keeps its own
    data.OptFeat.AutodialMem = 5;
    RecheckAutodialRefs(f.ctx);
    EXPECT_EQ(data.CH[0].AutodialMem, 2);
    EXPECT_EQ(data.CH[1].AutodialMem, 1);
    EXPECT_EQ(data.CH[2].AutodialMem, 1);
    EXPECT_EQ(data.CH[3].AutodialMem, 9);
    EXPECT_EQ(data.VFO.AutodialMem, 9);
    EXPECT_EQ(data.OptFeat.AutodialMem, 1);
    // Three references were replaced, yet each window is refreshed once, after the whole pass.
    EXPECT_EQ(f.views.calls, (std::vector<std::string>{"editor false", "dtmfid"}));
}

TEST(Autodial, ResetIdCodeLenFollowsTheDecodeType) {
    ChannelFixture f;
    f.addChannels({1, 2});
    RadioDataRec& data = f.doc.gRadioData;
    data.CH[0].IDCode = "1234567";
    data.CH[1].IDCode = "12";
    data.CH[1].IDCodeLen = 3;
    data.VFO.IDCodeLen = 10;
    data.DTMF.DecodeType = 1;
    ResetIdCodeLen(f.ctx);
    EXPECT_EQ(data.CH[0].IDCodeLen, 3);
    // A changed length discards the old code: it becomes 000, padded with spaces to the ten
    // characters the field holds.
    EXPECT_EQ(data.CH[0].IDCode.raw(), "000       ");
    EXPECT_EQ(data.CH[1].IDCode.raw(), "12        ");  // already that length: kept
    EXPECT_EQ(data.VFO.IDCodeLen, 10);
    EXPECT_EQ(f.views.calls, (std::vector<std::string>{"editor false"}));

    // A second pass with the same decode type must find nothing left to change, or repeated calls
    // would wipe codes entered since.
    const RadioDataRec once = data;
    ResetIdCodeLen(f.ctx);
    EXPECT_EQ(data, once);

    data.DTMF.DecodeType = 0;
    ResetIdCodeLen(f.ctx);
    EXPECT_EQ(data.CH[0].IDCodeLen, 10);
    EXPECT_EQ(data.CH[1].IDCodeLen, 10);
    EXPECT_EQ(data.CH[1].IDCode.raw(), "000       ");
}

TEST(Autodial, WorksWithoutOpenWindowsAndDamagedCount) {
    ChannelFixture f;
    f.ctx.views = nullptr;
    // The count exceeds the 128 places of the table. Both passes must stop at the last place,
    // index 127, and still reach it.
    f.doc.gRadioData.CHCount = 1000;
    f.doc.gRadioData.DTMF.DecodeType = 1;
    RecheckAutodialRefs(f.ctx);
    ResetIdCodeLen(f.ctx);
    EXPECT_EQ(f.doc.gRadioData.CH[127].IDCodeLen, 3);
    EXPECT_EQ(f.doc.gRadioData.CH[127].AutodialMem, 1);
}
