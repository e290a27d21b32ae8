/*
 * Checks the conversion between the radio record and the byte image of the radio's memory in both
 * directions, along with the address functions beneath it and the check made before a write. Fixed
 * cases pin bytes on the build side and fields on the parse side; a seeded random round trip then
 * builds an image, parses it into a second record and builds again. Parsing updates a record in
 * place, so values the image lacks must be in the record before the parse. The last tests feed
 * random images and damaged records to the same functions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "comm/image_build.h"
#include "comm/image_map.h"
#include "comm/image_parse.h"
#include "comm/write_check.h"
#include "data/fixed_text.h"
#include "platform/number_text.h"

#include <functional>

namespace tmk {
namespace {

using namespace image;

std::array<int16_t, 6> NoFlags() { return {}; }

CHInfoRec Channel(int no, const char* rx = "476.25000") {
    CHInfoRec ch;
    ch.No = static_cast<int16_t>(no);
    ch.InUse = 1;
    ch.RxFre = rx;
    ch.Offset = "0.00000";
    return ch;
}

std::vector<uint8_t> Bytes(const RadioImage& img, int addr, int n) {
    return std::vector<uint8_t>(img.begin() + addr, img.begin() + addr + n);
}

TEST(ImageMap, ChannelTablesPlaceEveryChannel) {
    struct Case { int n; uint16_t slot, name, id, presentByte; uint8_t mask; };
    // The cases sit on both sides of jumps in the layout. The expected slots fit blocks of 30
    // channels placed 0x200 apart: channel 128 is the eighth of the fifth block, 0x0810 + 0x70 =
    // 0x0880. Names run in steps of 6 up to channel 80 and restart at 0x0E10 for 81. Channel n
    // owns bit n - 1 of a bitmap, so 30 gives byte 29 / 8 = 3 and mask 1 << 5 = 0x20.
    const Case cases[] = {
        {1, 0x0010, 0x0C10, 0x1010, 0x0890, 0x01},  {9, 0x0090, 0x0C40, 0x1090, 0x0891, 0x01},
        {30, 0x01E0, 0x0C10 + 6 * 29, 0x11E0, 0x0893, 0x20}, {31, 0x0210, 0x0C10 + 6 * 30, 0x1210, 0x0893, 0x40},
        {80, 0x0210 + 0x200 + 0x10 * 19, 0x0DEA, 0x1540, 0x0899, 0x80}, {81, 0x0550, 0x0E10, 0x1550, 0x089A, 0x01},
        {128, 0x0880, 0x0E10 + 6 * 47, 0x1880, 0x089F, 0x80},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SlotAddr(c.n), c.slot) << c.n;
        EXPECT_EQ(NameAddr(c.n), c.name) << c.n;
        EXPECT_EQ(IDCodeAddr(c.n), c.id) << c.n;
        EXPECT_EQ(BitmapByte(kPresentBitmap, c.n), c.presentByte) << c.n;
        EXPECT_EQ(BitmapMask(c.n), c.mask) << c.n;
    }
    // Every slot, name and ID code stays inside its area and no two overlap.
    std::set<int> used;
    // insert reports false for an address already taken, so one set shared by slots, names and ID
    // codes catches overlaps between the three kinds as well as within one.
    for (int n = 1; n <= 128; ++n) {
        for (int b = 0; b < 16; ++b) EXPECT_TRUE(used.insert(SlotAddr(n) + b).second);
        for (int b = 0; b < 6; ++b) EXPECT_TRUE(used.insert(NameAddr(n) + b).second);
        for (int b = 0; b < 16; ++b) EXPECT_TRUE(used.insert(IDCodeAddr(n) + b).second);
        // Channel 128 ends at 0x0880 + 16 = 0x0890, exactly where the present bitmap starts, hence
        // the strict bound one higher.
        EXPECT_LT(SlotAddr(n) + 16, 0x0891);
        EXPECT_LE(NameAddr(n) + 6, 0x0F30);
        EXPECT_LE(IDCodeAddr(n) + 16, 0x1890);
    }
}

TEST(ImageMap, AreasAreOrderedAndInsideTheImage) {
    int end = 0;
    // Gaps between areas are allowed and overlaps are not; comparing with the previous end also
    // forces the table to be sorted by address.
    for (const Area& a : kAreas) {
        EXPECT_GE(a.addr, end) << a.name;
        end = a.addr + a.size;
    }
    EXPECT_LE(end, kImageSize);
    EXPECT_EQ(std::size(kOptFeatFields), 32u);
    for (std::size_t i = 0; i < std::size(kOptFeatFields); ++i) EXPECT_EQ(kOptFeatFields[i].addr, 0x08B0 + i);
}

TEST(ImageBuild, ChannelSlotBytes) {
    RadioImage img{};
    // Frequencies are stored as four bytes of Hz, high byte first: 476.00625 MHz is 476006250 =
    // 0x1C5F476A, and the 0.75 offset is 750000 = 0x000B71B0.
    CHInfoRec ch = Channel(1, "476.00625");
    ch.Offset = "0.75";
    // Tone codes above 166 are stored less 116 with a flag raised in byte 11: 282 becomes 166 with
    // bit 7 set, while 50 is stored as it is.
    ch.DecCode = 282;
    ch.EncCode = 50;
    ch.PTTID = 3;
    ch.Duplex = 1;
    ch.SigRelation = 1;
    // With TalkAround and Reverse both set, bits 4 and 5 of byte 12 hold code 3, the same as for
    // TalkAround alone, so Reverse does not survive in the image.
    ch.TalkAround = 1;
    ch.Reverse = 1;
    ch.BusyLock = 2;
    ch.TxPower = 1;
    ch.OptSignal = 2;
    ch.Scramble = 1;
    ch.AutodialMem = 16;
    ch.CHName = "AB";
    ch.IDCode = "000";
    EncodeChannel(ch, img);
    EXPECT_EQ(Bytes(img, 0x10, 16), (std::vector<uint8_t>{0x1C, 0x5F, 0x47, 0x6A, 0x00, 0x0B, 0x71, 0xB0, 166, 50,
                                                          0, 0x80 | 0x2D, 2 + 8 + 0x30, 0x20 | 0x80, 16, 0}));
    EXPECT_EQ(Bytes(img, 0x0C10, 6), (std::vector<uint8_t>{0x41, 0x42, 0, 0, 0, 0}));
    EXPECT_EQ(Bytes(img, 0x1010, 16), (std::vector<uint8_t>{0x30, 0x30, 0x30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(img[0x0890], 0x01);
    EXPECT_EQ(img[0x08A0], 0x00);
}

TEST(ImageBuild, ToneFlagsAndTalkAroundCodes) {
    struct Case { int16_t dec, enc, talk, rev; uint8_t b8, b9, flags, talkCode; };
    // Codes 166 and 282 both store the byte 166 and differ only in the flag, so losing a flag
    // would silently turn one tone into another.
    const Case cases[] = {
        {167, 0, 0, 0, 51, 0, 0x80, 0},  {0, 167, 0, 0, 0, 51, 0x40, 0}, {282, 282, 0, 0, 166, 166, 0xC0, 0},
        {166, 50, 0, 1, 166, 50, 0x00, 2}, {1, 1, 1, 0, 1, 1, 0x00, 3},   {1, 1, 1, 1, 1, 1, 0x00, 3},
    };
    for (const Case& c : cases) {
        RadioImage img{};
        CHInfoRec ch = Channel(2);
        ch.DecCode = c.dec;
        ch.EncCode = c.enc;
        ch.TalkAround = c.talk;
        ch.Reverse = c.rev;
        EncodeChannel(ch, img);
        const int s = SlotAddr(2);
        EXPECT_EQ(img[s + 8], c.b8);
        EXPECT_EQ(img[s + 9], c.b9);
        EXPECT_EQ(img[s + 11] & 0xC0, c.flags);
        EXPECT_EQ((img[s + 12] >> 4) & 3, c.talkCode);
    }
}

TEST(ImageParse, ToneFlagsMirrorTheWriter) {
    // Bit 7 raises the decode tone, bit 6 the encode tone: a read returns what a write sent.
    struct Case { uint8_t b8, b9, flags; int16_t dec, enc; };
    // A raised flag adds 116 back from code 51 on: 51 becomes 167 and 166 becomes 282. Code 50
    // stays 50 even with both flags up, since 50 + 116 = 166 is a code that needs no flag.
    const Case cases[] = {{51, 0, 0x80, 167, 0}, {51, 51, 0x40, 51, 167}, {51, 51, 0xC0, 167, 167},
                          {50, 50, 0xC0, 50, 50}, {166, 0, 0x80, 282, 0}};
    for (const Case& c : cases) {
        RadioImage img{};
        img[0x0890] = 1;
        img[0x10 + 8] = c.b8;
        img[0x10 + 9] = c.b9;
        img[0x10 + 11] = c.flags;
        RadioDataRec d;
        auto flags = NoFlags();
        ParseRadioImage(img, d, flags);
        ASSERT_EQ(d.CHCount, 1);
        EXPECT_EQ(d.CH[0].DecCode, c.dec);
        EXPECT_EQ(d.CH[0].EncCode, c.enc);
    }
}

TEST(ImageParse, ChannelFieldsFromSlot) {
    RadioImage img{};
    img[0x0890] = 0x10 | 0x02;  // channels 5 and 2 ... ordering below uses 12 and 5
    img[0x0890] = 0x10;         // channel 5
    img[0x0891] = 0x08;         // channel 12
    img[0x08A0] = 0x10;         // channel 5 scan-add
    img[0x08A1] = 0x00;
    img[0x08A0 + 2] = 0x01;     // scan-add of channel 17 without its present bit
    const int s5 = SlotAddr(5);
    // Bytes 0 to 3 are 0x1C62FF90 = 476250000 Hz. Byte 11 holds duplex code 3 and the Whisper bit,
    // byte 12 talk-around code 2, byte 14 the autodial memory.
    const uint8_t slot[16] = {0x1C, 0x62, 0xFF, 0x90, 0, 0, 0, 0, 0, 0, 0, 0x30 | 0x02, 0x20, 0, 3, 0};
    std::copy(std::begin(slot), std::end(slot), img.begin() + s5);
    // 0xFF ends the name, so the 0x43 behind it must not come back.
    const uint8_t name[6] = {0x41, 0x42, 0xFF, 0x43, 0, 0};
    std::copy(std::begin(name), std::end(name), img.begin() + NameAddr(5));
    RadioDataRec d;
    // Reserved1, IDCodeLen and the VFO's ID code are not in the image, so the parse has to leave
    // them alone. They stay with the table position, not the channel number: CH[1] ends up as
    // channel 12.
    d.CH[0].Reserved1 = 7;
    d.CH[1].IDCodeLen = 3;
    d.CH[0].Duplex = 1;
    d.VFO.IDCode = "123";
    auto flags = NoFlags();
    ParseRadioImage(img, d, flags);
    ASSERT_EQ(d.CHCount, 2);
    const CHInfoRec& c5 = d.CH[0];
    EXPECT_EQ(c5.No, 5);
    EXPECT_EQ(c5.ScanAdd, 1);
    EXPECT_EQ(c5.RxFre.raw(), "476.25000");
    EXPECT_EQ(c5.Offset.raw(), "0.00000  ");
    EXPECT_EQ(c5.Whisper, 1);
    EXPECT_EQ(c5.Duplex, 1);  // code 3 keeps the value it had
    EXPECT_EQ(c5.Reverse, 1);
    EXPECT_EQ(c5.TalkAround, 0);
    EXPECT_EQ(c5.AutodialMem, 3);
    // The reader puts a NUL after the text and blanks up to the field width; the explicit length
    // keeps the literal from stopping at that NUL.
    EXPECT_EQ(c5.CHName.raw(), std::string("AB\0   ", 6));
    EXPECT_EQ(c5.Reserved1, 7);
    EXPECT_EQ(d.CH[1].No, 12);
    EXPECT_EQ(d.CH[1].ScanAdd, 0);
    EXPECT_EQ(d.CH[1].IDCodeLen, 3);
    EXPECT_EQ(d.CH[1].DecCode, 0);
    EXPECT_EQ(d.CH[1].RxFre.raw(), "0.00000  ");
    EXPECT_EQ(d.VFO.IDCode.raw(), "123       ");
}

TEST(ImageCodec, FMFrequencies) {
    struct Case { const char* text; uint16_t code; const char* back; };
    // The code counts 0.05 MHz steps from 76.00: 88.80 is 12.80 / 0.05 = 256 = 0x0100, and 108.00
    // is 640. 88.82 lands on 256 too and reads back as 88.80. Empty, unreadable or out-of-band
    // text gives 0xFFFF, which reads back as empty.
    const Case cases[] = {{"88.80", 0x0100, "88.80"}, {"76.00", 0, "76.00"}, {"108.00", 0x0280, "108.00"},
                          {"88.82", 256, "88.80"},   {"", 0xFFFF, ""},       {"75.95", 0xFFFF, ""},
                          {"108.05", 0xFFFF, ""},    {"x", 0xFFFF, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(FMFrequencyCode(c.text), c.code) << c.text;
        EXPECT_EQ(FMFrequencyText(c.code), c.back) << c.text;
    }
    EXPECT_EQ(FMFrequencyText(641), "");  // 108.05
}

TEST(ImageCodec, TextsAndDigitStrings) {
    RadioDataRec d;
    d.EmbMsg.Line1 = std::string(32, 'x');
    d.EmbMsg.Line2 = "";
    // This is the form a parse leaves, with a NUL after the text. The builder must stop there and
    // write 0xFF as the end mark.
    d.DTMF.AutodialMemory[0].Code.assignWithNul("12E");
    d.DTMF.BOTCode.Code = "";
    d.OptFeat.AutodialMem = 1;
    d.OptFeat.StartDisplayChar = "ABCDEF";
    RadioImage img{};
    BuildRadioImage(d, img);
    EXPECT_EQ(Bytes(img, 0x0A10, 32), std::vector<uint8_t>(32, 'x'));
    EXPECT_EQ(Bytes(img, 0x0A30, 32), std::vector<uint8_t>(32, 0xFF));
    EXPECT_EQ(Bytes(img, 0x0A70, 4), (std::vector<uint8_t>{1, 2, 14, 0xFF}));
    EXPECT_EQ(Bytes(img, 0x0B70, 16), std::vector<uint8_t>(16, 0xFF));
    EXPECT_EQ(img[0x0A67], 0x00);
    EXPECT_EQ(Bytes(img, 0x0F40, 6), (std::vector<uint8_t>{'A', 'B', 'C', 'D', 'E', 'F'}));

    RadioImage in{};
    std::fill(in.begin() + 0x0A30, in.begin() + 0x0A50, 0xFF);  // line 2 empty, line 1 all 0x00
    in[0x0A67] = 0x0F;
    // Twenty 16-byte digit strings lie in this range, 16 autodial memories and four codes. A 0x00
    // in them is the digit 0, so a zeroed area would not read as empty.
    std::fill(in.begin() + 0x0A70, in.begin() + 0x0BB0, 0xFF);
    in[0x0A70] = 1; in[0x0A71] = 2; in[0x0A72] = 14;
    RadioDataRec out;
    auto flags = NoFlags();
    ParseRadioImage(in, out, flags);
    EXPECT_EQ(out.EmbMsg.Line1.raw(), std::string(32, '\0'));
    EXPECT_EQ(out.EmbMsg.Line2.raw(), std::string("\0", 1) + std::string(31, ' '));
    EXPECT_EQ(out.OptFeat.AutodialMem, 16);
    EXPECT_EQ(out.DTMF.AutodialMemory[0].Code.raw(), std::string("12E\0", 4) + std::string(12, ' '));
    EXPECT_EQ(TrimNullStr(out.DTMF.KillCode.Code), "");
}

// Three option bytes are not copied straight: WorkMode is 1 minus its byte, ResetAllowed becomes 1
// for the 7 stored here, and BandExtension follows bit 0, which is clear in 0xFE.
TEST(ImageCodec, FunctionSetupSpecialBytes) {
    RadioImage img{};
    img[0x08C6] = 0;    // WorkMode 1
    img[0x08CB] = 7;    // ResetAllowed 1
    img[0x08CC] = 0xFE; // BandExtension bit 0 only
    img[0x08D0] = 4; img[0x08D1] = 5; img[0x08D2] = 6;
    RadioDataRec d;
    auto flags = NoFlags();
    ParseRadioImage(img, d, flags);
    EXPECT_EQ(d.OptFeat.WorkMode, 1);
    EXPECT_EQ(d.OptFeat.ResetAllowed, 1);
    EXPECT_EQ(d.OptFeat.BandExtension, 0);
    EXPECT_EQ(d.KeyAssign.PF1Long, 4);
    EXPECT_EQ(d.KeyAssign.PF1Short, 5);
    EXPECT_EQ(d.KeyAssign.PF2, 6);
}

TEST(ImageBuild, BitmapsClearedAndTableOrderIrrelevant) {
    RadioDataRec d;
    d.CHCount = 2;
    d.CH[0] = Channel(7);
    d.CH[1] = Channel(3);
    d.CH[1].ScanAdd = 1;
    RadioImage img{};
    img[0x08A0] = 0xFF;  // left from an earlier build
    BuildRadioImage(d, img);
    EXPECT_EQ(img[0x0890], 0x44);
    EXPECT_EQ(img[0x08A0], 0x04);
    EXPECT_EQ(img[SlotAddr(7) + 1], 0x62);
    // The rows still hold channels 7 and 3, but the count decides what is built. Without clearing
    // the bitmaps first, the dropped channels would stay marked as present.
    d.CHCount = 0;
    BuildRadioImage(d, img);
    EXPECT_EQ(img[0x0890], 0);
    EXPECT_EQ(img[0x08A0], 0);
}

TEST(ImageCodec, MergeRadioFlagsKeepsSetFlags) {
    RadioImage img{};
    std::array<int16_t, 6> flags{};
    // Bit i of this byte belongs to flags[i]. A set bit writes 1 and a clear bit leaves the entry
    // as it was, so flags accumulate over several merges.
    img[0x0A80] = 0xFF;
    MergeRadioFlags(img, flags);
    EXPECT_EQ(flags, (std::array<int16_t, 6>{1, 1, 1, 1, 1, 1}));
    img[0x0A80] = 0;
    MergeRadioFlags(img, flags);
    EXPECT_EQ(flags, (std::array<int16_t, 6>{1, 1, 1, 1, 1, 1}));
    std::array<int16_t, 6> some{0, -1, 0, 0, 0, 0};
    img[0x0A80] = 0x09;
    MergeRadioFlags(img, some);
    EXPECT_EQ(some, (std::array<int16_t, 6>{1, -1, 0, 1, 0, 0}));
}

TEST(ImageParse, RadioInformationArea) {
    RadioImage img{};
    auto put = [&](int addr, std::string s) { std::copy(s.begin(), s.end(), img.begin() + addr); };
    put(0x1A11, "RN572");
    img[0x1A16] = 4;
    put(0x1A18, "CN");
    img[0x1A1A] = 0xFF;
    put(0x1A20, "SN-0001   ");
    put(0x1A40, "MAKECODE");  // 8 bytes without a terminator
    put(0x1A48, "U1");
    put(0x1A4C, "9876");      // password: never read here
    put(0x1AA0, std::string(96, 'n'));
    RadioInfoRec info;
    std::array<int16_t, 6> flags{};
    ParseRadioInfo(img, "V100", info, flags);
    EXPECT_EQ(info.Version, "V100");
    EXPECT_EQ(info.ModelCode, "RN572");
    EXPECT_EQ(info.BandIndex, 4);
    EXPECT_EQ(info.AreaCode, "CN");
    EXPECT_EQ(TrimNullStr(info.SerialNo), "SN-0001");
    // The text fills its 8 bytes, so the width has to stop the reader; the next byte already
    // belongs to UserCode.
    EXPECT_EQ(info.MakeCode.raw(), "MAKECODE");
    EXPECT_EQ(info.UserCode.raw(), std::string("U1\0 ", 4));
    EXPECT_EQ(info.MaintainNote.raw(), std::string(96, 'n'));
    EXPECT_EQ(flags, (std::array<int16_t, 6>{}));
}

// ---------------------------------------------------------------- round trip

std::string RandomText(std::mt19937& rng, int maxLen, const std::string& alphabet) {
    // Lengths run from 0 to maxLen, so empty and full-width texts both occur. The alphabet must
    // not be empty, or pick would get the invalid range 0 to -1.
    std::uniform_int_distribution<int> len(0, maxLen), pick(0, static_cast<int>(alphabet.size()) - 1);
    std::string s(static_cast<std::size_t>(len(rng)), ' ');
    for (char& c : s) c = alphabet[pick(rng)];
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Stores text the way a parse returns it, so that records can be compared whole: "AB" in a field
// of 6 becomes "AB", a NUL and three blanks, while six characters leave no room for a NUL.
template <std::size_t N>
void SetText(FixedText<N>& f, const std::string& s) {
    if (s.size() < N) f.assignWithNul(s); else f.assign(s);
}

// Draws values that ValidateForWrite accepts and that the image can represent without loss;
// widening a range here can break the round trip without any fault in the codec.
RadioDataRec RandomRecord(std::mt19937& rng) {
    auto r = [&](int lo, int hi) { return static_cast<int16_t>(std::uniform_int_distribution<int>(lo, hi)(rng)); };
    std::string printable;
    for (int c = 0x21; c < 0x7F; ++c) printable.push_back(static_cast<char>(c));
    const std::string digits = "0123456789", hex = "0123456789ABCDEF";
    auto channel = [&](int no) {
        CHInfoRec ch;
        ch.No = static_cast<int16_t>(no);
        ch.InUse = 1;
        // Multiples of 10 Hz fit the five decimals of the text exactly; the largest value is
        // 999999990 Hz, or 999.99999 MHz.
        ch.RxFre = HzToMHzText(static_cast<int64_t>(std::uniform_int_distribution<int>(0, 99999999)(rng)) * 10);
        ch.Offset = HzToMHzText(static_cast<int64_t>(std::uniform_int_distribution<int>(0, 9999999)(rng)) * 10);
        ch.DecCode = r(0, 282);
        ch.EncCode = r(0, 282);
        // The VFO is number 0 and has no bit in the scan-add bitmap, so a 1 here would be lost.
        ch.ScanAdd = no == 0 ? 0 : r(0, 1);
        SetText(ch.CHName, RandomText(rng, 6, printable));
        if (no != 0) SetText(ch.IDCode, RandomText(rng, 10, digits));
        ch.PTTID = r(0, 3);
        ch.Spacing = r(0, 1);
        ch.TalkAround = r(0, 1);
        // Both flags at once would be stored as code 3 and come back with Reverse 0.
        ch.Reverse = ch.TalkAround ? 0 : r(0, 1);
        ch.TxPower = r(0, 1);
        ch.BusyLock = r(0, 2);
        ch.OptSignal = r(0, 2);
        ch.AutodialMem = r(0, 16);
        ch.Duplex = r(0, 2);
        ch.Whisper = r(0, 1);
        ch.SigRelation = r(0, 1);
        ch.TxInhibit = r(0, 1);
        ch.Scramble = r(0, 1);
        ch.Compander = r(0, 1);
        ch.Reserved1 = r(-5, 5);
        ch.IDCodeLen = r(0, 10);
        return ch;
    };
    RadioDataRec d;
    d.VFO = channel(0);
    std::vector<int> numbers(128);
    for (int i = 0; i < 128; ++i) numbers[i] = i + 1;
    std::shuffle(numbers.begin(), numbers.end(), rng);
    d.CHCount = r(0, 128);
    numbers.resize(static_cast<std::size_t>(d.CHCount));
    std::sort(numbers.begin(), numbers.end());  // a read rebuilds the table in ascending order
    for (int i = 0; i < d.CHCount; ++i) d.CH[i] = channel(numbers[i]);
    // The general loop must run first. It covers the bytes 0x08B0 to 0x08CF, among them those of
    // WorkMode, ResetAllowed and BandExtension, whose conversions do not preserve values up to
    // 255; the lines below narrow them again.
    for (const OptFeatField& f : kOptFeatFields) d.OptFeat.*f.field = r(0, 255);
    d.OptFeat.WorkMode = r(0, 1);
    d.OptFeat.ResetAllowed = r(0, 1);
    d.OptFeat.BandExtension = r(0, 1);
    d.OptFeat.AutodialMem = r(1, 16);
    d.OptFeat.OffsetStep = r(0, 9);
    SetText(d.OptFeat.StartDisplayChar, RandomText(rng, 6, printable));
    for (const KeyField& k : kKeyFields) d.KeyAssign.*k.field = r(0, 255);
    for (const DTMFField& f : kDTMFFields) d.DTMF.*f.field = r(0, 255);
    for (const DTMFCodeField& c : kDTMFCodes) SetText((d.DTMF.*c.field).Code, RandomText(rng, 16, hex));
    for (auto& m : d.DTMF.AutodialMemory) {
        SetText(m.Code, RandomText(rng, 16, hex));
        m.Len = r(0, 16);
    }
    SetText(d.EmbMsg.Line1, RandomText(rng, 32, printable));
    SetText(d.EmbMsg.Line2, RandomText(rng, 32, printable));
    // About one memory in four is left empty; the others take codes 0 to 640, which is 76.00 to
    // 108.00.
    for (auto& f : d.FM.FMCH) f = r(0, 3) == 0 ? std::string() : FMFrequencyText(static_cast<uint16_t>(r(0, 640)));
    d.FM.ScanFre = FMFrequencyText(static_cast<uint16_t>(r(0, 640)));
    for (const FMField& f : kFMFields) d.FM.*f.field = r(0, 255);
    d.FM.SecondCH = r(1, 20);
    d.Model.ModelCode = "RN572";
    d.Model.BandIndex = r(0, 4);
    d.ScanInfo.PriorityCH = r(0, 128);
    d.FleetListCount = r(0, 8);
    return d;
}

TEST(ImageCodec, RoundTripOfRandomRecords) {
    // The fixed seed makes a failing run repeatable with the same standard library; the
    // distributions may give other values under another one.
    std::mt19937 rng(20261217);
    for (int run = 0; run < 300; ++run) {
        const RadioDataRec in = RandomRecord(rng);
        ASSERT_FALSE(ValidateForWrite(in).has_value());
        RadioImage img{};
        BuildRadioImage(in, img);
        RadioDataRec out;
        // What the image does not carry comes from the document that was open.
        out.ScanInfo = in.ScanInfo;
        out.FleetSig = in.FleetSig;
        out.ReservedCount = in.ReservedCount;
        out.ReservedList = in.ReservedList;
        out.FleetListCount = in.FleetListCount;
        out.FleetList = in.FleetList;
        out.FM.SecondCH = in.FM.SecondCH;
        out.OptFeat.OffsetStep = in.OptFeat.OffsetStep;
        // The builder writes model and band into the image from this block, so the second build
        // below could not match without it.
        out.Model = in.Model;
        for (int i = 0; i < 16; ++i) out.DTMF.AutodialMemory[i].Len = in.DTMF.AutodialMemory[i].Len;
        out.VFO.IDCode = in.VFO.IDCode;
        out.VFO.Reserved1 = in.VFO.Reserved1;
        out.VFO.IDCodeLen = in.VFO.IDCodeLen;
        // Copying by position works because both tables are in ascending channel order.
        for (int i = 0; i < in.CHCount; ++i) {
            out.CH[i].Reserved1 = in.CH[i].Reserved1;
            out.CH[i].IDCodeLen = in.CH[i].IDCodeLen;
        }
        std::array<int16_t, 6> flags{};
        ParseRadioImage(img, out, flags);
        // The comparisons go from count to rows to blocks to the whole record, so the first
        // failure names the smallest part that differs.
        ASSERT_EQ(out.CHCount, in.CHCount);
        for (int i = 0; i < in.CHCount; ++i) ASSERT_EQ(out.CH[i], in.CH[i]) << "run " << run << " position " << i;
        ASSERT_EQ(out.VFO, in.VFO) << run;
        ASSERT_EQ(out.OptFeat, in.OptFeat) << run;
        ASSERT_EQ(out.DTMF, in.DTMF) << run;
        ASSERT_EQ(out, in) << run;
        // Building the decoded record gives the same image again.
        RadioImage again{};
        BuildRadioImage(out, again);
        ASSERT_EQ(again, img) << run;
    }
}

TEST(ImageDecoder, ArbitraryImagesNeverFault) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int run = 0; run < 200; ++run) {
        RadioImage img;
        for (auto& b : img) b = static_cast<uint8_t>(byte(rng));
        RadioDataRec d;
        // The start count ranges from -200 to 565, so the parse must set it afresh and cannot rely
        // on what it finds.
        d.CHCount = static_cast<int16_t>(byte(rng) * 3 - 200);  // a damaged count before the read
        std::array<int16_t, 6> flags{};
        ParseRadioImage(img, d, flags);
        EXPECT_GE(d.CHCount, 0);
        EXPECT_LE(d.CHCount, 128);
        RadioInfoRec info;
        ParseRadioInfo(img, "", info, flags);
        RadioImage rebuilt{};
        BuildRadioImage(d, rebuilt);  // whatever was read can be built without leaving the image
    }
}

TEST(WriteCheck, DamagedRecordsAreRefusedNamingChannelAndField) {
    RadioDataRec ok;
    ok.CHCount = 1;
    ok.CH[0] = Channel(5);
    ok.OptFeat.AutodialMem = 1;
    EXPECT_FALSE(ValidateForWrite(ok).has_value());

    // The expected channel is -1 for a problem outside the channels, 0 for the VFO, and otherwise
    // the number found in the row, even when that number is itself wrong, as with 129.
    struct Case { const char* what; std::function<void(RadioDataRec&)> damage; int channel; const char* field; };
    const Case cases[] = {
        {"count", [](RadioDataRec& d) { d.CHCount = 129; }, -1, "CHCount"},
        {"number", [](RadioDataRec& d) { d.CH[0].No = 129; }, 129, "No"},
        {"repeat", [](RadioDataRec& d) { d.CHCount = 2; d.CH[1] = d.CH[0]; }, 5, "No"},
        {"freq", [](RadioDataRec& d) { d.CH[0].RxFre = "4x6.2"; }, 5, "RxFre"},
        {"huge", [](RadioDataRec& d) { d.CH[0].Offset = "9999"; }, 5, "Offset"},
        {"tone", [](RadioDataRec& d) { d.CH[0].DecCode = 283; }, 5, "DecCode"},
        {"pttid", [](RadioDataRec& d) { d.CH[0].PTTID = 4; }, 5, "PTTID"},
        {"duplex", [](RadioDataRec& d) { d.CH[0].Duplex = 3; }, 5, "Duplex"},
        {"vfo", [](RadioDataRec& d) { d.VFO.EncCode = -1; }, 0, "EncCode"},
        {"vfo numbered like a channel", [](RadioDataRec& d) { d.VFO.No = 5; }, 0, "No"},
        {"opt", [](RadioDataRec& d) { d.OptFeat.TOT = 256; }, -1, "TOT"},
        {"fm", [](RadioDataRec& d) { d.FM.WorkCH = -1; }, -1, "WorkCH"},
    };
    for (const Case& c : cases) {
        RadioDataRec d = ok;
        c.damage(d);
        const auto p = ValidateForWrite(d);
        ASSERT_TRUE(p.has_value()) << c.what;
        EXPECT_EQ(p->channel, c.channel) << c.what;
        EXPECT_EQ(p->field, c.field) << c.what;
    }
    EXPECT_EQ(WriteProblemMessage({5, 1, "RxFre"}, Language::English),
              "Channel 5, field RxFre: cannot be written to the radio. Please correct it first.");
    // A damaged record never makes the builder write outside the image.
    RadioDataRec bad = ok;
    // This record skips ValidateForWrite on purpose: the builder has to cope with a count beyond
    // the table and a negative channel number by itself.
    bad.CHCount = 1000;
    bad.CH[0].No = -3;
    RadioImage img{};
    BuildRadioImage(bad, img);
}

}  // namespace
}  // namespace tmk
