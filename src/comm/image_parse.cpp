/*
 * Turns a memory image read from the radio back into records, the counterpart of the image
 * builder. ParseRadioImage decodes the channels and settings, ParseRadioInfo the information area,
 * and both merge the feature flags. Decoding goes over the existing record: what the image does
 * not carry, such as the Model part, keeps its earlier value. Channels are packed in ascending
 * order, with CHCount as the running position, so the count has to be reset before the first one.
 */
#include "comm/image_parse.h"

#include "data/fixed_text.h"
#include "platform/number_text.h"

namespace tmk {
namespace {

using namespace image;

uint32_t GetBE32(const RadioImage& img, int addr) {
    // Each byte is widened to 32 bits unsigned before its shift; as a plain int, a top byte of
    // 0x80 or more would reach the sign bit.
    return (uint32_t{img[addr]} << 24) | (uint32_t{img[addr + 1]} << 16) |
           (uint32_t{img[addr + 2]} << 8) | uint32_t{img[addr + 3]};
}

uint16_t GetBE16(const RadioImage& img, int addr) {
    return static_cast<uint16_t>((img[addr] << 8) | img[addr + 1]);
}

// Bytes from the address up to the first 0x00 or 0xFF, at most `max`.
std::string TakeText(const RadioImage& img, int addr, int max) {
    std::string s;
    for (int i = 0; i < max; ++i) {
        const uint8_t b = img[addr + i];
        if (b == 0x00 || b == 0xFF) break;
        s.push_back(static_cast<char>(b));
    }
    return s;
}

// A record text: the bytes taken, with a NUL after them when fewer than the
// width were taken, stored left-aligned.
template <std::size_t N>
void StoreTaken(FixedText<N>& field, const std::string& taken, int width) {
    if (static_cast<int>(taken.size()) < width)
        field.assignWithNul(taken);
    else
        field.assign(taken);
}

std::string FrequencyText(uint32_t hz) { return HzToMHzText(hz); }

}  // namespace

std::string FMFrequencyText(uint16_t code) {
    // Code 230 gives 230 * 5 + 7600 = 8750, or 87.50 MHz. The highest valid code is 640 (108.00
    // MHz), so the empty mark 0xFFFF falls out of range and gives an empty text.
    const int hundredths = code * kFMStepHundredths + kFMLowHundredths;
    if (hundredths < kFMLowHundredths || hundredths > kFMHighHundredths) return {};
    return FormatScaled(hundredths, 2);
}

void DecodeChannel(const RadioImage& img, int number, RadioDataRec& data) {
    CHInfoRec ch;
    int slot;
    if (number == 0) {
        // Starts from the present VFO, so fields the slot has no room for survive the read.
        ch = data.VFO;
        ch.No = 0;
        ch.InUse = 1;
        ch.ScanAdd = 0;
        slot = kVFOSlot;
    } else {
        if (number < 1 || number > kMaxChannels) return;
        // An absent channel returns before the count moves, so the records stay without gaps: with
        // only channels 1 and 5 present, they land in CH[0] and CH[1].
        if (!(img[BitmapByte(kPresentBitmap, number)] & BitmapMask(number))) return;
        if (data.CHCount < 0 || data.CHCount >= kMaxChannels) return;  // a damaged count has no room
        ++data.CHCount;
        // The copy starts from whatever record held this position before, which may have been
        // another channel; anything not decoded below is carried over from it.
        ch = data.CH[data.CHCount - 1];
        ch.No = static_cast<int16_t>(number);
        ch.InUse = 1;
        ch.ScanAdd = (img[BitmapByte(kScanAddBitmap, number)] & BitmapMask(number)) ? 1 : 0;
        slot = SlotAddr(number);
    }
    ch.RxFre = FrequencyText(GetBE32(img, slot + kSlotRxFre));
    ch.Offset = FrequencyText(GetBE32(img, slot + kSlotOffset));

    const uint8_t flags = img[slot + kSlotFlags];
    const uint8_t dec = img[slot + kSlotDecCode];
    const uint8_t enc = img[slot + kSlotEncCode];
    // Undoes StoreTone of the builder: 51 with its flag set gives index 167, without it 51. Codes
    // up to 50 ignore the flag, as they have no inverted form.
    ch.DecCode = static_cast<int16_t>(dec + ((dec > kPlainToneLast && (flags & kDecInvertBit)) ? kInvertedToneShift : 0));
    ch.EncCode = static_cast<int16_t>(enc + ((enc > kPlainToneLast && (flags & kEncInvertBit)) ? kInvertedToneShift : 0));

    for (const SlotField& f : kSlotFields)
        ch.*f.field = static_cast<int16_t>((img[slot + f.byte] >> f.shift) & ((1 << f.width) - 1));
    const int duplex = kCodeToDuplex[(flags >> kDuplexShift) & 3];
    // Stored code 3 has no meaning in the record, so the value copied in above stays.
    if (duplex >= 0) ch.Duplex = static_cast<int16_t>(duplex);
    const int talk = (img[slot + kSlotOptions] >> kTalkAroundShift) & 3;
    // Codes 0 and 1 clear both settings. At most one of the two is set after a read.
    ch.TalkAround = talk == 3 ? 1 : 0;
    ch.Reverse = talk == 2 ? 1 : 0;

    if (number == 0) {
        StoreTaken(ch.CHName, TakeText(img, kVFOName, kNameSize), kNameSize);
        data.VFO = ch;
        return;
    }
    StoreTaken(ch.CHName, TakeText(img, NameAddr(number), kNameSize), kNameSize);
    // Only the first 10 of the 16 stored bytes are taken.
    StoreTaken(ch.IDCode, TakeText(img, IDCodeAddr(number), kIDCodeChars), kIDCodeChars);
    // The finished copy goes back to the position that the increment above reserved.
    data.CH[data.CHCount - 1] = ch;
}

void DecodeEmbMsg(const RadioImage& img, EmbMsgRec& msg) {
    for (const LineField& l : kEmbMsgLines) {
        // TakeText won't do here: only 0xFF, the padding of these lines, ends the text, and a 0x00
        // byte is kept as a character.
        std::string s;
        for (int i = 0; i < kLineSize && img[l.addr + i] != 0xFF; ++i)
            s.push_back(static_cast<char>(img[l.addr + i]));
        StoreTaken(msg.*l.field, s, kLineSize);
    }
}

std::string DecodeDigitString(const RadioImage& img, uint16_t addr) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string s;
    for (int i = 0; i < kDigitStringSize; ++i) {
        const uint8_t b = img[addr + i];
        // A byte above 15 is no digit and ends the string, leaving a NUL behind the digits: 01 02
        // 0A FF becomes "12A" and a NUL. A full 16 digits get no NUL.
        if (b > 15) {
            s.push_back('\0');
            break;
        }
        s.push_back(kHex[b]);
    }
    return s;
}

void DecodeDTMF(const RadioImage& img, DTMFRec& dtmf, OptFeatRec& opt) {
    for (const DTMFField& f : kDTMFFields) dtmf.*f.field = img[f.addr];
    // Stored 0 is memory 1. DecodeOptFeat doesn't touch this field, so the order of the two
    // decoders doesn't matter.
    opt.AutodialMem = static_cast<int16_t>(img[kOptAutodialMem] + 1);
    for (const DTMFCodeField& c : kDTMFCodes) (dtmf.*c.field).Code = DecodeDigitString(img, c.addr);
    for (int i = 0; i < tmk::kAutodialMemories; ++i)
        dtmf.AutodialMemory[i].Code =
            DecodeDigitString(img, static_cast<uint16_t>(kAutodialMemoryCodes + kDigitStringSize * i));
}

void DecodeKeyAssign(const RadioImage& img, KeyAssignRec& keys) {
    for (const KeyField& k : kKeyFields) keys.*k.field = img[k.addr];
}

void DecodeOptFeat(const RadioImage& img, OptFeatRec& opt) {
    for (const OptFeatField& f : kOptFeatFields) {
        const uint8_t b = img[f.addr];
        int16_t v = b;
        // The encodings treat an unset byte of 0xFF differently: Plain gives 255, OneMinus -254,
        // and AtMostOne and Bit0 both give 1.
        switch (f.enc) {
            case OptEnc::Plain: break;
            case OptEnc::OneMinus: v = static_cast<int16_t>(1 - b); break;
            case OptEnc::AtMostOne: v = b > 1 ? 1 : b; break;
            case OptEnc::Bit0: v = b & 1; break;
        }
        opt.*f.field = v;
    }
    StoreTaken(opt.StartDisplayChar, TakeText(img, kStartDisplayChar, kNameSize), kNameSize);
}

void DecodeRadioFM(const RadioImage& img, RadioFMRec& fm) {
    // Channels are 2 bytes apart; an empty or out-of-band code clears the old text instead of
    // keeping it.
    for (int i = 0; i < tmk::kFMChannels; ++i) fm.FMCH[i] = FMFrequencyText(GetBE16(img, kFMChannelCodes + 2 * i));
    fm.ScanFre = FMFrequencyText(GetBE16(img, kFMScanFre));
    for (const FMField& f : kFMFields) fm.*f.field = img[f.addr];
}

void MergeRadioFlags(const RadioImage& img, RadioFlagsRef flags) {
    const uint8_t f = img[kRadioFlagByte];
    // Flags are only raised, never cleared: 0x05 sets flags 0 and 2 and leaves the others as they
    // are. A caller that wants the radio's flags alone must zero them first.
    for (int k = 0; k < kRadioFlagCount; ++k)
        if (flags[k] == 0) flags[k] = static_cast<int16_t>((f >> k) & 1);
}

void ParseRadioImage(const RadioImage& img, RadioDataRec& data, RadioFlagsRef flags) {
    DecodeChannel(img, 0, data);
    // DecodeChannel appends at CHCount, so without this reset the channels would be added behind
    // the old ones. The VFO above does not use the count.
    data.CHCount = 0;
    for (int n = 1; n <= kMaxChannels; ++n) DecodeChannel(img, n, data);
    DecodeEmbMsg(img, data.EmbMsg);
    DecodeDTMF(img, data.DTMF, data.OptFeat);
    DecodeKeyAssign(img, data.KeyAssign);
    DecodeOptFeat(img, data.OptFeat);
    DecodeRadioFM(img, data.FM);
    MergeRadioFlags(img, flags);
}

void ParseRadioInfo(const RadioImage& img, const std::string& version, RadioInfoRec& info,
                    RadioFlagsRef flags) {
    info.Version = version;
    MergeRadioFlags(img, flags);
    auto fixed = [&](auto& field, const InfoEntry& e) {
        // The text is first cut at 0x00 or 0xFF, then loses its trailing spaces, so a field of
        // nothing but spaces ends up empty.
        std::string s = TakeText(img, e.addr, e.size);
        while (!s.empty() && s.back() == ' ') s.pop_back();
        field.assignWithNul(s);
    };
    // The table decides what is read: UserCode ends at 0x1A4B, just below the password at 0x1A4C,
    // which has no entry and so never reaches the record.
    for (const InfoEntry& e : kInfoFields) {
        switch (e.field) {
            // Model and area code skip `fixed`, so trailing spaces stay in them.
            case InfoField::ModelCode: info.ModelCode = TakeText(img, e.addr, e.size); break;
            case InfoField::BandIndex: info.BandIndex = img[e.addr]; break;
            case InfoField::AreaCode: info.AreaCode = TakeText(img, e.addr, e.size); break;
            case InfoField::SerialNo: fixed(info.SerialNo, e); break;
            case InfoField::ProductDate: fixed(info.ProductDate, e); break;
            case InfoField::MakeCode: fixed(info.MakeCode, e); break;
            case InfoField::UserCode: fixed(info.UserCode, e); break;
            case InfoField::MaintainDate: fixed(info.MaintainDate, e); break;
            case InfoField::DealerCode: fixed(info.DealerCode, e); break;
            case InfoField::StockDate: fixed(info.StockDate, e); break;
            case InfoField::SellDate: fixed(info.SellDate, e); break;
            case InfoField::Seller: fixed(info.Seller, e); break;
            case InfoField::MaintainNote: fixed(info.MaintainNote, e); break;
        }
    }
}

}  // namespace tmk
