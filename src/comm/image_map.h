#pragma once
// The map of the radio's memory as the programming cable sees it: every area,
// every field, its address, width and encoding. The image builder and the
// decoders walk these tables; nothing else in the program knows an address.
//
// Multi-byte numbers are big-endian; bit 0 is the least significant bit.
#include <array>
#include <cstdint>

#include "data/radio_data.h"

namespace tmk::image {

constexpr int kImageSize = 0x1C00;  // radio addresses 0x0000-0x1BFF

// ---------------------------------------------------------------- address map
struct Area {
    const char* name;
    uint16_t addr;
    uint16_t size;
};

constexpr Area kAreas[] = {
    {"channel slots", 0x0000, 0x0890},
    {"channel-present bitmap", 0x0890, 16},
    {"scan-add bitmap", 0x08A0, 16},
    {"function setup", 0x08B0, 32},
    {"key assignment", 0x08D0, 3},
    {"FM channels", 0x09B0, 40},
    {"FM settings", 0x09D8, 5},
    {"VFO slot", 0x09E0, 16},
    {"embedded message line 1", 0x0A10, 32},
    {"embedded message line 2", 0x0A30, 32},
    {"identity block", 0x0A50, 16},
    {"DTMF settings", 0x0A60, 14},
    {"DTMF autodial memories", 0x0A70, 256},
    {"DTMF codes", 0x0B70, 64},
    {"channel names", 0x0C10, 0x0320},
    {"VFO name", 0x0F30, 6},
    {"start-up display text", 0x0F40, 6},
    {"channel ID codes", 0x1010, 0x0880},
    {"radio information area", 0x1A10, 256},
};

// ------------------------------------------------------------ channel tables
constexpr uint16_t kSlotSize = 16;
constexpr uint16_t kPresentBitmap = 0x0890;
constexpr uint16_t kScanAddBitmap = 0x08A0;
constexpr uint16_t kVFOSlot = 0x09E0;
constexpr uint16_t kVFOName = 0x0F30;
constexpr int kNameSize = 6;
constexpr int kIDCodeSize = 16;     // bytes in the image
constexpr int kIDCodeChars = 10;    // characters read back

// Slot of channel n (1-128): 30 slots a page of 0x200 bytes, the first and
// last 16 bytes of each page unused.
constexpr uint16_t SlotAddr(int n) {
    const int b = n - 1;
    return static_cast<uint16_t>(0x0010 + 0x200 * (b / 30) + 0x10 * (b % 30));
}
// Name of channel n: 80 names a page of 0x200 bytes.
constexpr uint16_t NameAddr(int n) {
    const int b = n - 1;
    return static_cast<uint16_t>(0x0C10 + 0x200 * (b / 80) + 6 * (b % 80));
}
// ID code of channel n.
constexpr uint16_t IDCodeAddr(int n) { return static_cast<uint16_t>(0x1000 + SlotAddr(n)); }
// Present and scan-add bits of channel n: byte base + (n-1) div 8, bit (n-1) mod 8.
constexpr uint16_t BitmapByte(uint16_t base, int n) { return static_cast<uint16_t>(base + (n - 1) / 8); }
constexpr uint8_t BitmapMask(int n) { return static_cast<uint8_t>(1u << ((n - 1) % 8)); }

// ------------------------------------------------------- channel slot layout
constexpr int kSlotRxFre = 0;     // 4 bytes, hertz
constexpr int kSlotOffset = 4;    // 4 bytes, hertz
constexpr int kSlotDecCode = 8;   // stored tone code
constexpr int kSlotEncCode = 9;
constexpr int kSlotFlags = 11;    // byte of the duplex code and the tone-inversion flags
constexpr int kSlotOptions = 12;  // byte of the talk-around code
constexpr int kDuplexShift = 4;   // byte 11, bits 4-5
constexpr int kTalkAroundShift = 4;  // byte 12, bits 4-5
// Tone-inversion flags of byte 11: an inverted DCS decode tone sets bit 7, an
// inverted encode tone bit 6. Reading uses the same bits as writing.
constexpr uint8_t kDecInvertBit = 0x80;
constexpr uint8_t kEncInvertBit = 0x40;
constexpr int kInvertedToneFirst = 167;  // ToneList index of the first inverted DCS code
constexpr int kInvertedToneShift = 116;  // stored code = index - 116
constexpr int kPlainToneLast = 50;       // stored codes 0-50 carry no inversion flag
constexpr int kToneLast = 282;

// Plain bit fields of a slot: value at (byte, shift, width).
struct SlotField {
    const char* name;
    int16_t CHInfoRec::*field;
    uint8_t byte;
    uint8_t shift;
    uint8_t width;
};

constexpr SlotField kSlotFields[] = {
    {"SigRelation", &CHInfoRec::SigRelation, 11, 0, 1},
    {"Whisper", &CHInfoRec::Whisper, 11, 1, 1},
    {"PTTID", &CHInfoRec::PTTID, 11, 2, 2},
    {"BusyLock", &CHInfoRec::BusyLock, 12, 0, 2},
    {"TxPower", &CHInfoRec::TxPower, 12, 3, 1},
    {"Spacing", &CHInfoRec::Spacing, 12, 6, 1},
    {"TxInhibit", &CHInfoRec::TxInhibit, 12, 7, 1},
    {"OptSignal", &CHInfoRec::OptSignal, 13, 4, 2},
    {"Compander", &CHInfoRec::Compander, 13, 6, 1},
    {"Scramble", &CHInfoRec::Scramble, 13, 7, 1},
    {"AutodialMem", &CHInfoRec::AutodialMem, 14, 0, 8},
};

// Duplex: record value 0 none, 1 "-", 2 "+"; stored code 0, 2, 1. A stored
// code of 3 reads back as "unchanged" (-1 here).
constexpr uint8_t kDuplexToCode[3] = {0, 2, 1};
constexpr int kCodeToDuplex[4] = {0, 2, 1, -1};

// ------------------------------------------------- function setup and keys
// How a byte of the function setup is stored and read back.
enum class OptEnc : uint8_t {
    Plain,         // the value unchanged
    OneMinus,      // written 1 - value, read back 1 - byte
    AtMostOne,     // written unchanged, a byte above 1 reads back as 1
    Bit0,          // written unchanged, read back bit 0 only
};

struct OptFeatField {
    uint16_t addr;
    const char* name;
    int16_t OptFeatRec::*field;
    OptEnc enc;
};

constexpr OptFeatField kOptFeatFields[] = {
    {0x08B0, "RxStep", &OptFeatRec::RxStep, OptEnc::Plain},
    {0x08B1, "PriorityCH", &OptFeatRec::PriorityCH, OptEnc::Plain},
    {0x08B2, "VoicePrompt", &OptFeatRec::VoicePrompt, OptEnc::Plain},
    {0x08B3, "CallResponse", &OptFeatRec::CallResponse, OptEnc::Plain},
    {0x08B4, "SquelchLevel", &OptFeatRec::SquelchLevel, OptEnc::Plain},
    {0x08B5, "BatterySave", &OptFeatRec::BatterySave, OptEnc::Plain},
    {0x08B6, "Beep", &OptFeatRec::Beep, OptEnc::Plain},
    {0x08B7, "CancelOperation", &OptFeatRec::CancelOperation, OptEnc::Plain},
    {0x08B8, "CHShowType", &OptFeatRec::CHShowType, OptEnc::Plain},
    {0x08B9, "VOXOn", &OptFeatRec::VOXOn, OptEnc::Plain},
    {0x08BA, "VOXLevel", &OptFeatRec::VOXLevel, OptEnc::Plain},
    {0x08BB, "VOXDelay", &OptFeatRec::VOXDelay, OptEnc::Plain},
    {0x08BC, "VOXProceedTone", &OptFeatRec::VOXProceedTone, OptEnc::Plain},
    {0x08BD, "BacklightColor", &OptFeatRec::BacklightColor, OptEnc::Plain},
    {0x08BE, "Backlight", &OptFeatRec::Backlight, OptEnc::Plain},
    {0x08BF, "EliminateSqTail", &OptFeatRec::EliminateSqTail, OptEnc::Plain},
    {0x08C0, "TOT", &OptFeatRec::TOT, OptEnc::Plain},
    {0x08C1, "TOTWarning", &OptFeatRec::TOTWarning, OptEnc::Plain},
    {0x08C2, "TOTRepressKey", &OptFeatRec::TOTRepressKey, OptEnc::Plain},
    {0x08C3, "TOTReset", &OptFeatRec::TOTReset, OptEnc::Plain},
    {0x08C4, "InhibitInit", &OptFeatRec::InhibitInit, OptEnc::Plain},
    {0x08C5, "StartDisplay", &OptFeatRec::StartDisplay, OptEnc::Plain},
    {0x08C6, "WorkMode", &OptFeatRec::WorkMode, OptEnc::OneMinus},
    {0x08C7, "TailEliminator", &OptFeatRec::TailEliminator, OptEnc::Plain},
    {0x08C8, "AlertUnlocked", &OptFeatRec::AlertUnlocked, OptEnc::Plain},
    {0x08C9, "KeyLocked", &OptFeatRec::KeyLocked, OptEnc::Plain},
    {0x08CA, "ScanDwell", &OptFeatRec::ScanDwell, OptEnc::Plain},
    {0x08CB, "ResetAllowed", &OptFeatRec::ResetAllowed, OptEnc::AtMostOne},
    {0x08CC, "BandExtension", &OptFeatRec::BandExtension, OptEnc::Bit0},
    {0x08CD, "CHLocked", &OptFeatRec::CHLocked, OptEnc::Plain},
    {0x08CE, "TBSTFre", &OptFeatRec::TBSTFre, OptEnc::Plain},
    {0x08CF, "WorkCH", &OptFeatRec::WorkCH, OptEnc::Plain},
};
constexpr uint16_t kStartDisplayChar = 0x0F40;  // 6 bytes

struct KeyField {
    uint16_t addr;
    const char* name;
    int16_t KeyAssignRec::*field;
};
constexpr KeyField kKeyFields[] = {
    {0x08D0, "PF1Long", &KeyAssignRec::PF1Long},
    {0x08D1, "PF1Short", &KeyAssignRec::PF1Short},
    {0x08D2, "PF2", &KeyAssignRec::PF2},
};

// ------------------------------------------------------------------ FM radio
constexpr uint16_t kFMChannelCodes = 0x09B0;  // channel i at 0x09B0 + 2 (i - 1), 2 bytes
constexpr uint16_t kFMScanFre = 0x09DB;   // 2 bytes
constexpr uint16_t kFMNone = 0xFFFF;      // an empty or out-of-band FM frequency
constexpr int kFMLowHundredths = 7600;    // 76.00 MHz
constexpr int kFMHighHundredths = 10800;  // 108.00 MHz
constexpr int kFMStepHundredths = 5;

struct FMField {
    uint16_t addr;
    const char* name;
    int16_t RadioFMRec::*field;
};
constexpr FMField kFMFields[] = {
    {0x09D8, "Mode", &RadioFMRec::Mode},
    {0x09D9, "UseRadio", &RadioFMRec::UseRadio},
    {0x09DA, "WorkCH", &RadioFMRec::WorkCH},
};

// ---------------------------------------------------------- embedded message
struct LineField {
    uint16_t addr;
    const char* name;
    FixedText<32> EmbMsgRec::*field;
};
constexpr LineField kEmbMsgLines[] = {
    {0x0A10, "Line1", &EmbMsgRec::Line1},
    {0x0A30, "Line2", &EmbMsgRec::Line2},
};
constexpr int kLineSize = 32;

// ------------------------------------------------------------ identity block
// The same layout as the identification reply, byte for byte.
constexpr uint16_t kIdentity = 0x0A50;
constexpr int kIdentLetter = 0;   // "P"
constexpr int kIdentModel = 1;    // 5 bytes
constexpr int kIdentModelSize = 5;
constexpr int kIdentBand = 6;
constexpr int kIdentVersion = 8;  // 4 bytes
constexpr int kIdentVersionSize = 4;
constexpr int kIdentSize = 14;

// ---------------------------------------------------------------------- DTMF
struct DTMFField {
    uint16_t addr;
    const char* name;
    int16_t DTMFRec::*field;
};
constexpr DTMFField kDTMFFields[] = {
    {0x0A60, "Speed", &DTMFRec::Speed},
    {0x0A61, "FirstDigitDelay", &DTMFRec::FirstDigitDelay},
    {0x0A62, "DCodeAssign", &DTMFRec::DCodeAssign},
    {0x0A64, "SideTone", &DTMFRec::SideTone},
    {0x0A65, "FirstDigitTime", &DTMFRec::FirstDigitTime},
    {0x0A66, "StarHashTone", &DTMFRec::StarHashTone},
    {0x0A68, "DecodeType", &DTMFRec::DecodeType},
    {0x0A69, "DecodeResponse", &DTMFRec::DecodeResponse},
    {0x0A6A, "AutoAnswer", &DTMFRec::AutoAnswer},
    {0x0A6B, "IntervalChar", &DTMFRec::IntervalChar},
    {0x0A6C, "GroupCode", &DTMFRec::GroupCode},
    {0x0A6D, "AutoResetTimer", &DTMFRec::AutoResetTimer},
};
// AutodialMem of the function setup, stored minus 1 (0-15).
constexpr uint16_t kOptAutodialMem = 0x0A67;

struct DTMFCodeField {
    uint16_t addr;
    const char* name;
    DTMFCodeRec DTMFRec::*field;
};
constexpr DTMFCodeField kDTMFCodes[] = {
    {0x0B70, "BOTCode", &DTMFRec::BOTCode},
    {0x0B80, "EOTCode", &DTMFRec::EOTCode},
    {0x0B90, "StunCode", &DTMFRec::StunCode},
    {0x0BA0, "KillCode", &DTMFRec::KillCode},
};
constexpr uint16_t kAutodialMemoryCodes = 0x0A70;  // memory i at 0x0A70 + 16 (i - 1)
constexpr int kDigitStringSize = 16;
constexpr uint8_t kDigitNone = 0xFF;

// Feature-flag byte of the radio: bits 0-5 feed the six radio flags of the
// setting record. It is also the first digit of autodial memory 2.
constexpr uint16_t kRadioFlagByte = 0x0A80;
constexpr int kRadioFlagCount = 6;

// ------------------------------------------------- radio information area
// Read by the information read; the program never writes it.
enum class InfoField : uint8_t {
    ModelCode, BandIndex, AreaCode, SerialNo, ProductDate, MakeCode, UserCode,
    MaintainDate, DealerCode, StockDate, SellDate, Seller, MaintainNote,
};
struct InfoEntry {
    uint16_t addr;
    uint8_t size;
    InfoField field;
};
// In the order the decoder takes them.
constexpr InfoEntry kInfoFields[] = {
    {0x1A11, 5, InfoField::ModelCode},
    {0x1A16, 1, InfoField::BandIndex},
    {0x1A18, 4, InfoField::AreaCode},
    {0x1A20, 16, InfoField::SerialNo},
    {0x1A30, 16, InfoField::ProductDate},
    {0x1A40, 8, InfoField::MakeCode},
    {0x1A48, 4, InfoField::UserCode},
    {0x1A50, 16, InfoField::MaintainDate},
    {0x1A60, 16, InfoField::DealerCode},
    {0x1A70, 16, InfoField::StockDate},
    {0x1A80, 16, InfoField::SellDate},
    {0x1A90, 16, InfoField::Seller},
    {0x1AA0, 96, InfoField::MaintainNote},
};
// The programming password: 4 bytes, never part of the information record.
constexpr uint16_t kPassWordBlock = 0x1A40;
constexpr uint16_t kPassWordAddr = 0x1A4C;
constexpr int kPassWordSize = 4;

// Factory test data: 16 bytes outside the image, with frames of their own.
constexpr uint16_t kTestDataAddr = 0x1C10;
constexpr int kTestDataSize = 16;

}  // namespace tmk::image
