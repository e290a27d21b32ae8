// The information image layout, the record codec, the band table, the
// serial number increment and the transfers between record and controls.
#include <gtest/gtest.h>

#include <functional>

#include "setuptool/info_view.h"
#include "setuptool/radio_info.h"
#include "support/scripted_prompter.h"

using namespace tmk;
using namespace tmk::setuptool;

namespace {

// One expected row per field, kept apart from kInfoLayout so that a slip in the layout cannot also
// alter what it is checked against.
struct Golden {
    InfoField field;
    int addr;
    int len;
    bool written;
};
// Written out by hand from the radio's information area.
constexpr Golden kGolden[] = {
    {InfoField::OptionFlags, 0x1A10, 1, false},   {InfoField::ModelCode, 0x1A11, 5, false},
    {InfoField::BandIndex, 0x1A16, 1, true},      {InfoField::AreaCode, 0x1A18, 4, false},
    {InfoField::SerialNo, 0x1A20, 16, false},     {InfoField::ProductDate, 0x1A30, 16, false},
    {InfoField::MakeCode, 0x1A40, 8, false},      {InfoField::UserCode, 0x1A48, 4, false},
    {InfoField::ProgramPassword, 0x1A4C, 4, true}, {InfoField::MaintainDate, 0x1A50, 16, false},
    {InfoField::DealerCode, 0x1A60, 16, true},    {InfoField::StockDate, 0x1A70, 16, true},
    {InfoField::SellDate, 0x1A80, 16, true},      {InfoField::Seller, 0x1A90, 16, true},
    {InfoField::MaintainNote, 0x1AA0, 96, false}, {InfoField::ProtectQuestion, 0x1B00, 16, true},
    {InfoField::ProtectAnswer, 0x1B10, 8, true},
};

// Writes just the characters, with no terminator and no padding, so whatever the image held behind
// them stays and decides where the text ends.
void Put(InfoImage& img, int addr, std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) img.at(addr + static_cast<int>(i)) = static_cast<uint8_t>(s[i]);
}

}  // namespace

// Compares the layout with the hand-written table, then walks it as a chain in which each field
// must begin where the one before ended.
TEST(SetupImageLayout, FieldsSitAtTheirAddressesAndFillTheAreaWithoutGap) {
    for (const auto& g : kGolden) {
        const auto& f = InfoFieldOf(g.field);
        EXPECT_EQ(f.addr, g.addr) << f.name;
        EXPECT_EQ(f.len, g.len) << f.name;
        EXPECT_EQ(f.written, g.written) << f.name;
    }
    // The order of kInfoLayout matters here. The chain also needs entries for bytes that kGolden
    // does not list: 0x1A17, 0x1A1C to 0x1A1F and 0x1B18 to 0x1B1F. From 0x1A10 the 272 bytes
    // (0x110) end at 0x1B1F.
    int next = kInfoFirst;
    for (const auto& f : kInfoLayout) {
        EXPECT_EQ(f.addr, next) << f.name;
        next = f.addr + f.len;
    }
    EXPECT_EQ(next, kInfoLast + 1);
    EXPECT_EQ(kInfoSize, 272);
    // Every written field lies in a block that a write sends.
    for (const auto& f : kInfoLayout) {
        if (!f.written) continue;
        // Rounds the address down to its 16-byte block: the password at 0x1A4C belongs to block
        // 0x1A40. A field marked as written outside the sent blocks would be encoded but never
        // reach the radio.
        const int block = f.addr & ~0xF;
        EXPECT_NE(std::find(std::begin(kWrittenInfoBlocks), std::end(kWrittenInfoBlocks), block),
                  std::end(kWrittenInfoBlocks)) << f.name;
    }
}

// Covers the ways a text can end: at a 0x00, at an erased 0xFF byte, or at the full width of its
// field.
TEST(SetupImageCodec, ParseTakesFlagsModelBandAndTextsUpToTheirEnd) {
    InfoImage img;
    // Starts from erased memory, so a field that gets no text below, such as the user code, must
    // come out empty and not as a run of 0xFF characters.
    img.bytes.fill(0xFF);
    // 0x15 sets bits 0, 2 and 4, so three of the five flags are expected as 1 and the other two as
    // 0.
    img.at(0x1A10) = 0x15;
    Put(img, 0x1A11, "RN572");
    img.at(0x1A16) = 7;
    Put(img, 0x1A18, "AB");
    img.at(0x1A1A) = 0x00;
    Put(img, 0x1A20, "2026121700000001");  // full length, no terminator
    img.at(0x1A30) = 0x00;                  // empty by 0x00
    Put(img, 0x1A40, "12-1-E-1");
    Put(img, 0x1A4C, "12");
    img.at(0x1A4E) = 0x00;
    Put(img, 0x1A60, "DEAL ");  // trailing blank cut by the reader
    img.at(0x1A65) = 0x00;
    Put(img, 0x1B00, "my phone 4-bit");
    img.at(0x1B0E) = 0x00;
    // No 0x00 follows these four characters; the erased byte at 0x1B14 has to end the answer.
    Put(img, 0x1B10, "3456");

    RadioInfoRec rec;
    // The version has no place in the image, so parsing must leave the value the record already
    // had.
    rec.Version = "V9";
    ProtectData p;
    ParseInfoImage(img, rec, p);
    EXPECT_EQ(rec.FMRadio, 1);
    EXPECT_EQ(rec.Upend, 0);
    EXPECT_EQ(rec.Factory, 1);
    EXPECT_EQ(rec.Squelch2, 0);
    EXPECT_EQ(rec.RemoteTheftAlarm, 1);
    EXPECT_EQ(rec.ModelCode, "RN572");
    EXPECT_EQ(rec.BandIndex, 7);
    EXPECT_EQ(rec.AreaCode, "AB");
    EXPECT_EQ(rec.SerialNo.raw(), "2026121700000001");
    EXPECT_EQ(TrimNullStr(rec.ProductDate), "");
    EXPECT_EQ(rec.MakeCode.raw(), "12-1-E-1");
    // A text shorter than its field is stored with one NUL behind it and blanks up to the width:
    // "12", NUL, blank for four bytes. A text that fills the field, like the serial number above,
    // has no NUL at all.
    EXPECT_EQ(rec.ProgramPassword.raw(), std::string("12\0 ", 4));
    EXPECT_EQ(TrimNullStr(rec.UserCode), "");  // erased bytes read as empty
    EXPECT_EQ(rec.DealerCode.raw(), std::string("DEAL\0           ", 16));
    EXPECT_EQ(TrimNullStr(p.ProtectQuestion), "my phone 4-bit");
    EXPECT_EQ(TrimNullStr(p.ProtectAnswer), "3456");
    EXPECT_EQ(rec.Version, "V9");
    EXPECT_TRUE(IsModelOK(img));
    // 0x1A15 is the last of the five model bytes; spoiling that one alone must be enough for the
    // model to be refused.
    img.at(0x1A15) = 0xFF;
    EXPECT_FALSE(IsModelOK(img));
}

// Encoding starts from what was read from the radio and replaces parts of it. The bytes allowed to
// change are the band at 0x1A16, the password at 0x1A4C to 0x1A4F, and 0x1A60 to 0x1A9F, which
// hold the dealer, both dates and the seller.
TEST(SetupImageCodec, EncodeChangesOnlyBandPasswordAndDealerBytes) {
    InfoImage img;
    // The pattern runs from 0x80 to 0xB1, never 0x00, so a zero found later was put there by the
    // encoder and a stray write into a neighbouring field shows up.
    for (int i = 0; i < kInfoSize; ++i) img.bytes[static_cast<std::size_t>(i)] = static_cast<uint8_t>(0x80 + i % 50);
    FunBlock fun;
    for (int i = 0; i < 16; ++i) fun.bytes[static_cast<std::size_t>(i)] = static_cast<uint8_t>(i + 1);
    const InfoImage before = img;
    const FunBlock funBefore = fun;

    RadioInfoRec rec = InitDefaultRecord({2026, 12, 17, "2026-12-17"});
    rec.BandIndex = 2;
    rec.ProgramPassword = "12";
    rec.DealerCode.assignWithNul("ABCDE");
    rec.StockDate = "";
    rec.SellDate.assignWithNul("2026-01-02");
    // 24 characters for a 16-byte field: the text must be cut to "Seller with a lo" and must not
    // run on into the note at 0x1AA0.
    rec.Seller.assignWithNul("Seller with a long name!");
    EncodeDealerInfo(rec, img, fun);

    // The band is kept in two places, the identity block at 0x0A56 and the information area at
    // 0x1A16, and one encode has to set both to 2. The byte at 0x0A56 was 7 before.
    EXPECT_EQ(fun.at(0x0A56), 2);
    for (int a = 0x0A50; a <= 0x0A5F; ++a) {
        if (a == 0x0A56) continue;
        EXPECT_EQ(fun.at(a), funBefore.at(a));
    }
    EXPECT_EQ(img.at(0x1A16), 2);
    // The eleven bytes after the five letters are zero in this array, so the comparison also
    // proves that the old dealer text is wiped to the end of its field.
    const uint8_t dealer[16] = {'A', 'B', 'C', 'D', 'E'};
    EXPECT_TRUE(std::equal(dealer, dealer + 16, img.block(0x1A60).begin()));
    // An empty text clears its whole field with zeros; it does not leave the old bytes in place.
    for (int a = 0x1A70; a < 0x1A80; ++a) EXPECT_EQ(img.at(a), 0) << std::hex << a;
    EXPECT_EQ(ReadImageText(img, 0x1A4C, 4), "12");
    EXPECT_EQ(img.at(0x1A4E), 0);
    EXPECT_EQ(ReadImageText(img, 0x1A90, 16), "Seller with a lo");
    // Every other byte stays as it was.
    const auto changed = [](int a) {
        return a == 0x1A16 || (a >= 0x1A4C && a < 0x1A50) || (a >= 0x1A60 && a < 0x1AA0);
    };
    // Sweeps the whole area, so fields the encoder has no business with, such as the serial number
    // and the option flags, are checked byte by byte.
    for (int a = kInfoFirst; a <= kInfoLast; ++a) {
        if (changed(a)) continue;
        EXPECT_EQ(img.at(a), before.at(a)) << std::hex << a;
    }
}

// A block is accepted by its address. The accepted ones here are the last information block,
// 0x1B10, and the identity block, 0x0A50; the refused ones lie directly beyond the ends of those
// ranges.
TEST(SetupImageCodec, StoreBlockTakesInfoBlocksAndTheIdentityBlockOnly) {
    InfoImage img;
    FunBlock fun;
    std::array<uint8_t, 16> data;
    data.fill(0x33);
    EXPECT_TRUE(StoreBlock(img, fun, 0x1B10, data));
    EXPECT_EQ(img.at(0x1B1F), 0x33);
    EXPECT_TRUE(StoreBlock(img, fun, 0x0A50, data));
    EXPECT_EQ(fun.at(0x0A5F), 0x33);
    // A refused block must return false and leave the image as it was, not store a part of the
    // data.
    const InfoImage keep = img;
    EXPECT_FALSE(StoreBlock(img, fun, 0x1B20, data));
    EXPECT_FALSE(StoreBlock(img, fun, 0x1A00, data));
    EXPECT_FALSE(StoreBlock(img, fun, 0x0A60, data));
    EXPECT_EQ(img, keep);
}

// The serial number is the date as eight digits followed by a counter of eight, filling all 16
// characters. A month and day of one digit show the zero padding: 2026, 3, 9 gives 20260309. The
// manufacture code starts with the padded month, while the product date is the given text
// unchanged.
TEST(SetupRecord, DefaultsFillSerialAndManufactureCodeToTheirWidth) {
    const RadioInfoRec r = InitDefaultRecord({2026, 3, 9, "2026/3/9"});
    EXPECT_EQ(r.SerialNo.raw(), "2026030900000001");
    EXPECT_EQ(r.MakeCode.raw(), "03-1-E-1");
    EXPECT_EQ(TrimNullStr(r.UserCode), "001A");
    EXPECT_EQ(TrimNullStr(r.ProductDate), "2026/3/9");
    EXPECT_EQ(r.BandIndex, 4);
    EXPECT_EQ(r.Version, "V3.00");
    EXPECT_EQ(r.ModelCode, "RN572");
    EXPECT_EQ(TrimNullStr(r.ProgramPassword), "");
    EXPECT_EQ(TrimNullStr(r.DealerCode), "");
}

// Looks bands up in both directions. An index outside the table, such as 5 or -1, gives the text
// of entry 0.
TEST(SetupRecord, BandTableAndModelNames) {
    const std::pair<int16_t, const char*> bands[] = {
        {0, "136 - 174 MHz"}, {1, "200 - 260 MHz"}, {2, "400 - 480 MHz"}, {3, "144 - 146 MHz"},
        {4, "476 - 477.995 MHz"}, {5, "136 - 174 MHz"}, {-1, "136 - 174 MHz"}};
    for (const auto& [i, t] : bands) EXPECT_EQ(GetFreStr(i), t) << i;
    EXPECT_EQ(GetFreIndex("476 - 477.995 MHz"), 4);
    // The text must match exactly, letter case and blanks included. An unknown text gives 0, which
    // is also the index of a real band, so a caller cannot tell the two apart.
    EXPECT_EQ(GetFreIndex("476 - 477.995 mhz"), 0);
    EXPECT_EQ(GetFreIndex("476-477.995 MHz"), 0);
    EXPECT_EQ(GetModelCode("TMK27P"), "RN572");
    // Trailing blanks are ignored in a model name, and a name that is not known comes back as it
    // was given.
    EXPECT_EQ(GetModelCode("TMK27P  "), "RN572");
    EXPECT_EQ(GetModelCode("Other"), "Other");
}

// In a text longer than eight characters the first eight are kept and the rest is counted up,
// padded to eight digits: "123456789" splits into "12345678" and 9, giving "12345678" and
// "00000010". A short text like "12" is counted as a whole. When the part to count is not made of
// digits alone, or is empty, the text stays as it is.
TEST(SetupRecord, SerialNumberIsRaisedByOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"2026121700000001", "2026121700000002"},
        {"2026121799999999", "2026121710000000"},  // nine digits, cut to the field
        {"12", "00000013"},
        {"ABC", "ABC"},
        {"20261217ABCD", "20261217ABCD"},
        {"-5", "-5"},
        {"", ""},
        {"123456789", "1234567800000010"},
    };
    for (const auto& [in, out] : cases) {
        FixedText<16> s;
        s.assignWithNul(in);
        RaiseSerialNo(s);
        EXPECT_EQ(TrimNullStr(s), out) << in;
    }
}

// Follows one record through the display rules for the band list and for the flag that says
// whether the protect fields are to be shown.
TEST(SetupView, ShowByDataFallsBackToFirstBandItemAndHidesProtectWhenAnswerMatches) {
    RadioInfoRec rec = InitDefaultRecord({2026, 12, 17, "x"});
    // Index 1 is a valid entry of the band table, "200 - 260 MHz", but the window does not offer
    // it, so the view shows "400 - 480 MHz" instead.
    rec.BandIndex = 1;
    rec.ProgramPassword.assignWithNul("12");
    ProtectData p;
    p.ProtectAnswer.assignWithNul("abc");
    p.EnteredAnswer.assignWithNul("abc");
    // Starts as true so that the false expected below can come only from the call.
    bool show = true;
    InfoView v = ShowByData(rec, p, &show);
    EXPECT_EQ(v.bandText, "400 - 480 MHz");
    EXPECT_EQ(v.modelText, "TMK27P");
    EXPECT_EQ(v.text[12], "12");
    EXPECT_EQ(v.text[1], TrimNullStr(rec.SerialNo));
    EXPECT_FALSE(show);
    p.EnteredAnswer.assignWithNul("ABC");  // letter case counts
    ShowByData(rec, p, &show);
    EXPECT_TRUE(show);
    // With no answer stored there is nothing to protect, so the flag is false even though the
    // entered answer still holds "ABC" and does not match.
    p.ProtectAnswer.assignWithNul("");
    ShowByData(rec, p, &show);
    EXPECT_FALSE(show);
}

// Runs the same edit with both replies to the band question. Cancel turns back the band alone: the
// record keeps 4 and the view returns to the radio's band, while the dealer text is taken over
// either way.
TEST(SetupView, GetDataByShowAsksOnBandChangeAndKeepsRadioBandOnCancel) {
    for (const bool ok : {true, false}) {
        RadioInfoRec rec = InitDefaultRecord({2026, 12, 17, "x"});
        rec.BandIndex = 4;
        ProtectData p;
        p.OldPassword.assignWithNul("12");
        InfoView v = ShowByData(rec, p);
        v.bandText = "400 - 480 MHz";
        v.text[8] = "dealer  ";
        // The defaults leave the password box empty, so it is filled here to equal the old
        // password; otherwise PasswordChanged would be set.
        v.text[12] = "12";
        test::ScriptedPrompter prompter;
        prompter.answers.push_back(ok ? PromptAnswer::OK : PromptAnswer::Cancel);
        GetDataByShow(v, rec, p, prompter, Language::Chinese);
        ASSERT_EQ(prompter.log.size(), 1u);
        EXPECT_EQ(prompter.log[0].text, "频段类型不同。是否覆盖？");
        EXPECT_EQ(prompter.log[0].buttons, PromptButtons::OKCancel);
        EXPECT_EQ(rec.BandIndex, ok ? 2 : 4);
        EXPECT_EQ(v.bandText, ok ? "400 - 480 MHz" : "476 - 477.995 MHz");
        EXPECT_EQ(rec.DealerCode.raw(), "dealer          ");
        EXPECT_FALSE(p.PasswordChanged);
    }
    // The band is left as shown this time, so no question may appear, and a password of "9" where
    // there was none before must count as a change.
    RadioInfoRec rec = InitDefaultRecord({2026, 12, 17, "x"});
    ProtectData p;
    InfoView v = ShowByData(rec, p);
    v.text[12] = "9";
    test::ScriptedPrompter prompter;
    GetDataByShow(v, rec, p, prompter, Language::English);
    EXPECT_TRUE(prompter.log.empty());
    EXPECT_TRUE(p.PasswordChanged);
}

// Gives the text fields different contents in one image, so a field parsed into the wrong member
// or read from a neighbour's address shows up as the wrong first letter.
TEST(SetupImageCodec, EveryTextFieldLandsInItsOwnRecordField) {
    using Get = std::function<std::string(const setuptool::RadioInfoRec&, const ProtectData&)>;
    const std::pair<InfoField, Get> fields[] = {
        {InfoField::SerialNo, [](auto& r, auto&) { return TrimNullStr(r.SerialNo); }},
        {InfoField::ProductDate, [](auto& r, auto&) { return TrimNullStr(r.ProductDate); }},
        {InfoField::MakeCode, [](auto& r, auto&) { return TrimNullStr(r.MakeCode); }},
        {InfoField::UserCode, [](auto& r, auto&) { return TrimNullStr(r.UserCode); }},
        {InfoField::ProgramPassword, [](auto& r, auto&) { return TrimNullStr(r.ProgramPassword); }},
        {InfoField::MaintainDate, [](auto& r, auto&) { return TrimNullStr(r.MaintainDate); }},
        {InfoField::DealerCode, [](auto& r, auto&) { return TrimNullStr(r.DealerCode); }},
        {InfoField::StockDate, [](auto& r, auto&) { return TrimNullStr(r.StockDate); }},
        {InfoField::SellDate, [](auto& r, auto&) { return TrimNullStr(r.SellDate); }},
        {InfoField::Seller, [](auto& r, auto&) { return TrimNullStr(r.Seller); }},
        {InfoField::MaintainNote, [](auto& r, auto&) { return TrimNullStr(r.MaintainNote); }},
        {InfoField::ProtectQuestion, [](auto&, auto& p) { return TrimNullStr(p.ProtectQuestion); }},
        {InfoField::ProtectAnswer, [](auto&, auto& p) { return TrimNullStr(p.ProtectAnswer); }},
        {InfoField::ModelCode, [](auto& r, auto&) { return r.ModelCode; }},
        {InfoField::AreaCode, [](auto& r, auto&) { return r.AreaCode; }},
    };
    InfoImage img;
    int n = 0;
    for (const auto& [field, get] : fields) {
        const auto& f = InfoFieldOf(field);
        // The first letter runs from a to o over the 15 fields: the serial number gets "axyz", the
        // area code "oxyz". In the four-byte fields this fills the width and leaves no room for a
        // terminator.
        PutStrToImage(img, f.addr, f.len, std::string(1, static_cast<char>('a' + n++)) + "xyz");
    }
    setuptool::RadioInfoRec rec;
    ProtectData p;
    ParseInfoImage(img, rec, p);
    // The counter starts again and the list is walked in the same order, so each field is compared
    // with the letter it was given.
    n = 0;
    for (const auto& [field, get] : fields) {
        const auto& f = InfoFieldOf(field);
        EXPECT_EQ(get(rec, p), (std::string(1, static_cast<char>('a' + n++)) + "xyz").substr(0, f.len)) << f.name;
    }
}
