// The rules of the settings editors without windows: value lists, the item
// that shows a stored value, the store rules, the message lines and the FM
// frequency rule.
#include <gtest/gtest.h>

#include "settings/dtmf_values.h"
#include "settings/emb_msg.h"
#include "settings/fm_radio.h"
#include "settings/key_assign.h"
#include "settings/opt_feat_captions.h"
#include "settings/opt_feat_values.h"

namespace tmk {
namespace {

// Appends the numbers in the order given, using CHCount as the next free slot, so it ends as the
// number of entries. The order matters to the callers: {5, 2, 9} makes an unsorted table, and a
// list that reads "2", "5", "9" must have been sorted when it was built.
RadioDataRec WithChannels(std::initializer_list<int> numbers) {
    RadioDataRec data;
    for (int n : numbers) {
        data.CH[static_cast<std::size_t>(data.CHCount)].No = static_cast<int16_t>(n);
        data.CH[static_cast<std::size_t>(data.CHCount)].InUse = 1;
        ++data.CHCount;
    }
    return data;
}

TEST(OptFeatValues, ListsReadAsTheWindowFillsThem) {
    const RadioDataRec data = WithChannels({5, 2, 9});
    const ListItems tot = OptFeatListItems(9, Language::Chinese, data);
    // An ASSERT, because the lines below index up to 12 and would read past the end of a shorter
    // list.
    ASSERT_EQ(tot.size(), 13u);
    EXPECT_EQ(tot[0], "关");
    EXPECT_EQ(tot[1], "15");
    // Past "Off" the items rise in steps of 15, so the index times 15 is the text: 12 * 15 = 180.
    EXPECT_EQ(tot[12], "180");
    EXPECT_EQ(OptFeatListItems(3, Language::English, data), (ListItems{"2", "5", "9"}));
    EXPECT_EQ(OptFeatListItems(18, Language::English, data), (ListItems{"2", "5", "9"}));
    // Item i reads (i + 1) * 0.5, from index 0 for "0.5" to index 9 for "5.0". The field counts
    // from 1, which is why the cases further down pair index 9 with a stored 10.
    EXPECT_EQ(OptFeatListItems(kOptCombo3 + 1, Language::English, data),
              (ListItems{"0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0"}));
    EXPECT_EQ(OptFeatListItems(6, Language::English, data), (ListItems{"Off", "Auto"}));
    EXPECT_EQ(OptFeatListItems(8, Language::English, data),
              (ListItems{"Off", "Vibration", "Chord1", "Chord2", "Vibration + Chord1", "Vibration + Chord2"}));
    EXPECT_EQ(OptFeatListItems(10, Language::English, data).size(), 16u);
    EXPECT_EQ(OptFeatListItems(11, Language::English, data).size(), 61u);
    EXPECT_EQ(OptFeatListItems(12, Language::English, data).size(), 31u);
    EXPECT_EQ(OptFeatListItems(kOptCombo3, Language::English, data).size(), 10u);
    EXPECT_EQ(OptFeatListItems(17, Language::English, data), (ListItems{"1750Hz", "2100Hz", "1000Hz", "1450Hz"}));
    // The second argument decides whether vibration is offered: 0 leaves "Off" alone, 1 adds it.
    EXPECT_EQ(CallResponseOffered(Language::English, 0), (ListItems{"Off"}));
    EXPECT_EQ(CallResponseOffered(Language::Chinese, 1), (ListItems{"关", "振动"}));
}

TEST(OptFeatValues, AutodialListHoldsTheMemoriesWithDigits) {
    RadioDataRec data;
    data.DTMF.AutodialMemory[2].Code = "123";
    data.DTMF.AutodialMemory[15].Code = "9";
    // The text is the memory's number, one more than its array index: slots 2 and 15 read "3" and
    // "16". Memories without digits are left out, so an item's position says nothing about its
    // memory.
    EXPECT_EQ(OptFeatListItems(19, Language::English, data), (ListItems{"3", "16"}));
}

TEST(OptFeatValues, CaptionsKeepTheirOwnSpelling) {
    // The captions are compared letter by letter, so a changed spelling in the table fails here.
    EXPECT_STREQ(gCapOptLabel1[10].english, "TOT Warnig Time[s]");
    EXPECT_STREQ(gCapOptCheck1[5].english, "Freqency Band Extension");
    EXPECT_STREQ(gCapOff.chinese, "关");
}

TEST(OptFeatValues, ShowIndexFallsBackToTheFirstItem) {
    const RadioDataRec data = WithChannels({5, 2, 9});
    // The member pointer lets one loop cover fields with different rules. A backlight value is the
    // index itself, a VOX delay is the index plus one (10 shows item 9), and a channel field holds
    // the channel number less one, looked up in the list. A value that matches no item, such as a
    // VOX delay of 30 or 0, shows item 0.
    struct Case {
        int id;
        int16_t OptFeatRec::*field;
        int16_t value;
        int index;
    } cases[] = {
        {kOptCombo3 + 1, &OptFeatRec::VOXDelay, 30, 0},
        {kOptCombo3 + 1, &OptFeatRec::VOXDelay, 10, 9},
        {kOptCombo3 + 1, &OptFeatRec::VOXDelay, 0, 0},
        {6, &OptFeatRec::Backlight, 2, 0},
        {6, &OptFeatRec::Backlight, 1, 1},
        {0, &OptFeatRec::SquelchLevel, -1, 0},
        {9, &OptFeatRec::TOT, 12, 12},
        {3, &OptFeatRec::PriorityCH, 3, 0},   // channel 4 is not in the table
        {3, &OptFeatRec::PriorityCH, 8, 2},   // channel 9
        {18, &OptFeatRec::WorkCH, 4, 1},      // channel 5
    };
    for (const Case& c : cases) {
        OptFeatRec rec;
        rec.*(c.field) = c.value;
        EXPECT_EQ(OptFeatShowIndex(c.id, rec, OptFeatListItems(c.id, Language::English, data)), c.index)
            << "id " << c.id << " value " << c.value;
    }
    // An empty list has no first item to fall back to, so the result is -1, which callers must not
    // use as an index.
    EXPECT_EQ(OptFeatShowIndex(3, OptFeatRec{}, {}), -1);
}

TEST(OptFeatValues, StoreRulesWriteOneField) {
    // Three kinds of rule are covered. TOT stores the index, VOXDelay the index plus one, and the
    // channel and autodial fields a number read from the text: "5" at index 1 becomes 4, and "16"
    // at index 1 stays 16. For the check boxes the index is -1 and the third member carries the
    // tick.
    struct Case {
        int id;
        OptControlState state;
        int16_t OptFeatRec::*field;
        int16_t stored;
    } cases[] = {
        {9, {12, "180"}, &OptFeatRec::TOT, 12},
        {9, {0, "Off"}, &OptFeatRec::TOT, 0},
        {1, {3, "12.5K"}, &OptFeatRec::RxStep, 3},
        {kOptCombo3 + 1, {0, "0.5"}, &OptFeatRec::VOXDelay, 1},
        {kOptCombo3 + 1, {9, "5.0"}, &OptFeatRec::VOXDelay, 10},
        {3, {1, "5"}, &OptFeatRec::PriorityCH, 4},
        {18, {0, "2"}, &OptFeatRec::WorkCH, 1},
        {19, {1, "16"}, &OptFeatRec::AutodialMem, 16},
        {kOptCheck1 + 5, {-1, "", true}, &OptFeatRec::BandExtension, 1},
        {kOptCheck2 + 2, {-1, "", false}, &OptFeatRec::VOXProceedTone, 0},
    };
    for (const Case& c : cases) {
        OptFeatRec rec;
        // No case stores 77, so a rule that writes nothing is caught as well.
        rec.*(c.field) = 77;
        OptFeatRec expected = rec;
        // The expected record differs from the start in this one field, and whole records are
        // compared, so a stray write to another field also fails.
        expected.*(c.field) = c.stored;
        SaveOptFeat(rec, c.id, c.state);
        EXPECT_EQ(rec, expected) << "id " << c.id;
    }
}

TEST(OptFeatValues, IdsWithoutARuleAndEmptySelectionsWriteNothing) {
    OptFeatRec rec;
    // Values other than those a wrong write would leave, so that such a write shows up in the
    // comparison.
    rec.OffsetStep = 4;
    rec.PriorityCH = 6;
    const OptFeatRec before = rec;
    SaveOptFeat(rec, 2, {1, "6.25K"});
    // Id 3 does have a store rule; here index -1 with an empty text stands for a list with nothing
    // selected, and the field must survive that.
    SaveOptFeat(rec, 3, {-1, ""});
    SaveOptFeat(rec, 99, {0, "1"});
    SaveOptFeat(rec, kOptText1, {0, "x"});
    EXPECT_EQ(rec, before);
    // The explicit length 5 keeps the NUL inside the string. The stored text ends at that NUL, so
    // "CD" is dropped and "AB" is padded with spaces to six bytes.
    SaveStartDisplayChar(rec, std::string("AB\0CD", 5));
    EXPECT_EQ(rec.StartDisplayChar.raw(), "AB    ");
}

TEST(KeyAssign, ListsAndTheFirstItemRule) {
    EXPECT_EQ(KeyFunctionItems(1, Language::English), (ListItems{"Transient Squelch Off", "Squelch Off"}));
    EXPECT_EQ(KeyFunctionItems(0, Language::Chinese)[4], "照明灯开关");
    KeyAssignRec rec{7, 255, 4};
    // Neither 7 nor 255 matches an item, so both show the first one, while 4 is shown as it is.
    // Showing does not alter the record: the first field still holds 7 at the end.
    EXPECT_EQ(KeyShowIndex(rec, 0), 0);
    EXPECT_EQ(KeyShowIndex(rec, 1), 0);
    EXPECT_EQ(KeyShowIndex(rec, 2), 4);
    SaveKeyAssign(rec, 1, 1);
    // The record has three keys, 0 to 2; an index of 3 changes nothing.
    SaveKeyAssign(rec, 3, 1);
    EXPECT_EQ(rec, (KeyAssignRec{7, 1, 4}));
}

TEST(EmbMsg, LinesAreStoredWithOneNulAndSpaces) {
    FixedText<32> line;
    StoreEmbMsgLine(line, "ABC");
    // Three characters, one NUL and 28 spaces make up the 32 bytes.
    EXPECT_EQ(line.raw(), std::string("ABC") + '\0' + std::string(28, ' '));
    EXPECT_EQ(EmbMsgShownBytes(line), "ABC");
    StoreEmbMsgLine(line, "");
    EXPECT_EQ(line.raw(), std::string(1, '\0') + std::string(31, ' '));
    EXPECT_EQ(EmbMsgShownBytes(line), "");
    // Exactly 32 characters, which leaves no room for the NUL. Reading the line back must
    // therefore also stop at the end of the field.
    const std::string full = "0123456789ABCDEFGHIJKLMNOPQRSTUV";
    StoreEmbMsgLine(line, full);
    EXPECT_EQ(line.raw(), full);
    EXPECT_EQ(EmbMsgShownBytes(line), full);
    EXPECT_TRUE(EmbMsgCharAllowed(U'~'));
    EXPECT_FALSE(EmbMsgCharAllowed(U'é'));
    EXPECT_FALSE(EmbMsgCharAllowed(U'中'));
}

TEST(FmRadio, FrequencyRule) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},          {"75", "76.00"},    {"200", "108.00"},  {"88.82", "88.80"},
        {"88.83", "88.85"}, {"107.99", "108.00"}, {".", "76.00"},   {"abc", "76.00"},
        {"76", "76.00"},   {"108", "108.00"},  {"88.8", "88.80"},  {"100.025", "100.00"},
        {"100.035", "100.05"}, {"-5", "76.00"},
    };
    // A number is rounded to a step of 0.05, kept within 76 to 108 and written with two decimals:
    // 88.83 gives 88.85, 200 gives 108.00. Text that is no number ends at the lower limit, but an
    // empty box stays empty.
    for (const auto& [in, out] : cases) EXPECT_EQ(CheckRadioFre(in), out) << in;
    EXPECT_DOUBLE_EQ(StepRadio(88.82), 88.80);
    EXPECT_DOUBLE_EQ(StepRadio(88.83), 88.85);
    EXPECT_DOUBLE_EQ(StepRadio(107.99), 108.00);
}

TEST(FmRadio, ChannelListsAndTheirStoreRules) {
    RadioFMRec fm;
    fm.FMCH[0] = "88.80";
    // Emptied through assignWithNul instead of left untouched; channel 5 must be missing from the
    // list either way.
    fm.FMCH[4].assignWithNul("");
    fm.FMCH[19] = "108.00";
    EXPECT_EQ(SetRadioCHComboList(fm), (ListItems{"1", "20"}));
    EXPECT_EQ(WorkCHOf(20), 19);
    // Both functions turn a channel number into a zero-based value, but they part on 255: WorkCHOf
    // falls back to 0, SecondCHOf keeps 255.
    EXPECT_EQ(WorkCHOf(255), 0);
    EXPECT_EQ(WorkCHOf(0), 0);
    EXPECT_EQ(SecondCHOf(1), 0);
    EXPECT_EQ(SecondCHOf(255), 255);
    EXPECT_EQ(RadioFreShown(FixedText<6>("88.8")), "88.80");
    // Display leaves unreadable text alone, whereas CheckRadioFre would turn it into 76.00.
    EXPECT_EQ(RadioFreShown(FixedText<6>("junk")), "junk");
    EXPECT_EQ(RadioFreShown(FixedText<6>()), "");
    EXPECT_TRUE(RadioFreCharAllowed(U'.'));
    EXPECT_FALSE(RadioFreCharAllowed(U','));
}

}  // namespace
}  // namespace tmk

namespace tmk {
namespace {

TEST(DtmfValues, ListsShowAndStore) {
    EXPECT_EQ(DTMFListItems(0, Language::English).back(), "500");
    const ListItems times = DTMFListItems(1, Language::Chinese);
    // "Off" and then 100 to 1000 in steps of 50, which is 19 times and 20 items.
    ASSERT_EQ(times.size(), 20u);
    EXPECT_EQ(times[0], "关");
    EXPECT_EQ(times[1], "100");
    EXPECT_EQ(times[19], "1000");
    const ListItems dcode = DTMFListItems(4, Language::Chinese);
    ASSERT_EQ(dcode.size(), 17u);
    EXPECT_EQ(dcode[0], "D 码");
    EXPECT_EQ(dcode[16], "16秒");
    EXPECT_EQ(DTMFListItems(4, Language::English)[1], "1s");
    EXPECT_EQ(DTMFListItems(kDTMFCombo2 + 4, Language::English), (ListItems{"Off", "A", "B", "C", "D", "*", "#"}));

    // Each case runs a stored value through showing and storing back. Times are held as a fifth of
    // the number shown, so 20 is "100" and 200 is "1000"; 25 would be 125, which is not listed,
    // and ends as "Off" and 0. Group codes leave a gap: 0 is "Off", and the letters start at 10.
    struct Case {
        int id;
        int16_t DTMFRec::*field;
        int16_t value;
        int index;      // shown
        int16_t after;  // stored back
    } cases[] = {
        {0, &DTMFRec::Speed, 20, 0, 1},
        {0, &DTMFRec::Speed, 10, 9, 10},
        {1, &DTMFRec::FirstDigitTime, 0, 0, 0},
        {1, &DTMFRec::FirstDigitTime, 20, 1, 20},
        {1, &DTMFRec::FirstDigitTime, 25, 0, 0},
        {2, &DTMFRec::FirstDigitDelay, 200, 19, 200},
        {3, &DTMFRec::StarHashTone, 30, 2, 30},
        {4, &DTMFRec::DCodeAssign, 17, 0, 0},
        {kDTMFCombo2 + 4, &DTMFRec::GroupCode, 5, 0, 0},
        {kDTMFCombo2 + 4, &DTMFRec::GroupCode, 14, 5, 14},
        {kDTMFCombo2 + 4, &DTMFRec::GroupCode, 10, 1, 10},
        {kDTMFCombo2 + 3, &DTMFRec::IntervalChar, 15, 15, 15},
        {kDTMFCombo2 + 5, &DTMFRec::AutoResetTimer, -2, 0, 0},
    };
    for (const Case& c : cases) {
        DTMFRec rec;
        rec.*(c.field) = c.value;
        const ListItems items = DTMFListItems(c.id, Language::English);
        const int index = DTMFShowIndex(c.id, rec, items);
        EXPECT_EQ(index, c.index) << "id " << c.id << " value " << c.value;
        // Indexing the list relies on DTMFShowIndex falling back to item 0 for unknown values; a
        // -1 here would read out of bounds.
        SaveDTMFSetting(rec, c.id, index, items[static_cast<std::size_t>(index)]);
        EXPECT_EQ(rec.*(c.field), c.after) << "id " << c.id << " value " << c.value;
    }
}

TEST(DtmfValues, CodesAreStoredInTheCodeAlphabet) {
    DTMFCodeRec code;
    EXPECT_EQ(SaveDTMFCode(code, "12*#A"), "12*#A");
    // The field holds "*" as E and "#" as F, padded with spaces to 16 bytes, while the returned
    // text keeps the shown form. Len counts the digits without the padding.
    EXPECT_EQ(code.Code.raw(), "12EFA           ");
    EXPECT_EQ(code.Len, 5);
    // Characters outside the alphabet are dropped and the rest close up, and the length follows
    // what was kept.
    EXPECT_EQ(SaveDTMFCode(code, "1-2 x"), "12");
    EXPECT_EQ(code.Len, 2);
    EXPECT_EQ(SaveDTMFCode(code, ""), "");
    EXPECT_EQ(code.Code.raw(), std::string(16, ' '));
    EXPECT_EQ(code.Len, 0);
    EXPECT_EQ(DTMFKeyChar(U'a'), 'A');
    EXPECT_EQ(DTMFKeyChar(U'#'), '#');
    EXPECT_EQ(DTMFKeyChar(U'e'), std::nullopt);
    EXPECT_EQ(DTMFKeyChar(U'E'), std::nullopt);
    EXPECT_EQ(DTMFKeyChar(U'-'), std::nullopt);
}

TEST(DtmfValues, TextFromElsewhereKeepsEveryDigitOfTheCodeAlphabet) {
    // Typed, E and F do nothing; pasted or dropped, they are the digits
    // shown "*" and "#".
    const std::pair<char32_t, std::optional<char>> cases[] = {
        {U'7', '7'}, {U'A', 'A'}, {U'd', 'D'}, {U'*', '*'}, {U'#', '#'}, {U'E', '*'}, {U'e', '*'},
        {U'F', '#'}, {U'f', '#'}, {U'G', std::nullopt}, {U'-', std::nullopt}, {U' ', std::nullopt},
        {U'\u00e9', std::nullopt},
    };
    for (const auto& [c, out] : cases) EXPECT_EQ(DTMFPastedChar(c), out) << static_cast<int>(c);
    DTMFCodeRec code;
    std::string shown;
    // Filters character by character as a paste would: "12eF-x" becomes the shown text "12*#",
    // which SaveDTMFCode then turns back into 12EF. The unsigned char cast keeps a negative char
    // from widening to a huge code point.
    for (char c : std::string("12eF-x"))
        if (const auto d = DTMFPastedChar(static_cast<unsigned char>(c))) shown += *d;
    EXPECT_EQ(SaveDTMFCode(code, shown), "12*#");
    EXPECT_EQ(code.Code.raw(), "12EF            ");
    EXPECT_EQ(code.Len, 4);
}

}  // namespace
}  // namespace tmk
