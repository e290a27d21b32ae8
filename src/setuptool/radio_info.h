#pragma once
// The setup tool's radio information record, its defaults, and its
// conversion to and from the information image and the identity block.
#include <cstdint>
#include <string>
#include <string_view>

#include "data/fixed_text.h"
#include "setuptool/info_image.h"

namespace tmk::setuptool {

inline constexpr std::string_view kModelCode = "RN572";
inline constexpr std::string_view kModelName = "TMK27P";

// gRadioInfo
struct RadioInfoRec {
    int16_t FMRadio = 0;           // option flag bit 0
    int16_t Upend = 0;             // bit 1
    int16_t Factory = 0;           // bit 2
    int16_t Squelch2 = 0;          // bit 3
    int16_t RemoteTheftAlarm = 0;  // bit 4
    int16_t BandIndex = 0;
    FixedText<4> ProgramPassword;
    FixedText<16> SerialNo;
    FixedText<16> ProductDate;
    FixedText<8> MakeCode;
    FixedText<4> UserCode;
    FixedText<16> MaintainDate;
    FixedText<16> DealerCode;
    FixedText<16> StockDate;
    FixedText<16> SellDate;
    FixedText<16> Seller;
    FixedText<96> MaintainNote;
    std::string Version;
    std::string ModelCode;
    std::string AreaCode;
    bool operator==(const RadioInfoRec&) const = default;
};

// The protect values of the tool (question and answer of the radio and of the
// user, the radio's password at the start of a write).
struct ProtectData {
    FixedText<4> OldPassword;
    bool PasswordChanged = false;
    bool HasRadioPassword = false;
    bool HasProtectAnswer = false;
    FixedText<16> ProtectQuestion;
    FixedText<8> ProtectAnswer;
    FixedText<16> EnteredQuestion;
    FixedText<8> EnteredAnswer;
};

// Today's date as the defaults need it.
struct Today {
    int year = 2000, month = 1, day = 1;
    std::string shortDate;  // in the user's short date format
};

// InitDefaultRecord
RadioInfoRec InitDefaultRecord(const Today& today);

// ParseInfoImage: the image into the record (with the password) and into the
// protect question and answer. Version is kept.
void ParseInfoImage(const InfoImage& image, RadioInfoRec& rec, ProtectData& protect);

// One text field of the image into the record (or the protect data), as
// ParseInfoImage takes it.
void ParseInfoText(const InfoImage& image, InfoField field, RadioInfoRec& rec, ProtectData& protect);

// One text field of the record (not the protect question or answer) as
// another record holds it.
void CopyRecordText(InfoField field, const RadioInfoRec& from, RadioInfoRec& to);

// EncodeDealerInfo: band index (also into the identity block's 0x0A56),
// programming password and dealer information into the image.
void EncodeDealerInfo(const RadioInfoRec& rec, InfoImage& image, FunBlock& fun);

// The model text of bytes 0x1A11-0x1A15 as the model check builds it.
std::string ImageModelText(const InfoImage& image);
// IsModelOK: that text, trimmed, is "RN572".
bool IsModelOK(const InfoImage& image);

// The band table.
std::string GetFreStr(int16_t rFre);
int16_t GetFreIndex(std::string_view rFreStr);
// The band list of the main window, in order.
inline constexpr std::string_view kBandListItems[] = {"400 - 480 MHz", "476 - 477.995 MHz"};

// Display name to model code ("TMK27P" -> "RN572", others as cut).
std::string GetModelCode(std::string_view name);

// The serial number raised by one after a write (a numeric tail from the 9th
// character on, or a numeric number of up to 8 characters, at least 8 digits).
void RaiseSerialNo(FixedText<16>& serialNo);

}  // namespace tmk::setuptool
