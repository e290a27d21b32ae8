// Where each record field lives in the radio's memory, written out by hand
// from the memory map the radio documents, field by field: the builder and the
// decoders must put and take every value there. These tables do not use the
// program's own layout tables, so a field placed at a neighbour's address, or
// two fields swapped in both directions at once, fails here.
#include <gtest/gtest.h>

#include <functional>

#include "comm/image_build.h"
#include "comm/image_parse.h"
#include "comm/radio_image.h"
#include "data/fixed_text.h"

namespace tmk {
namespace {

using Field = std::function<int16_t&(RadioDataRec&)>;

// The accessor returns a reference, so one entry serves both directions: the write test assigns
// through it and the read test looks at the value through it. The name appears only in failure
// messages.
struct ByteField {
    uint16_t addr;
    const char* name;
    Field field;
};

// Fields stored as one byte, the value unchanged in both directions.
const std::vector<ByteField>& PlainByteFields() {
    // The tests derive a test value from the position in this list, so its 47 entries get distinct
    // values that fit a byte. The bytes 0x08C6, 0x08CB, 0x08CC and 0x0A67 are left out because
    // their values are converted on the way; the tests handle them separately.
    static const std::vector<ByteField> fields = {
        {0x08B0, "RxStep", [](RadioDataRec& d) -> int16_t& { return d.OptFeat.RxStep; }},
        {0x08B1, "PriorityCH", [](RadioDataRec& d) -> int16_t& { return d.OptFeat.PriorityCH; }},
        {0x08B2, "VoicePrompt", [](RadioDataRec& d) -> int16_t& { return d.OptFeat.VoicePrompt; }},
        {0x08B3, "CallResponse", [](RadioDataRec& d) -> int16_t& { return d.OptFeat.CallResponse; }},
        {0x08B4, "SquelchLevel", [](RadioDataRec& d) -> int16_t& { return d.OptFeat.SquelchLevel; }},
        {0x08B5, "BatterySave", [](RadioDataRec& d) -> int16_t& { return d.OptFeat.BatterySave; }},
        {0x08B6, "Beep", [](RadioDataRec& d) -> int16_t& { return d.OptFeat.Beep; }},
        {0x08B7, "CancelOperation", [](RadioDataRec& d) -> int16_t& { return d.OptFeat.CancelOperation; }},
        {0x08B8, "CHShowType", [](RadioDataRec& d) -> int16_t& { return d.OptFeat.CHShowType; }},
        {0x08B9, "VOXOn", [](RadioDataRec& d) -> int16_t& { return d.OptFeat.VOXOn; }},
        {0x08BA, "VOXLevel", [](RadioDataRec& d) -> int16_t& { return d.OptFeat.VOXLevel; }},
        {0x08BB, "VOXDelay", [](RadioDataRec& d) -> int16_t& { return d.OptFeat.VOXDelay; }},
        {0x08BC, "VOXProceedTone", [](RadioDataRec& d) -> int16_t& { return d.OptFeat.VOXProceedTone; }},
        {0x08BD, "BacklightColor", [](RadioDataRec& d) -> int16_t& { return d.OptFeat.BacklightColor; }},
        {0x08BE, "Backlight", [](RadioDataRec& d) -> int16_t& { return d.OptFeat.Backlight; }},
        {0x08BF, "EliminateSqTail", [](RadioDataRec& d) -> int16_t& { return d.OptFeat.EliminateSqTail; }},
        {0x08C0, "TOT", [](RadioDataRec& d) -> int16_t& { return d.OptFeat.TOT; }},
        {0x08C1, "TOTWarning", [](RadioDataRec& d) -> int16_t& { return d.OptFeat.TOTWarning; }},
        {0x08C2, "TOTRepressKey", [](RadioDataRec& d) -> int16_t& { return d.OptFeat.TOTRepressKey; }},
        {0x08C3, "TOTReset", [](RadioDataRec& d) -> int16_t& { return d.OptFeat.TOTReset; }},
        {0x08C4, "InhibitInit", [](RadioDataRec& d) -> int16_t& { return d.OptFeat.InhibitInit; }},
        {0x08C5, "StartDisplay", [](RadioDataRec& d) -> int16_t& { return d.OptFeat.StartDisplay; }},
        {0x08C7, "TailEliminator", [](RadioDataRec& d) -> int16_t& { return d.OptFeat.TailEliminator; }},
        {0x08C8, "AlertUnlocked", [](RadioDataRec& d) -> int16_t& { return d.OptFeat.AlertUnlocked; }},
        {0x08C9, "KeyLocked", [](RadioDataRec& d) -> int16_t& { return d.OptFeat.KeyLocked; }},
        {0x08CA, "ScanDwell", [](RadioDataRec& d) -> int16_t& { return d.OptFeat.ScanDwell; }},
        {0x08CD, "CHLocked", [](RadioDataRec& d) -> int16_t& { return d.OptFeat.CHLocked; }},
        {0x08CE, "TBSTFre", [](RadioDataRec& d) -> int16_t& { return d.OptFeat.TBSTFre; }},
        {0x08CF, "WorkCH", [](RadioDataRec& d) -> int16_t& { return d.OptFeat.WorkCH; }},
        {0x08D0, "PF1Long", [](RadioDataRec& d) -> int16_t& { return d.KeyAssign.PF1Long; }},
        {0x08D1, "PF1Short", [](RadioDataRec& d) -> int16_t& { return d.KeyAssign.PF1Short; }},
        {0x08D2, "PF2", [](RadioDataRec& d) -> int16_t& { return d.KeyAssign.PF2; }},
        {0x09D8, "FM Mode", [](RadioDataRec& d) -> int16_t& { return d.FM.Mode; }},
        {0x09D9, "FM UseRadio", [](RadioDataRec& d) -> int16_t& { return d.FM.UseRadio; }},
        {0x09DA, "FM WorkCH", [](RadioDataRec& d) -> int16_t& { return d.FM.WorkCH; }},
        {0x0A60, "Speed", [](RadioDataRec& d) -> int16_t& { return d.DTMF.Speed; }},
        {0x0A61, "FirstDigitDelay", [](RadioDataRec& d) -> int16_t& { return d.DTMF.FirstDigitDelay; }},
        {0x0A62, "DCodeAssign", [](RadioDataRec& d) -> int16_t& { return d.DTMF.DCodeAssign; }},
        {0x0A64, "SideTone", [](RadioDataRec& d) -> int16_t& { return d.DTMF.SideTone; }},
        {0x0A65, "FirstDigitTime", [](RadioDataRec& d) -> int16_t& { return d.DTMF.FirstDigitTime; }},
        {0x0A66, "StarHashTone", [](RadioDataRec& d) -> int16_t& { return d.DTMF.StarHashTone; }},
        {0x0A68, "DecodeType", [](RadioDataRec& d) -> int16_t& { return d.DTMF.DecodeType; }},
        {0x0A69, "DecodeResponse", [](RadioDataRec& d) -> int16_t& { return d.DTMF.DecodeResponse; }},
        {0x0A6A, "AutoAnswer", [](RadioDataRec& d) -> int16_t& { return d.DTMF.AutoAnswer; }},
        {0x0A6B, "IntervalChar", [](RadioDataRec& d) -> int16_t& { return d.DTMF.IntervalChar; }},
        {0x0A6C, "GroupCode", [](RadioDataRec& d) -> int16_t& { return d.DTMF.GroupCode; }},
        {0x0A6D, "AutoResetTimer", [](RadioDataRec& d) -> int16_t& { return d.DTMF.AutoResetTimer; }},
    };
    return fields;
}

TEST(ImageGolden, EveryByteFieldIsWrittenAtItsAddress) {
    RadioDataRec d;
    const auto& fields = PlainByteFields();
    // Consecutive values from 0x40 to 0x6E make two swapped fields visible, which equal values
    // would hide. Many are outside what a setting would normally hold, so this also shows that the
    // builder stores them without clamping.
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i].field(d) = static_cast<int16_t>(0x40 + i);
    d.OptFeat.WorkMode = 0;       // 0x08C6 holds 1 - WorkMode
    d.OptFeat.ResetAllowed = 1;   // 0x08CB
    d.OptFeat.BandExtension = 1;  // 0x08CC
    d.OptFeat.AutodialMem = 9;    // 0x0A67 holds AutodialMem - 1
    // Model and band go into the block at 0x0A50: the five letters start at 0x0A51, after the byte
    // for the letter, and the band follows at 0x0A56.
    d.Model.ModelCode = "RN572";
    d.Model.BandIndex = 3;
    RadioImage img{};
    BuildRadioImage(d, img);
    for (std::size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(img[fields[i].addr], 0x40 + i) << fields[i].name;
    EXPECT_EQ(img[0x08C6], 1);
    EXPECT_EQ(img[0x08CB], 1);
    EXPECT_EQ(img[0x08CC], 1);
    EXPECT_EQ(img[0x0A67], 8);
    // The identity block of a built image: model and band only; the letter and
    // the bytes after the band wait for the radio's identification.
    EXPECT_EQ(std::vector<uint8_t>(img.begin() + 0x0A50, img.begin() + 0x0A60),
              (std::vector<uint8_t>{0x00, 'R', 'N', '5', '7', '2', 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Unused bytes between the fields stay 0x00.
    for (int a : {0x08D3, 0x09DD, 0x09DE, 0x09DF, 0x0A63, 0x0A6E, 0x0A6F}) EXPECT_EQ(img[a], 0) << std::hex << a;
}

TEST(ImageGolden, EveryByteFieldIsReadFromItsAddress) {
    const auto& fields = PlainByteFields();
    RadioImage img{};
    // The values run from 0x80 to 0xAE, so the top bit is set in each of them. A reader that
    // treated the bytes as signed would return negative numbers and fail.
    for (std::size_t i = 0; i < fields.size(); ++i) img[fields[i].addr] = static_cast<uint8_t>(0x80 + i);
    // The four converted bytes get values a build from valid settings would not produce, except
    // the last one, to pin how the reader treats them. The subtraction for WorkMode is not
    // clamped: 1 - 3 = -2.
    img[0x08C6] = 3;     // WorkMode = 1 - byte
    img[0x08CB] = 2;     // ResetAllowed: above 1 gives 1
    img[0x08CC] = 0x02;  // BandExtension: bit 0 only
    img[0x0A67] = 0x0F;  // AutodialMem 16
    RadioDataRec d;
    std::array<int16_t, 6> flags{};
    ParseRadioImage(img, d, flags);
    for (std::size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(fields[i].field(d), 0x80 + i) << fields[i].name;
    EXPECT_EQ(d.OptFeat.WorkMode, -2);
    EXPECT_EQ(d.OptFeat.ResetAllowed, 1);
    EXPECT_EQ(d.OptFeat.BandExtension, 0);
    EXPECT_EQ(d.OptFeat.AutodialMem, 16);
}

TEST(ImageGolden, VFOFMAndDigitStringPlaces) {
    RadioDataRec d;
    d.VFO.No = 0;
    // As in a channel slot, frequencies become Hz with the high byte first: 476250000 is
    // 0x1C62FF90 and 750000 is 0x000B71B0.
    d.VFO.RxFre = "476.25000";
    d.VFO.Offset = "0.75";
    // 167 is above 166, so byte 9 gets 167 - 116 = 51 and bit 6 of byte 11 is raised. The decode
    // code was not set, so byte 8 is 0 and bit 7 stays clear.
    d.VFO.EncCode = 167;
    d.VFO.Duplex = 2;
    d.VFO.Whisper = 1;
    d.VFO.TxInhibit = 1;
    d.VFO.Compander = 1;
    d.VFO.AutodialMem = 5;
    // Plain assignment pads the field with blanks, while assignWithNul below puts a NUL first.
    // Both forms must give 0x00 after the text in the image.
    d.VFO.CHName = "VFO";
    d.VFO.IDCode = "123";  // the VFO has no ID code in the image
    d.OptFeat.AutodialMem = 1;
    d.OptFeat.StartDisplayChar.assignWithNul("HI");
    // The first and last of the 20 memories, two bytes each with the high byte first, fix both
    // ends of the table: 0x09B0 + 2 * 19 = 0x09D6. 76.00 is code 0 and 108.00 is 640 = 0x0280; the
    // second memory, not set here, is stored as 0xFFFF.
    d.FM.FMCH[0] = "76.00";
    d.FM.FMCH[19] = "108.00";
    d.FM.ScanFre = "88.80";
    d.DTMF.BOTCode.Code = "EFAB";  // E for "*", F for "#"
    // Sixteen digits fill the field, so no 0xFF end mark follows. Lower-case letters give the same
    // values 10 to 15 as the upper-case ones in BOTCode.
    d.DTMF.EOTCode.Code = "0123456789abcdef";
    d.DTMF.StunCode.Code = "7";
    d.DTMF.KillCode.Code = "";
    // The last autodial memory pins the 16-byte step: 0x0A70 + 15 * 16 = 0x0B60, directly before
    // BOTCode at 0x0B70.
    d.DTMF.AutodialMemory[15].Code = "99";
    RadioImage img{};
    BuildRadioImage(d, img);
    using V = std::vector<uint8_t>;
    auto at = [&](int addr, int n) { return V(img.begin() + addr, img.begin() + addr + n); };
    // Byte 11: Whisper at bit 1, duplex code 1 for "+", encode tone inverted at bit 6.
    EXPECT_EQ(at(0x09E0, 16),
              (V{0x1C, 0x62, 0xFF, 0x90, 0x00, 0x0B, 0x71, 0xB0, 0, 51, 0, 0x02 | 0x10 | 0x40, 0x80, 0x40, 5, 0}));
    EXPECT_EQ(at(0x0F30, 6), (V{'V', 'F', 'O', 0, 0, 0}));
    EXPECT_EQ(at(0x0F40, 6), (V{'H', 'I', 0, 0, 0, 0}));
    EXPECT_EQ(at(0x09B0, 4), (V{0x00, 0x00, 0xFF, 0xFF}));
    EXPECT_EQ(at(0x09D6, 2), (V{0x02, 0x80}));
    EXPECT_EQ(at(0x09DB, 2), (V{0x01, 0x00}));
    EXPECT_EQ(at(0x0B70, 16), (V{0xE, 0xF, 0xA, 0xB, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(at(0x0B80, 16), (V{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(at(0x0B90, 2), (V{7, 0xFF}));
    EXPECT_EQ(at(0x0BA0, 16), V(16, 0xFF));
    EXPECT_EQ(at(0x0B60, 3), (V{9, 9, 0xFF}));
    EXPECT_EQ(at(0x0A70, 16), V(16, 0xFF));
    // No channel: both bitmaps, every slot, name and ID code stay 0x00.
    for (int a = 0x0000; a < 0x08B0; ++a) ASSERT_EQ(img[a], 0) << std::hex << a;
    // The range stops at 0x0F30, where the VFO's own name begins; that one was set above and is
    // not zero.
    for (int a = 0x0C10; a < 0x0F30; ++a) ASSERT_EQ(img[a], 0) << std::hex << a;
    // This range would also show the VFO's "123" if the builder put it among the ID codes of the
    // channels.
    for (int a = 0x1010; a < 0x1890; ++a) ASSERT_EQ(img[a], 0) << std::hex << a;
}

TEST(ImageGolden, ReadBackOfSlotCodes) {
    // Talk-around code 0/1: neither; 2: Reverse; 3: TalkAround. A present
    // channel with an all-zero slot reads as zeros everywhere.
    struct Case { uint8_t byte12; int16_t talk, rev, busy; };
    // The last row has the three low bits set and still expects BusyLock 3, so the field is two
    // bits wide and bit 2 must not leak into it. The value 3 is passed on as read, with no limit
    // applied.
    const Case cases[] = {{0x00, 0, 0, 0}, {0x10, 0, 0, 0}, {0x20, 0, 1, 0}, {0x30, 1, 0, 0}, {0x37, 1, 0, 3}};
    for (const Case& c : cases) {
        RadioImage img{};
        img[0x0890] = 0x01;
        img[0x0010 + 12] = c.byte12;
        RadioDataRec d;
        // Starting from 9 instead of the default proves that the parse overwrites these fields
        // with the zeros of the slot.
        d.CH[0].AutodialMem = 9;
        d.CH[0].EncCode = 9;
        std::array<int16_t, 6> flags{};
        ParseRadioImage(img, d, flags);
        ASSERT_EQ(d.CHCount, 1);
        const CHInfoRec& ch = d.CH[0];
        EXPECT_EQ(ch.TalkAround, c.talk) << int(c.byte12);
        EXPECT_EQ(ch.Reverse, c.rev) << int(c.byte12);
        EXPECT_EQ(ch.BusyLock, c.busy) << int(c.byte12);
        EXPECT_EQ(ch.RxFre.raw(), "0.00000  ");
        EXPECT_EQ(ch.Offset.raw(), "0.00000  ");
        EXPECT_EQ(ch.DecCode, 0);
        EXPECT_EQ(ch.EncCode, 0);
        EXPECT_EQ(ch.AutodialMem, 0);
        // A name that starts with 0x00 is empty: the NUL comes first and blanks fill the rest of
        // the six characters.
        EXPECT_EQ(ch.CHName.raw(), std::string("\0     ", 6));
    }
}

TEST(ImageGolden, InformationAreaPlaces) {
    // The width is that of the field in the image and also the length of the raw text in the
    // record, so it serves to build the expected string below.
    struct Case { uint16_t addr; int width; std::function<std::string(const RadioInfoRec&)> get; const char* name; };
    const Case cases[] = {
        {0x1A20, 16, [](const RadioInfoRec& i) { return i.SerialNo.raw(); }, "SerialNo"},
        {0x1A30, 16, [](const RadioInfoRec& i) { return i.ProductDate.raw(); }, "ProductDate"},
        {0x1A40, 8, [](const RadioInfoRec& i) { return i.MakeCode.raw(); }, "MakeCode"},
        {0x1A48, 4, [](const RadioInfoRec& i) { return i.UserCode.raw(); }, "UserCode"},
        {0x1A50, 16, [](const RadioInfoRec& i) { return i.MaintainDate.raw(); }, "MaintainDate"},
        {0x1A60, 16, [](const RadioInfoRec& i) { return i.DealerCode.raw(); }, "DealerCode"},
        {0x1A70, 16, [](const RadioInfoRec& i) { return i.StockDate.raw(); }, "StockDate"},
        {0x1A80, 16, [](const RadioInfoRec& i) { return i.SellDate.raw(); }, "SellDate"},
        {0x1A90, 16, [](const RadioInfoRec& i) { return i.Seller.raw(); }, "Seller"},
        {0x1AA0, 96, [](const RadioInfoRec& i) { return i.MaintainNote.raw(); }, "MaintainNote"},
    };
    RadioImage img{};
    // With 0xFF as background, a field read from a neighbouring address or past its end mark gives
    // a different text, and the zeros of a fresh image cannot hide it.
    std::fill(img.begin() + 0x1A10, img.begin() + 0x1B10, 0xFF);
    // Each field gets its own first letter, then a blank, then its end marker.
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        img[cases[k].addr] = static_cast<uint8_t>('A' + k);
        img[cases[k].addr + 1] = ' ';
        if (cases[k].width > 2) img[cases[k].addr + 2] = 0x00;
    }
    // The 0xFF in the middle must end the model code at "RN5", although the '2' after it still
    // lies within the five bytes.
    const uint8_t model[] = {'R', 'N', '5', 0xFF, '2'};
    std::copy(std::begin(model), std::end(model), img.begin() + 0x1A11);
    img[0x1A16] = 7;
    img[0x1A18] = 'C';
    img[0x1A19] = 'N';
    // Here 0x00 ends the area code right after its two letters, so "CN" comes back without the
    // 0xFF bytes of the background.
    img[0x1A1A] = 0x00;
    RadioInfoRec info;
    std::array<int16_t, 6> flags{};
    ParseRadioInfo(img, "V300", info, flags);
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        // Letters run from 'A' for SerialNo to 'J' for MaintainNote, so a mix-up of two fields
        // shows which one was read instead.
        std::string expected(1, static_cast<char>('A' + k));
        expected.push_back('\0');  // the trailing blank is removed, a NUL follows
        expected.resize(static_cast<std::size_t>(cases[k].width), ' ');
        EXPECT_EQ(cases[k].get(info), expected) << cases[k].name;
    }
    EXPECT_EQ(info.ModelCode, "RN5");
    EXPECT_EQ(info.BandIndex, 7);
    EXPECT_EQ(info.AreaCode, "CN");
}

}  // namespace
}  // namespace tmk
