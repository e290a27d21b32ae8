/*
 * Checks the conversions between numbers and their texts: strict parsing, fixed-decimal
 * formatting, and frequencies held as integers in Hz or in units of 10 Hz. Each test runs tables
 * or single calls against expected results. Nothing is shared between tests except the numeric
 * locale, which belongs to the whole process and is changed and put back by one of them. Where
 * digits are dropped, an exact half must go to the even neighbour.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "platform/number_text.h"

using namespace tmk;

TEST(NumberText, ParsesDecimalTextsOnly) {
    struct Case { const char* text; std::optional<double> value; };
    const Case cases[] = {
        {"146.5", 146.5}, {" 12 ", 12.0}, {".25", 0.25}, {"-3", -3.0}, {"+7.", 7.0},
        {"477.995", 477.995}, {"", std::nullopt}, {"abc", std::nullopt}, {"1,5", std::nullopt},
        {"1e3", std::nullopt}, {"-", std::nullopt}, {".", std::nullopt}, {"inf", std::nullopt},
        {"1.2.3", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseNumber(c.text), c.value) << c.text;
}

TEST(NumberText, IgnoresTheUserLocaleSeparator) {
    const char* saved = std::setlocale(LC_NUMERIC, nullptr);
    // The returned text can be overwritten by the next setlocale call, so it is copied before the
    // locale changes.
    const std::string keep = saved ? saved : "C";
    // A failed setlocale leaves the locale as it was, so skipping here needs no restore. The
    // checks below are EXPECTs, which let a failing run still reach the restore.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no de_DE locale";
    EXPECT_EQ(ParseNumber("1.5"), 1.5);
    EXPECT_EQ(FormatDecimal(1.5, 2), "1.50");
    std::setlocale(LC_NUMERIC, keep.c_str());
}

TEST(NumberText, LeadingNumberReadsThePrefix) {
    EXPECT_EQ(LeadingNumber("136"), 136);
    EXPECT_EQ(LeadingNumber("477.995"), 477.995);
    EXPECT_EQ(LeadingNumber(" 480 MHz"), 480);
    EXPECT_EQ(LeadingNumber("MHz"), 0);
    EXPECT_EQ(LeadingNumber(""), 0);
}

TEST(NumberText, FormatsWithHalvesToEven) {
    struct Case { double value; int decimals; const char* text; };
    // 0.125 and 0.375 are exact in binary, so both are true halves at two decimals: 0.12 keeps its
    // even 2, 0.37 would be odd and becomes 0.38.
    const Case cases[] = {
        {440, 5, "440.00000"}, {0.5, 0, "0"}, {1.5, 0, "2"}, {2.5, 0, "2"},
        {0.125, 2, "0.12"}, {0.375, 2, "0.38"}, {88.8, 2, "88.80"}, {0.05, 5, "0.05000"},
        {476.9975, 5, "476.99750"}, {-1.5, 2, "-1.50"}, {0, 2, "0.00"}, {108, 2, "108.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDecimal(c.value, c.decimals), c.text) << c.value;
    EXPECT_EQ(Format0_00000(155), "155.00000");
    EXPECT_EQ(Format0_00(87.5), "87.50");
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
}

TEST(NumberText, FrequencyTextsInIntegerUnits) {
    EXPECT_EQ(MHzTextToHz("146.5"), 146500000);
    EXPECT_EQ(MHzTextToHz("477.995"), 477995000);
    EXPECT_EQ(MHzTextTo10Hz("146.123455"), 14612346);   // half, odd: up
    EXPECT_EQ(MHzTextTo10Hz("146.123445"), 14612344);   // half, even: stays
    EXPECT_EQ(MHzTextTo10Hz("146.1234451"), 14612345);  // above a half
    EXPECT_EQ(MHzTextTo10Hz("x"), std::nullopt);
    EXPECT_EQ(HzToMHzText(440000000), "440.00000");
    EXPECT_EQ(HzToMHzText(146123455), "146.12346");
    EXPECT_EQ(HzToMHzText(146123445), "146.12344");
    EXPECT_EQ(TenHzToMHzText(75000), "0.75000");
    EXPECT_EQ(TenHzToMHzText(5), "0.00005");
    EXPECT_EQ(FormatScaled(-150, 2), "-1.50");
    // -1.5 lies between -2 and -1 and goes to the even -2; plain integer division would give -1.
    EXPECT_EQ(HzTo10Hz(-15), -2);
}
