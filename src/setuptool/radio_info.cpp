/*
 * Converts the radio's settings between the information image, the setup record and the identity
 * block. On the way in, ParseInfoImage walks the layout table and passes text fields to
 * ParseInfoText, which finds the buffer to fill through TextTarget. On the way out,
 * EncodeDealerInfo writes the band, password and dealer fields. Nothing is kept between calls; the
 * caller owns the record, image and protect data.
 */
#include "setuptool/radio_info.h"

#include <algorithm>
#include <cstdio>
#include <span>


namespace tmk::setuptool {

namespace {

// The position in this table is the stored band index, so the order is fixed. GetFreStr and
// GetFreIndex have its bounds written out and must change with it.
constexpr std::string_view kBandTexts[] = {"136 - 174 MHz", "200 - 260 MHz", "400 - 480 MHz", "144 - 146 MHz",
                                           "476 - 477.995 MHz"};

std::string TwoDigits(int v) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

// The fixed text of the record (or of the protect data) that a text field fills.
std::span<char> TextTarget(InfoField field, RadioInfoRec& r, ProtectData& p) {
    switch (field) {
        case InfoField::SerialNo: return r.SerialNo.bytes;
        case InfoField::ProductDate: return r.ProductDate.bytes;
        case InfoField::MakeCode: return r.MakeCode.bytes;
        case InfoField::UserCode: return r.UserCode.bytes;
        case InfoField::ProgramPassword: return r.ProgramPassword.bytes;
        case InfoField::MaintainDate: return r.MaintainDate.bytes;
        case InfoField::DealerCode: return r.DealerCode.bytes;
        case InfoField::StockDate: return r.StockDate.bytes;
        case InfoField::SellDate: return r.SellDate.bytes;
        case InfoField::Seller: return r.Seller.bytes;
        case InfoField::MaintainNote: return r.MaintainNote.bytes;
        case InfoField::ProtectQuestion: return p.ProtectQuestion.bytes;
        case InfoField::ProtectAnswer: return p.ProtectAnswer.bytes;
        default: return {};
    }
}

// The text followed by one NUL, padded with spaces, cut to the field.
void AssignWithNul(std::span<char> field, const std::string& text) {
    // In a field of 4, "12" becomes '1', '2', NUL, space, while "1234" fills it and leaves no room
    // for a NUL.
    for (std::size_t i = 0; i < field.size(); ++i)
        field[i] = i < text.size() ? text[i] : (i == text.size() ? '\0' : ' ');
}

template <std::size_t N>
void PutText(InfoImage& image, InfoField field, const FixedText<N>& text) {
    const auto& f = InfoFieldOf(field);
    PutStrToImage(image, f.addr, f.len, TrimNullStr(text));
}

// A whole number of decimal digits, without sign or point.
bool IsDigits(std::string_view s) {
    // Without this test an empty serial number would count as numeric and RaiseSerialNo would turn
    // it into "00000001".
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// The digits plus one, with at least 8 digits.
std::string PlusOne(std::string_view digits) {
    std::string s(digits);
    // Signed, because the loop ends at -1 when every digit was a 9: "99" has then become "00" and
    // gets a 1 in front.
    int i = static_cast<int>(s.size()) - 1;
    for (; i >= 0; --i) {
        if (s[static_cast<std::size_t>(i)] == '9') {
            s[static_cast<std::size_t>(i)] = '0';
        } else {
            ++s[static_cast<std::size_t>(i)];
            break;
        }
    }
    if (i < 0) s.insert(s.begin(), '1');
    // Leading zeros are dropped and then padded back to 8 places, so "0000000009" gives
    // "00000010", not ten digits.
    const auto first = s.find_first_not_of('0');
    s = first == std::string::npos ? "0" : s.substr(first);
    if (s.size() < 8) s.insert(0, 8 - s.size(), '0');
    return s;
}

}  // namespace

RadioInfoRec InitDefaultRecord(const Today& today) {
    RadioInfoRec r;
    r.BandIndex = 4;
    char year[16];
    std::snprintf(year, sizeof year, "%04d", today.year);
    // On 5 March 2024 this gives "2024030500000001": eight date characters, then an eight-digit
    // counter, the split at which RaiseSerialNo counts up.
    r.SerialNo.assignWithNul(std::string(year) + TwoDigits(today.month) + TwoDigits(today.day) + "00000001");
    r.ProductDate.assignWithNul(today.shortDate);
    r.MakeCode.assignWithNul(TwoDigits(today.month) + "-1-E-1");
    r.UserCode.assignWithNul("001A");
    for (auto* t : {&r.MaintainDate, &r.DealerCode, &r.StockDate, &r.SellDate, &r.Seller}) t->assignWithNul("");
    r.MaintainNote.assignWithNul("");
    r.Version = "V3.00";
    r.AreaCode = "";
    r.ModelCode = std::string(kModelCode);
    return r;
}

void ParseInfoImage(const InfoImage& image, RadioInfoRec& rec, ProtectData& protect) {
    for (const auto& f : kInfoLayout) {
        switch (f.encoding) {
            case InfoEncoding::Flags: {
                const uint8_t flags = image.at(f.addr);
                // The order of the pointers is the bit order: a flag byte of 0x05 sets FMRadio and
                // Factory to 1 and the other three to 0. Bits 5 to 7 are ignored.
                int16_t* bits[] = {&rec.FMRadio, &rec.Upend, &rec.Factory, &rec.Squelch2, &rec.RemoteTheftAlarm};
                for (int b = 0; b < 5; ++b) *bits[b] = (flags >> b) & 1;
                break;
            }
            case InfoEncoding::Chars:
                (f.field == InfoField::ModelCode ? rec.ModelCode : rec.AreaCode) = ReadImageText(image, f.addr, f.len);
                break;
            case InfoEncoding::Byte:
                rec.BandIndex = image.at(f.addr);
                break;
            case InfoEncoding::Text:
                ParseInfoText(image, f.field, rec, protect);
                break;
            case InfoEncoding::None:
                break;
        }
    }
}

void ParseInfoText(const InfoImage& image, InfoField field, RadioInfoRec& rec, ProtectData& protect) {
    const auto& f = InfoFieldOf(field);
    AssignWithNul(TextTarget(field, rec, protect), TrimNullStr(ReadImageText(image, f.addr, f.len)));
}

void CopyRecordText(InfoField field, const RadioInfoRec& from, RadioInfoRec& to) {
    // TextTarget takes a changeable record, so the const source is copied first. The empty protect
    // data just fills its last parameter.
    RadioInfoRec source = from;
    ProtectData unused;
    const auto text = TextTarget(field, source, unused);
    std::copy(text.begin(), text.end(), TextTarget(field, to, unused).begin());
}

void EncodeDealerInfo(const RadioInfoRec& rec, InfoImage& image, FunBlock& fun) {
    const auto band = static_cast<uint8_t>(rec.BandIndex & 0xFF);
    // The band sits in both the identity block and the image; writing both from one value keeps
    // them equal.
    fun.at(kFunBandAddr) = band;
    image.at(InfoFieldOf(InfoField::BandIndex).addr) = band;
    PutText(image, InfoField::ProgramPassword, rec.ProgramPassword);
    PutText(image, InfoField::DealerCode, rec.DealerCode);
    PutText(image, InfoField::StockDate, rec.StockDate);
    PutText(image, InfoField::SellDate, rec.SellDate);
    PutText(image, InfoField::Seller, rec.Seller);
}

std::string ImageModelText(const InfoImage& image) {
    const auto& f = InfoFieldOf(InfoField::ModelCode);
    return ReadImageText(image, f.addr, f.len);
}

bool IsModelOK(const InfoImage& image) { return TrimNullStr(ImageModelText(image)) == kModelCode; }

std::string GetFreStr(int16_t rFre) {
    // Index 0 and any index outside the table give the first band, so an unexpected byte from the
    // radio never reads past the array.
    if (rFre >= 1 && rFre <= 4) return std::string(kBandTexts[rFre]);
    return std::string(kBandTexts[0]);
}

int16_t GetFreIndex(std::string_view rFreStr) {
    for (int16_t i = 0; i < 5; ++i)
        if (kBandTexts[i] == rFreStr) return i;
    return 0;
}

std::string GetModelCode(std::string_view name) {
    const std::string cut = TrimNullStr(name);
    return cut == kModelName ? std::string(kModelCode) : cut;
}

void RaiseSerialNo(FixedText<16>& serialNo) {
    std::string s = TrimNullStr(serialNo);
    // From 9 characters on, the first 8 are kept whatever they hold and the tail counts:
    // "2024030500000009" becomes "2024030500000010". A tail with a non-digit stays as it was.
    if (s.size() >= 9) {
        const std::string tail = s.substr(8);
        if (IsDigits(tail)) s = s.substr(0, 8) + PlusOne(tail);
    } else if (IsDigits(s)) {
        // A short number grows to 8 digits, so "12" becomes "00000013".
        s = PlusOne(s);
    }
    serialNo.assignWithNul(s);
}

}  // namespace tmk::setuptool
