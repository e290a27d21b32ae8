#include "setuptool/radio_info.h"

#include <cstdio>

#include "comm/identity.h"

namespace tmk::setuptool {

namespace {

constexpr std::string_view kBandTexts[] = {"136 - 174 MHz", "200 - 260 MHz", "400 - 480 MHz", "144 - 146 MHz",
                                           "476 - 477.995 MHz"};

std::string TwoDigits(int v) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

template <std::size_t N>
void ParseText(const InfoImage& image, InfoField field, FixedText<N>& out) {
    const auto& f = InfoFieldOf(field);
    out.assignWithNul(TrimNullStr(ReadImageText(image, f.addr, f.len)));
}

template <std::size_t N>
void PutText(InfoImage& image, InfoField field, const FixedText<N>& text) {
    const auto& f = InfoFieldOf(field);
    PutStrToImage(image, f.addr, f.len, TrimNullStr(text));
}

// A whole number of decimal digits, without sign or point.
bool IsDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// The digits plus one, with at least 8 digits.
std::string PlusOne(std::string_view digits) {
    std::string s(digits);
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
    const uint8_t flags = image.at(InfoFieldOf(InfoField::OptionFlags).addr);
    rec.FMRadio = flags & 1;
    rec.Upend = (flags >> 1) & 1;
    rec.Factory = (flags >> 2) & 1;
    rec.Squelch2 = (flags >> 3) & 1;
    rec.RemoteTheftAlarm = (flags >> 4) & 1;
    rec.ModelCode = ImageModelText(image);
    rec.BandIndex = image.at(InfoFieldOf(InfoField::BandIndex).addr);
    const auto& area = InfoFieldOf(InfoField::AreaCode);
    rec.AreaCode = ReadImageText(image, area.addr, area.len);
    ParseText(image, InfoField::SerialNo, rec.SerialNo);
    ParseText(image, InfoField::ProductDate, rec.ProductDate);
    ParseText(image, InfoField::MakeCode, rec.MakeCode);
    ParseText(image, InfoField::UserCode, rec.UserCode);
    ParseText(image, InfoField::ProgramPassword, rec.ProgramPassword);
    ParseText(image, InfoField::MaintainDate, rec.MaintainDate);
    ParseText(image, InfoField::DealerCode, rec.DealerCode);
    ParseText(image, InfoField::StockDate, rec.StockDate);
    ParseText(image, InfoField::SellDate, rec.SellDate);
    ParseText(image, InfoField::Seller, rec.Seller);
    ParseText(image, InfoField::MaintainNote, rec.MaintainNote);
    ParseText(image, InfoField::ProtectQuestion, protect.ProtectQuestion);
    ParseText(image, InfoField::ProtectAnswer, protect.ProtectAnswer);
}

void EncodeDealerInfo(const RadioInfoRec& rec, InfoImage& image, FunBlock& fun) {
    const auto band = static_cast<uint8_t>(rec.BandIndex & 0xFF);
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
    if (s.size() >= 9) {
        const std::string tail = s.substr(8);
        if (IsDigits(tail)) s = s.substr(0, 8) + PlusOne(tail);
    } else if (IsDigits(s)) {
        s = PlusOne(s);
    }
    serialNo.assignWithNul(s);
}

}  // namespace tmk::setuptool
