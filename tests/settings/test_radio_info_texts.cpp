// What the radio information view shows of the information record.
#include <gtest/gtest.h>

#include <string_view>

#include "settings/radio_info_texts.h"

namespace tmk {
namespace {

// Indexes 0 to 4 pick their own band; 5 and above and the negative ones, down to both ends of
// int16_t, must fall back to the first band instead of reading outside the list.
TEST(RadioInfoTexts, BandItemByIndexAndFirstBandOutside) {
    const struct {
        int16_t index;
        const char* band;
    } cases[] = {
        {0, "136 - 174 MHz"}, {1, "245 - 246 MHz"}, {2, "400 - 480 MHz"},    {3, "144 - 146 MHz"},
        {4, "476 - 477.995 MHz"}, {5, "136 - 174 MHz"}, {7, "136 - 174 MHz"}, {-1, "136 - 174 MHz"},
        {32767, "136 - 174 MHz"}, {-32768, "136 - 174 MHz"},
    };
    for (const auto& c : cases) {
        RadioInfoRec info;
        info.BandIndex = c.index;
        EXPECT_EQ(GetRadioInfoTexts(info).band, c.band) << c.index;
    }
}

TEST(RadioInfoTexts, ModelNameFromTheCode) {
    // Only the code RN572 is translated here; other codes are shown as they are, and the match is
    // case-sensitive. Padding is removed before the comparison, so "RN572" followed by spaces
    // still matches. The explicit length 5 keeps the two NULs in the view, which a plain literal
    // would end at.
    const struct {
        std::string_view code;
        const char* model;
    } cases[] = {
        {"RN572", "TMK27P"},
        {"AB123", "AB123"},
        {"", ""},
        {"RN572   ", "TMK27P"},
        {std::string_view("RN5\0\0", 5), "RN5"},
        {"rn572", "rn572"},
    };
    for (const auto& c : cases) {
        RadioInfoRec info;
        info.ModelCode = std::string(c.code);
        EXPECT_EQ(GetRadioInfoTexts(info).model, c.model) << c.code;
    }
}

// Each box with the field it shows: trailing spaces go, then the cut at the
// first NUL; spaces in front of the NUL stay.
TEST(RadioInfoTexts, EveryFieldTrimmedIntoItsBox) {
    using Field = void (*)(RadioInfoRec&, std::string_view);
    // Pairs a box index in Text1 with a setter for the field expected there. The lambdas capture
    // nothing, so they convert to the plain function pointer type. Box 5 is left out because it
    // shows the version, which follows another rule and has its own test below.
    const struct {
        int box;
        Field set;
    } fields[] = {
        {0, [](RadioInfoRec& r, std::string_view v) { r.AreaCode = std::string(v); }},
        {1, [](RadioInfoRec& r, std::string_view v) { r.SerialNo.assign(v); }},
        {2, [](RadioInfoRec& r, std::string_view v) { r.ProductDate.assign(v); }},
        {3, [](RadioInfoRec& r, std::string_view v) { r.MaintainDate.assign(v); }},
        {4, [](RadioInfoRec& r, std::string_view v) { r.MaintainNote.assign(v); }},
        {6, [](RadioInfoRec& r, std::string_view v) { r.MakeCode.assign(v); }},
        {7, [](RadioInfoRec& r, std::string_view v) { r.UserCode.assign(v); }},
        {8, [](RadioInfoRec& r, std::string_view v) { r.DealerCode.assign(v); }},
        {9, [](RadioInfoRec& r, std::string_view v) { r.StockDate.assign(v); }},
        {10, [](RadioInfoRec& r, std::string_view v) { r.SellDate.assign(v); }},
        {11, [](RadioInfoRec& r, std::string_view v) { r.Seller.assign(v); }},
    };
    // The third value fixes the order of the two steps: it ends in y, so trimming first removes
    // nothing and the cut at the NUL leaves "a" with two spaces. Cutting first and trimming
    // afterwards would give just "a".
    const struct {
        std::string_view stored;
        const char* shown;
    } values[] = {
        {"Wang", "Wang"},
        {"Wa  ", "Wa"},
        {std::string_view("a  \0xy", 6), "a  "},
        {std::string_view("\0abc", 4), ""},
        {"", ""},
        {"    ", ""},
    };
    for (const auto& f : fields) {
        for (const auto& v : values) {
            // A fresh record for each value keeps the other fields at their defaults, so a text in
            // another box can only come from the field just set.
            RadioInfoRec info;
            f.set(info, v.stored);
            const RadioInfoTexts t = GetRadioInfoTexts(info);
            EXPECT_EQ(t.Text1[f.box], v.shown) << "box " << f.box << " value " << v.stored;
            // Catches a field that shows up in a second box as well. Box 5 is not compared, since
            // an untrimmed version need not be empty in a default record.
            for (int other = 0; other < 12; ++other) {
                if (other != f.box && other != 5) {
                    EXPECT_EQ(t.Text1[other], "") << "box " << other;
                }
            }
        }
    }
}

TEST(RadioInfoTexts, FullFieldsAndTheVersionAsRead) {
    RadioInfoRec info;
    info.SerialNo = "1234567890123456";
    info.Seller = "Wang";  // padded with twelve spaces
    // Long values must come through uncut: all 96 characters of the note and all 16 of the serial
    // number are expected back.
    info.MaintainNote = std::string(96, 'n');
    info.Version = "V300  ";
    const RadioInfoTexts t = GetRadioInfoTexts(info);
    EXPECT_EQ(t.Text1[1], "1234567890123456");
    EXPECT_EQ(t.Text1[11], "Wang");
    EXPECT_EQ(t.Text1[4], std::string(96, 'n'));
    EXPECT_EQ(t.Text1[5], "V300  ");  // trailing spaces kept

    // The length 4 makes the string hold V, 1, NUL and a space. All four must come back, so the
    // version is neither trimmed nor cut at the NUL.
    info.Version = std::string("V1\0 ", 4);
    EXPECT_EQ(GetRadioInfoTexts(info).Text1[5], std::string("V1\0 ", 4));
}

}  // namespace
}  // namespace tmk
