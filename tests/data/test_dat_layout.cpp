/*
 * Pins the byte layout of the data file: where each field lies, how numbers and texts are stored,
 * and that encoding and decoding undo each other. A record is filled through the layout table,
 * encoded, and then read back by small helpers at offsets written out by hand, so a mistake in the
 * table cannot hide behind itself. Noise bytes are then sent the other way, through the decoder
 * and back.
 */
#include <gtest/gtest.h>

#include "data/dat_layout.h"

using namespace tmk;
using tmk::layout::IsContiguous;
using tmk::layout::Locate;

namespace {

// Fills every field of the record, through the layout, with values that
// differ from field to field (texts get bytes counting up).
void FillDistinct(const layout::Layout& l, void* record, int& counter) {
    // The layout is walked in field order with one counter shared by all levels, so CH[0] and
    // CH[1] get different values and a swapped or shifted element shows up.
    for (const auto& f : l.fields) {
        for (std::size_t i = 0; i < f.count; ++i) {
            void* e = f.at(record, i);
            switch (f.kind) {
                // The first value would be -2993 (1 * 7 - 3000), so negative numbers are covered
                // too. Later values may wrap, but 7 is odd, so a wrapped value repeats only after
                // 65536 counts, and each count stands for at least one byte of an 11185-byte file.
                case layout::Kind::Int16: *static_cast<int16_t*>(e) = static_cast<int16_t>(++counter * 7 - 3000); break;
                // With fewer than 11185 counts the product stays near 1.1 billion at most, which
                // fits an int32_t.
                case layout::Kind::Int32: *static_cast<int32_t*>(e) = ++counter * 100003 - 1; break;
                case layout::Kind::Text:
                    // The byte wraps after 256 counts, so texts also hold NULs and bytes above
                    // 127; code that stopped at a NUL would fail the round trip.
                    for (std::size_t k = 0; k < f.width; ++k)
                        static_cast<char*>(e)[k] = static_cast<char>(++counter);
                    break;
                case layout::Kind::Record: FillDistinct(*f.sub, e, counter); break;
            }
        }
    }
}

int16_t I16At(const std::vector<uint8_t>& b, std::size_t off) {
    return static_cast<int16_t>(b[off] | (b[off + 1] << 8));
}
// The top byte is widened to unsigned before the shift, because 0xFF shifted by 24 does not fit a
// signed int.
int32_t I32At(const std::vector<uint8_t>& b, std::size_t off) {
    return static_cast<int32_t>(b[off] | (b[off + 1] << 8) | (b[off + 2] << 16) |
                                (static_cast<uint32_t>(b[off + 3]) << 24));
}
// Takes n raw bytes, NULs and padding included, to match what raw() returns.
std::string TextAt(const std::vector<uint8_t>& b, std::size_t off, std::size_t n) {
    return std::string(b.begin() + static_cast<long>(off), b.begin() + static_cast<long>(off + n));
}

}  // namespace

TEST(DatLayout, TableIsContiguousAndHasTheFileSize) {
    EXPECT_TRUE(IsContiguous(dat::kDataFile));
    EXPECT_EQ(dat::kDataFile.size, 11185u);
    struct Case { const char* path; std::size_t offset; };
    // Fields follow each other without padding: Model.ModelCode takes 5 bytes from 10064, so
    // BandIndex starts at the odd offset 10069. Array offsets come from the element size, as in
    // CH[127].IDCodeLen: 80 + 78 * 127 + 76 = 10062.
    const Case cases[] = {
        {"VFO", 0}, {"CHCount", 78}, {"CH", 80}, {"CH[1]", 158}, {"CH[127].IDCodeLen", 10062},
        {"Model.ModelCode", 10064}, {"Model.BandIndex", 10069}, {"OptFeat", 10071},
        {"OptFeat.StartDisplayChar", 10139}, {"KeyAssign", 10145}, {"ScanInfo", 10151},
        {"DTMF", 10165}, {"DTMF.BOTCode", 10189}, {"DTMF.EOTCode", 10207}, {"DTMF.StunCode", 10225},
        {"DTMF.KillCode", 10243}, {"DTMF.AutodialMemory", 10261}, {"DTMF.AutodialMemory[15].Code", 10533},
        {"FleetSig", 10549}, {"FleetSig.OwnID", 10551}, {"FleetSig.PTTSideTone", 10565},
        {"ReservedCount", 10567}, {"ReservedList", 10569}, {"ReservedList[1].ResText2", 10601},
        {"EmbMsg.Line1", 10921}, {"EmbMsg.Line2", 10953}, {"FleetListCount", 10985},
        {"FleetList", 10987}, {"FleetList[7].ID", 11047}, {"FM", 11051}, {"FM.FMCH[19]", 11165},
        {"FM.Mode", 11171}, {"FM.SecondCH", 11177}, {"FM.ScanFre", 11179},
    };
    for (const auto& c : cases) {
        const auto at = Locate(dat::kDataFile, c.path);
        // Must stop the test on failure, since the next line dereferences the result.
        ASSERT_TRUE(at) << c.path;
        EXPECT_EQ(at->offset, c.offset) << c.path;
    }
}

TEST(DatLayout, GoldenRecordLandsAtTheFileOffsetsAndRoundTrips) {
    RadioDataRec data;
    int counter = 0;
    FillDistinct(dat::kDataFile, &data, counter);
    data.CHCount = 3;  // entries 4..128 are stale and still stored
    const auto bytes = EncodeDataFile(data);
    ASSERT_EQ(bytes.size(), 11185u);

    // Spot checks against the record itself, at offsets written out by hand.
    EXPECT_EQ(I16At(bytes, 0), data.VFO.No);
    EXPECT_EQ(TextAt(bytes, 4, 9), data.VFO.RxFre.raw());
    EXPECT_EQ(I16At(bytes, 78), 3);
    // CH[5] lies beyond the count of 3, at 80 + 390 = 470, and is stored all the same.
    EXPECT_EQ(I16At(bytes, 80 + 78 * 5), data.CH[5].No);
    EXPECT_EQ(TextAt(bytes, 80 + 78 * 100 + 38, 10), data.CH[100].IDCode.raw());
    EXPECT_EQ(I16At(bytes, 80 + 78 * 127 + 76), data.CH[127].IDCodeLen);
    EXPECT_EQ(TextAt(bytes, 10064, 5), data.Model.ModelCode.raw());
    EXPECT_EQ(I16At(bytes, 10069), data.Model.BandIndex);
    EXPECT_EQ(I16At(bytes, 10071 + 66), data.OptFeat.ResetAllowed);
    EXPECT_EQ(TextAt(bytes, 10071 + 68, 6), data.OptFeat.StartDisplayChar.raw());
    EXPECT_EQ(I16At(bytes, 10149), data.KeyAssign.PF1Short);
    EXPECT_EQ(I16At(bytes, 10163), data.ScanInfo.TXDwell);
    EXPECT_EQ(I16At(bytes, 10187), data.DTMF.AutoResetTimer);
    EXPECT_EQ(I16At(bytes, 10243), data.DTMF.KillCode.Len);
    EXPECT_EQ(TextAt(bytes, 10261 + 18 * 3 + 2, 16), data.DTMF.AutodialMemory[3].Code.raw());
    EXPECT_EQ(I16At(bytes, 10549), data.FleetSig.OwnFleet);
    EXPECT_EQ(I32At(bytes, 10551), data.FleetSig.OwnID);
    EXPECT_EQ(I32At(bytes, 10557), data.FleetSig.TxDelay);
    EXPECT_EQ(I32At(bytes, 10561), data.FleetSig.MsgTimer);
    EXPECT_EQ(I16At(bytes, 10567), data.ReservedCount);
    EXPECT_EQ(TextAt(bytes, 10569 + 22 * 15 + 10, 8), data.ReservedList[15].ResText2.raw());
    EXPECT_EQ(TextAt(bytes, 10953, 32), data.EmbMsg.Line2.raw());
    EXPECT_EQ(I16At(bytes, 10985), data.FleetListCount);
    EXPECT_EQ(I32At(bytes, 10987 + 8 * 2 + 4), data.FleetList[2].ID);
    EXPECT_EQ(TextAt(bytes, 11051 + 6 * 7, 6), data.FM.FMCH[7].raw());
    EXPECT_EQ(I16At(bytes, 11177), data.FM.SecondCH);
    EXPECT_EQ(TextAt(bytes, 11179, 6), data.FM.ScanFre.raw());

    // Record -> bytes -> record, and bytes -> record -> bytes.
    EXPECT_EQ(DecodeDataFile(bytes), data);
    std::vector<uint8_t> noise(11185);
    uint32_t x = 12345;
    // A fixed seed makes the noise the same in each run. The byte is taken from bits 16 to 23
    // because the low bits of such a generator repeat quickly.
    for (auto& b : noise) b = static_cast<uint8_t>((x = x * 1103515245u + 12345u) >> 16);
    // Arbitrary bytes have to survive, so the decoder may not clamp a count or trim a text; that
    // is left to the code that loads the document.
    EXPECT_EQ(EncodeDataFile(DecodeDataFile(noise)), noise);
}

TEST(DatLayout, NegativeNumbersAreTwosComplementLittleEndian) {
    RadioDataRec data;
    data.CHCount = -2;
    data.FleetSig.OwnID = -1000;
    const auto bytes = EncodeDataFile(data);
    EXPECT_EQ(bytes[78], 0xFE);
    EXPECT_EQ(bytes[79], 0xFF);
    EXPECT_EQ(I32At(bytes, 10551), -1000);
    // -1000 is 0xFFFFFC18, so the lowest byte, 0x18, comes first and 0xFF last.
    EXPECT_EQ(bytes[10551], 0x18);
    EXPECT_EQ(bytes[10554], 0xFF);
}
