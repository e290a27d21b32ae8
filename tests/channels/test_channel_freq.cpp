/*
 * Checks how typed frequency texts in MHz become the stored five-decimal texts. ReadFreMilliHz
 * parses to whole millihertz, FormatFre normalises, CheckFre holds a value inside the band and
 * moves it down onto the raster, and GetTxFre and GetOffsetFromTx convert between an offset and a
 * transmit frequency. Results are compared as text, so the number of decimals counts. Out-of-band
 * input is also judged by the fixture's prompter log, which keeps growing within a test.
 */
#include <gtest/gtest.h>

#include "channel_fixture.h"
#include "channels/channel_freq.h"

using namespace tmk;
using tmk::test::BandDef;
using tmk::test::ChannelFixture;

namespace {

// The reported flag says whether the input must raise the range message when messages are wanted;
// the result must be the same either way.
struct CheckCase {
    BandDef band;
    int bandExtension;
    const char* input;
    const char* result;
    bool reported;
};

// The raster is 0.00025 MHz, taken downwards: 173.99999 is 37.99999 above 136, or 3799999 units of
// 10 Hz; the last multiple of 25 is 3799975, giving 173.99975. The range test sees the value
// before rounding, so 174.000001 is reported although it would round to 174.00000. Text that is no
// number goes to the lower edge and is reported, like a value that is too low.
const CheckCase kCheckCases[] = {
    {test::kBand136, 0, "145.0003", "145.00025", false},
    {test::kBand136, 0, "136", "136.00000", false},
    {test::kBand136, 0, "173.99999", "173.99975", false},
    {test::kBand136, 0, "174", "174.00000", false},
    {test::kBand136, 0, " 150.5 ", "150.50000", false},
    {test::kBand136, 0, "abc", "136.00000", true},
    {test::kBand136, 0, "", "136.00000", true},
    {test::kBand136, 0, "174.5", "174.00000", true},
    {test::kBand136, 0, "174.000001", "174.00000", true},
    {test::kBand136, 0, "100", "136.00000", true},
    {test::kBand136, 0, "-145", "136.00000", true},
    {test::kBand136, 0, "99999999999999999999999", "174.00000", true},
    // The raster counts from the lower edge, after both are taken to 10 Hz
    // (halves to even): 145.000245 is 14500024.5 units, which goes to 24.
    {test::kBand136, 0, "145.000245", "145.00000", false},
    {test::kBand136, 0, "145.000255", "145.00025", false},
    {test::kBand400, 1, "500", "500.00000", false},
    {test::kBand400, 0, "500", "480.00000", true},
    {test::kBand400, 1, "520.1", "520.00000", true},
    {test::kBand400, 1, "520", "520.00000", false},
    {test::kBand476, 1, "476.4251", "476.42500", false},
    {test::kBand476, 1, "477.995", "477.99500", false},
    {test::kBand476, 1, "478", "477.99500", true},
};

}  // namespace

TEST(CheckFre, HoldsInBandAndSnapsToRasterWithAndWithoutMessage) {
    for (const CheckCase& c : kCheckCases) {
        for (bool show : {true, false}) {
            // A fresh fixture for each pass keeps the message count at 0 or 1.
            ChannelFixture f(c.band);
            f.doc.gRadioData.OptFeat.BandExtension = static_cast<int16_t>(c.bandExtension);
            SCOPED_TRACE(std::string(c.band.text) + " '" + c.input + "' show=" + (show ? "1" : "0"));
            EXPECT_EQ(CheckFre(f.ctx, c.input, show), c.result);
            const bool expectMessage = show && c.reported;
            // Stops here on a wrong count, since log[0] below needs an entry.
            ASSERT_EQ(f.messages(), expectMessage ? 1 : 0);
            if (expectMessage) {
                EXPECT_EQ(f.prompter.log[0].text, "Frequency is out of range.");
                EXPECT_EQ(f.prompter.log[0].icon, PromptIcon::Warning);
                EXPECT_EQ(f.prompter.log[0].buttons, PromptButtons::OK);
            }
        }
    }
}

TEST(CheckFre, BandExtensionOnlyWidensTheFourHundredBand) {
    ChannelFixture f(test::kBand136);
    f.doc.gRadioData.OptFeat.BandExtension = 1;
    EXPECT_EQ(CheckFre(f.ctx, "200", false), "174.00000");
    EXPECT_EQ(f.doc.gBandHigh, 174);
}

TEST(CheckFre, MessageFollowsTheLanguage) {
    ChannelFixture f;
    f.ctx.lang = Language::Chinese;
    CheckFre(f.ctx, "1", true);
    ASSERT_EQ(f.messages(), 1);
    EXPECT_EQ(f.prompter.log[0].text, "频率超出范围。");
}

// The unit is a millihertz, so 1 MHz is 1'000'000'000. Digits beyond it round half to even:
// 0.0000000005 MHz is 0.5 and gives 0, while 0.0000000015 is 1.5 and gives 2.
TEST(ReadFreMilliHz, AcceptsPlainDecimalsOnly) {
    struct Case { const char* text; std::optional<int64_t> value; };
    const Case cases[] = {
        {"145", 145'000'000'000}, {"145.5", 145'500'000'000}, {".5", 500'000'000},
        {"5.", 5'000'000'000},    {"+1", 1'000'000'000},      {"-0.75", -750'000'000},
        {"\t 1 ", 1'000'000'000}, {"0.0000000005", 0},        {"0.0000000015", 2},
        {"0.00000000051", 1},     {"", std::nullopt},         {".", std::nullopt},
        {"1.2.3", std::nullopt},  {"1e3", std::nullopt},      {"1,5", std::nullopt},
        {"- 1", std::nullopt},    {"abc", std::nullopt},      {"1 2", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadFreMilliHz(c.text), c.value) << c.text;
}

TEST(FormatFre, FormatsFiveDecimalsAfterTrimNullStr) {
    EXPECT_EQ(FormatFre("145.5"), "145.50000");
    // The explicit length keeps the NUL and the spaces in the string; without it the text would
    // end at the NUL.
    EXPECT_EQ(FormatFre(std::string("0\0    ", 6)), "0.00000");
    EXPECT_EQ(FormatFre("000.75000"), "0.75000");
    EXPECT_EQ(FormatFre("0.000005"), "0.00000");  // half to even
    EXPECT_EQ(FormatFre("0.000015"), "0.00002");
    EXPECT_EQ(FormatFre("abc"), std::nullopt);
}

TEST(GetTxFre, ByDuplexDirection) {
    EXPECT_EQ(GetTxFre("145.00000", "0.60000", 0), "145.00000");
    EXPECT_EQ(GetTxFre("145.00000", "0.60000", 1), "144.40000");
    EXPECT_EQ(GetTxFre("145.00000", "0.60000", 2), "145.60000");
    // Direction 7 is none of the three above and gives back the offset text.
    EXPECT_EQ(GetTxFre("145.00000", "0.60000", 7), "0.60000");
    EXPECT_EQ(GetTxFre("145.00000", "0", 2), "145.00000");
    EXPECT_EQ(GetTxFre("", "0.6", 2), std::nullopt);
}

TEST(GetOffsetFromTx, HoldsTheTxFrequencyInsideTheBand) {
    ChannelFixture f;
    EXPECT_EQ(GetOffsetFromTx(f.ctx, "145.00000", 2, "0.6"), "0.60000");
    EXPECT_EQ(GetOffsetFromTx(f.ctx, "145.00000", 1, "0.6"), "0.60000");
    EXPECT_EQ(f.messages(), 0);
    // TX 174.4 is past the edge: the offset shrinks to reach 174.
    EXPECT_EQ(GetOffsetFromTx(f.ctx, "173.80000", 2, "0.6"), "0.20000");
    EXPECT_EQ(f.messages(), 1);
    // 136.5 minus 1 is 135.5; held at 136, it leaves an offset of 0.5.
    EXPECT_EQ(GetOffsetFromTx(f.ctx, "136.50000", 1, "1"), "0.50000");
    EXPECT_EQ(f.messages(), 2);
    // The TX moves onto the raster.
    EXPECT_EQ(GetOffsetFromTx(f.ctx, "145.00000", 2, "0.0001"), "0.00000");
    // Simplex keeps the offset as given; an offset that is no number is 0.
    EXPECT_EQ(GetOffsetFromTx(f.ctx, "145.00000", 0, "0.6"), "0.60000");
    EXPECT_EQ(GetOffsetFromTx(f.ctx, "145.00000", 2, "x"), "0.00000");
    EXPECT_EQ(GetOffsetFromTx(f.ctx, "", 2, "0.6"), std::nullopt);
    EXPECT_EQ(f.messages(), 2);
}

TEST(ChannelNumberText, VFOIsZero) {
    EXPECT_EQ(ChNoToStr(0), "VFO");
    EXPECT_EQ(ChNoToStr(17), "17");
    EXPECT_EQ(ChStrToNo("VFO"), 0);
    EXPECT_EQ(ChStrToNo("80"), 80);
}
