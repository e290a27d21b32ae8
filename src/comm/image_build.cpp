/*
 * Turns a radio data record into the byte image of the radio's memory. BuildRadioImage runs one
 * encoder for each part of the record, and these mostly walk the tables of the image map, so a
 * plain field is moved or added there and not here. The encoders share nothing but the image and
 * write only the bytes they own; whatever they don't cover keeps the value the caller gave it.
 */
#include "comm/image_build.h"

#include <cctype>

#include "data/fixed_text.h"
#include "data/model_record.h"
#include "platform/number_text.h"

namespace tmk {
namespace {

using namespace image;

// Highest byte first: 145000000 Hz is 0x08A48640 and is stored as 08 A4 86 40.
void PutBE32(RadioImage& img, int addr, uint32_t v) {
    img[addr] = static_cast<uint8_t>(v >> 24);
    img[addr + 1] = static_cast<uint8_t>(v >> 16);
    img[addr + 2] = static_cast<uint8_t>(v >> 8);
    img[addr + 3] = static_cast<uint8_t>(v);
}

void PutBE16(RadioImage& img, int addr, uint16_t v) {
    img[addr] = static_cast<uint8_t>(v >> 8);
    img[addr + 1] = static_cast<uint8_t>(v);
}

// A text field: its trimmed text, then the padding byte up to the width.
void PutText(RadioImage& img, int addr, int width, std::string_view field, uint8_t pad) {
    // A text longer than the field is cut at the width, and one that fills it gets no padding byte
    // to mark its end.
    const std::string text = TrimNullStr(field);
    for (int i = 0; i < width; ++i)
        img[addr + i] = i < static_cast<int>(text.size()) ? static_cast<uint8_t>(text[i]) : pad;
}

// A frequency text in MHz as whole hertz; a text that is not a number, or a
// value outside 32 bits, gives 0 (ValidateForWrite refuses such records).
uint32_t FrequencyHertz(std::string_view field) {
    const auto hz = MHzTextToHz(TrimNullStr(field));
    // The range is tested on the 64-bit value, because the cast below would silently drop the
    // upper bits.
    if (!hz || *hz < 0 || *hz > INT64_C(0xFFFFFFFF)) return 0;
    return static_cast<uint32_t>(*hz);
}

struct StoredTone {
    uint8_t code;
    bool inverted;
};
StoredTone StoreTone(int16_t index) {
    // Index 167 is stored as 51 with the inverted flag, while index 51 is stored as 51 without it.
    // The code alone is therefore ambiguous, and the flag has to reach the slot too.
    if (index >= kInvertedToneFirst)
        return {static_cast<uint8_t>(index - kInvertedToneShift), true};
    return {static_cast<uint8_t>(index), false};
}

uint8_t Field(int16_t value, int width) {
    // Keeps the low `width` bits, so an out-of-range value can't spill into its neighbours: 5 in a
    // 2-bit field becomes 1, and -1 becomes 3.
    return static_cast<uint8_t>(value & ((1 << width) - 1));
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

// Adding 2 before the division by 5 rounds to the nearest step: 87.52 MHz gives 1154 / 5 = 230
// (87.50), 87.53 MHz gives 1155 / 5 = 231 (87.55).
uint16_t FMFrequencyCode(std::string_view text) {
    const std::string t = TrimNullStr(text);
    const auto value = ParseNumber(t);
    if (!value || *value < 76.0 || *value > 108.0) return kFMNone;
    const auto hundredths = ParseScaled(t, 2);
    if (!hundredths) return kFMNone;
    // (hundredths - 7600) / 5 to the nearest step; a fifth never ties.
    return static_cast<uint16_t>((*hundredths - kFMLowHundredths + 2) / kFMStepHundredths);
}

void EncodeChannel(const CHInfoRec& ch, RadioImage& img) {
    int slot;
    if (ch.No == 0) {
        slot = kVFOSlot;
    } else if (ch.No >= 1 && ch.No <= kMaxChannels) {
        slot = SlotAddr(ch.No);
    } else {
        return;  // no place in the image
    }
    PutBE32(img, slot + kSlotRxFre, FrequencyHertz(ch.RxFre.view()));
    PutBE32(img, slot + kSlotOffset, FrequencyHertz(ch.Offset.view()));
    const StoredTone dec = StoreTone(ch.DecCode);
    const StoredTone enc = StoreTone(ch.EncCode);
    img[slot + kSlotDecCode] = dec.code;
    img[slot + kSlotEncCode] = enc.code;

    // The packed bytes are gathered from zero and then stored whole, so no old bit survives in
    // bytes 11 to 14. Bytes 10 and 15 of the slot are left as they were.
    uint8_t bytes[16] = {};
    for (const SlotField& f : kSlotFields)
        bytes[f.byte] |= static_cast<uint8_t>(Field(ch.*f.field, f.width) << f.shift);
    // A value outside 0 to 2 is stored as no duplex, which also keeps the table index in range.
    const int duplex = ch.Duplex >= 0 && ch.Duplex <= 2 ? ch.Duplex : 0;
    bytes[kSlotFlags] |= static_cast<uint8_t>(kDuplexToCode[duplex] << kDuplexShift);
    if (dec.inverted) bytes[kSlotFlags] |= kDecInvertBit;
    if (enc.inverted) bytes[kSlotFlags] |= kEncInvertBit;
    // Gives 0 for neither, 2 for Reverse alone and 3 whenever TalkAround is set; code 1 is not
    // produced.
    const int talk = (ch.TalkAround ? 1 : 0) + 2 * ((ch.TalkAround || ch.Reverse) ? 1 : 0);
    bytes[kSlotOptions] |= static_cast<uint8_t>(talk << kTalkAroundShift);
    for (int b = kSlotFlags; b <= 14; ++b) img[slot + b] = bytes[b];

    // The VFO leaves here because it has no bitmap bits, and number 0 would make BitmapMask shift
    // by a negative count.
    if (ch.No == 0) {
        PutText(img, kVFOName, kNameSize, ch.CHName.view(), 0x00);
        return;
    }
    // Bits are only ever set here, so the bitmaps must start at zero. Channel 10 is bit 1 of byte
    // 0x0891.
    img[BitmapByte(kPresentBitmap, ch.No)] |= BitmapMask(ch.No);
    if (ch.ScanAdd == 1) img[BitmapByte(kScanAddBitmap, ch.No)] |= BitmapMask(ch.No);
    PutText(img, NameAddr(ch.No), kNameSize, ch.CHName.view(), 0x00);
    PutText(img, IDCodeAddr(ch.No), kIDCodeSize, ch.IDCode.view(), 0x00);
}

void EncodeModel(const ModelRec& model, RadioImage& img) {
    PutText(img, kIdentity + kIdentModel, kIdentModelSize, model.ModelCode.view(), 0x00);
    img[kIdentity + kIdentBand] = static_cast<uint8_t>(model.BandIndex);
}

void EncodeEmbMsg(const EmbMsgRec& msg, RadioImage& img) {
    for (const LineField& l : kEmbMsgLines) PutText(img, l.addr, kLineSize, (msg.*l.field).view(), 0xFF);
}

void EncodeDigitString(uint16_t addr, std::string_view text, RadioImage& img) {
    for (int i = 0; i < kDigitStringSize; ++i) {
        uint8_t b = kDigitNone;
        if (i < static_cast<int>(text.size())) {
            const int v = HexDigitValue(text[i]);
            // A character that is no hex digit becomes 0xFF, which DecodeDigitString takes as the
            // end: "1-2" reads back as "1".
            b = v < 0 ? kDigitNone : static_cast<uint8_t>(v);
        }
        img[addr + i] = b;
    }
}

void EncodeDTMF(const DTMFRec& dtmf, const OptFeatRec& opt, RadioImage& img) {
    for (const DTMFField& f : kDTMFFields) img[f.addr] = static_cast<uint8_t>(dtmf.*f.field);
    // Belongs to the function setup but lies among the DTMF settings, hence the second record;
    // memory 1 is stored as 0.
    img[kOptAutodialMem] = static_cast<uint8_t>(opt.AutodialMem - 1);
    for (const DTMFCodeField& c : kDTMFCodes)
        EncodeDigitString(c.addr, TrimNullStr((dtmf.*c.field).Code), img);
    for (int i = 0; i < tmk::kAutodialMemories; ++i)
        EncodeDigitString(static_cast<uint16_t>(kAutodialMemoryCodes + kDigitStringSize * i),
                          TrimNullStr(dtmf.AutodialMemory[i].Code), img);
}

void EncodeKeyAssign(const KeyAssignRec& keys, RadioImage& img) {
    for (const KeyField& k : kKeyFields) img[k.addr] = static_cast<uint8_t>(keys.*k.field);
}

void EncodeOptFeat(const OptFeatRec& opt, RadioImage& img) {
    for (const OptFeatField& f : kOptFeatFields) {
        const int16_t v = opt.*f.field;
        // OneMinus is the only encoding that changes the value on writing; the others differ only
        // in DecodeOptFeat.
        img[f.addr] = static_cast<uint8_t>(f.enc == OptEnc::OneMinus ? 1 - v : v);
    }
    PutText(img, kStartDisplayChar, kNameSize, opt.StartDisplayChar.view(), 0x00);
}

void EncodeRadioFM(const RadioFMRec& fm, RadioImage& img) {
    for (int i = 0; i < tmk::kFMChannels; ++i)
        PutBE16(img, kFMChannelCodes + 2 * i, FMFrequencyCode(fm.FMCH[i].view()));
    for (const FMField& f : kFMFields) img[f.addr] = static_cast<uint8_t>(fm.*f.field);
    PutBE16(img, kFMScanFre, FMFrequencyCode(fm.ScanFre.view()));
}

void BuildRadioImage(const RadioDataRec& data, RadioImage& img) {
    // The two bitmaps adjoin, so one run from 0x0890 to 0x08AF clears both before EncodeChannel
    // sets bits.
    for (int a = kPresentBitmap; a < kScanAddBitmap + 16; ++a) img[a] = 0;
    EncodeChannel(data.VFO, img);
    // A count outside the array is clamped, so the loop can't run past CH.
    const int count = data.CHCount < 0 ? 0 : (data.CHCount > kMaxChannels ? kMaxChannels : data.CHCount);
    for (int i = 0; i < count; ++i) EncodeChannel(data.CH[i], img);
    EncodeModel(data.Model, img);
    EncodeEmbMsg(data.EmbMsg, img);
    EncodeDTMF(data.DTMF, data.OptFeat, img);
    EncodeKeyAssign(data.KeyAssign, img);
    EncodeOptFeat(data.OptFeat, img);
    EncodeRadioFM(data.FM, img);
}

void BuildRadioImage(Document& doc, RadioImage& img) {
    // Must come first, as EncodeModel takes the model and band from the record and not from the
    // document.
    StoreModelRecord(doc, doc.gRadioData.Model);
    BuildRadioImage(doc.gRadioData, img);
}

}  // namespace tmk
