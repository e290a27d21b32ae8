/*
 * Maps every record type of the data file to byte offsets, one table per type, for the coder in
 * byte_layout to walk. Small records are described first and then nested into kDataFile. Offsets
 * in a table count from the start of its own record and are written out by hand, so widening a
 * field means moving all offsets behind it, the size of its record and the offsets that follow in
 * the enclosing tables. The names in quotes are what Locate matches in a path.
 */
#pragma once
// The *.dat data file: one RadioDataRec of 11,185 bytes at offset 0,
// little-endian, no alignment, texts stored with their padding.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/byte_layout.h"
#include "data/radio_data.h"

namespace tmk {

// The last block, FM, starts at 11051 and takes 134 bytes, which ends the file at 11185.
constexpr std::size_t kDataFileSize = 11185;
// The last field, IDCodeLen, starts at 76 and takes 2 bytes. This is also the step from one
// channel to the next in the CH list.
constexpr std::size_t kChannelRecordSize = 78;

namespace dat {
using namespace layout;

// One channel or the VFO, 78 bytes.
inline constexpr Field kChannelFields[] = {
    I16<&CHInfoRec::No>("No", 0),
    I16<&CHInfoRec::InUse>("InUse", 2),
    Text<&CHInfoRec::RxFre>("RxFre", 4),
    Text<&CHInfoRec::Offset>("Offset", 13),
    I16<&CHInfoRec::Reserved1>("Reserved1", 22),
    I16<&CHInfoRec::Reserved2>("Reserved2", 24),
    I16<&CHInfoRec::DecCode>("DecCode", 26),
    I16<&CHInfoRec::EncCode>("EncCode", 28),
    I16<&CHInfoRec::ScanAdd>("ScanAdd", 30),
    Text<&CHInfoRec::CHName>("CHName", 32),
    Text<&CHInfoRec::IDCode>("IDCode", 38),
    I16<&CHInfoRec::PTTID>("PTTID", 48),
    I16<&CHInfoRec::Spacing>("Spacing", 50),
    I16<&CHInfoRec::TalkAround>("TalkAround", 52),
    I16<&CHInfoRec::Reverse>("Reverse", 54),
    I16<&CHInfoRec::TxPower>("TxPower", 56),
    I16<&CHInfoRec::BusyLock>("BusyLock", 58),
    I16<&CHInfoRec::OptSignal>("OptSignal", 60),
    I16<&CHInfoRec::AutodialMem>("AutodialMem", 62),
    I16<&CHInfoRec::Duplex>("Duplex", 64),
    I16<&CHInfoRec::Whisper>("Whisper", 66),
    I16<&CHInfoRec::SigRelation>("SigRelation", 68),
    I16<&CHInfoRec::TxInhibit>("TxInhibit", 70),
    I16<&CHInfoRec::Scramble>("Scramble", 72),
    I16<&CHInfoRec::Compander>("Compander", 74),
    I16<&CHInfoRec::IDCodeLen>("IDCodeLen", 76),
};
// Serves both the VFO and the CH list, so a change here moves everything in the file behind the
// VFO. RxFre and Offset have 9 bytes each, CHName 6 and IDCode 10.
inline constexpr Layout kChannel{"CHInfoRec", kChannelRecordSize, kChannelFields};

// The 5 bytes of text put BandIndex at an odd offset, which is fine because the coder reads and
// writes integers byte by byte.
inline constexpr Field kModelFields[] = {
    Text<&ModelRec::ModelCode>("ModelCode", 0),
    I16<&ModelRec::BandIndex>("BandIndex", 5),
};
// 5 bytes of text and 2 of index; the odd size also makes the blocks from OptFeat on start at odd
// file offsets.
inline constexpr Layout kModel{"ModelRec", 7, kModelFields};

// 34 integers of 2 bytes fill offsets 0 to 67, and the 6-byte text follows at 68.
inline constexpr Field kOptFeatFields[] = {
    I16<&OptFeatRec::RxStep>("RxStep", 0),
    I16<&OptFeatRec::PriorityCH>("PriorityCH", 2),
    I16<&OptFeatRec::VoicePrompt>("VoicePrompt", 4),
    I16<&OptFeatRec::CallResponse>("CallResponse", 6),
    I16<&OptFeatRec::SquelchLevel>("SquelchLevel", 8),
    I16<&OptFeatRec::BatterySave>("BatterySave", 10),
    I16<&OptFeatRec::Beep>("Beep", 12),
    I16<&OptFeatRec::CHShowType>("CHShowType", 14),
    I16<&OptFeatRec::CancelOperation>("CancelOperation", 16),
    I16<&OptFeatRec::VOXOn>("VOXOn", 18),
    I16<&OptFeatRec::VOXLevel>("VOXLevel", 20),
    I16<&OptFeatRec::VOXDelay>("VOXDelay", 22),
    I16<&OptFeatRec::VOXProceedTone>("VOXProceedTone", 24),
    I16<&OptFeatRec::BacklightColor>("BacklightColor", 26),
    I16<&OptFeatRec::Backlight>("Backlight", 28),
    I16<&OptFeatRec::EliminateSqTail>("EliminateSqTail", 30),
    I16<&OptFeatRec::TOT>("TOT", 32),
    I16<&OptFeatRec::TOTWarning>("TOTWarning", 34),
    I16<&OptFeatRec::TOTRepressKey>("TOTRepressKey", 36),
    I16<&OptFeatRec::TOTReset>("TOTReset", 38),
    I16<&OptFeatRec::InhibitInit>("InhibitInit", 40),
    I16<&OptFeatRec::StartDisplay>("StartDisplay", 42),
    I16<&OptFeatRec::WorkMode>("WorkMode", 44),
    I16<&OptFeatRec::TailEliminator>("TailEliminator", 46),
    I16<&OptFeatRec::AlertUnlocked>("AlertUnlocked", 48),
    I16<&OptFeatRec::KeyLocked>("KeyLocked", 50),
    I16<&OptFeatRec::ScanDwell>("ScanDwell", 52),
    I16<&OptFeatRec::OffsetStep>("OffsetStep", 54),
    I16<&OptFeatRec::BandExtension>("BandExtension", 56),
    I16<&OptFeatRec::CHLocked>("CHLocked", 58),
    I16<&OptFeatRec::TBSTFre>("TBSTFre", 60),
    I16<&OptFeatRec::WorkCH>("WorkCH", 62),
    I16<&OptFeatRec::AutodialMem>("AutodialMem", 64),
    I16<&OptFeatRec::ResetAllowed>("ResetAllowed", 66),
    Text<&OptFeatRec::StartDisplayChar>("StartDisplayChar", 68),
};
// 68 + 6 = 74, which takes OptFeat from 10071 to KeyAssign at 10145.
inline constexpr Layout kOptFeat{"OptFeatRec", 74, kOptFeatFields};

// The order is that of the file, with PF2 between the two PF1 entries; sorting the lines with new
// offsets would swap the stored keys.
inline constexpr Field kKeyAssignFields[] = {
    I16<&KeyAssignRec::PF1Long>("PF1Long", 0),
    I16<&KeyAssignRec::PF2>("PF2", 2),
    I16<&KeyAssignRec::PF1Short>("PF1Short", 4),
};
inline constexpr Layout kKeyAssign{"KeyAssignRec", 6, kKeyAssignFields};

inline constexpr Field kScanInfoFields[] = {
    I16<&ScanInfoRec::PriorityMode>("PriorityMode", 0),
    I16<&ScanInfoRec::PriorityCH>("PriorityCH", 2),
    I16<&ScanInfoRec::LookBackA>("LookBackA", 4),
    I16<&ScanInfoRec::LookBackB>("LookBackB", 6),
    I16<&ScanInfoRec::RevertCH>("RevertCH", 8),
    I16<&ScanInfoRec::DropoutDelay>("DropoutDelay", 10),
    I16<&ScanInfoRec::TXDwell>("TXDwell", 12),
};
// Seven integers of 2 bytes, taking ScanInfo from 10151 to DTMF at 10165.
inline constexpr Layout kScanInfo{"ScanInfoRec", 14, kScanInfoFields};

inline constexpr Field kDTMFCodeFields[] = {
    I16<&DTMFCodeRec::Len>("Len", 0),
    Text<&DTMFCodeRec::Code>("Code", 2),
};
// Must be defined before kDTMFFields, whose entries take their width from this size and keep a
// pointer to this object. The 18 bytes are the 2 of Len and 16 of Code.
inline constexpr Layout kDTMFCode{"DTMFCodeRec", 18, kDTMFCodeFields};

inline constexpr Field kDTMFFields[] = {
    I16<&DTMFRec::Speed>("Speed", 0),
    I16<&DTMFRec::FirstDigitTime>("FirstDigitTime", 2),
    I16<&DTMFRec::FirstDigitDelay>("FirstDigitDelay", 4),
    I16<&DTMFRec::StarHashTone>("StarHashTone", 6),
    I16<&DTMFRec::DCodeAssign>("DCodeAssign", 8),
    I16<&DTMFRec::SideTone>("SideTone", 10),
    I16<&DTMFRec::DecodeType>("DecodeType", 12),
    I16<&DTMFRec::DecodeResponse>("DecodeResponse", 14),
    I16<&DTMFRec::AutoAnswer>("AutoAnswer", 16),
    I16<&DTMFRec::IntervalChar>("IntervalChar", 18),
    I16<&DTMFRec::GroupCode>("GroupCode", 20),
    I16<&DTMFRec::AutoResetTimer>("AutoResetTimer", 22),
    Rec<&DTMFRec::BOTCode>("BOTCode", 24, kDTMFCode),
    Rec<&DTMFRec::EOTCode>("EOTCode", 42, kDTMFCode),
    Rec<&DTMFRec::StunCode>("StunCode", 60, kDTMFCode),
    Rec<&DTMFRec::KillCode>("KillCode", 78, kDTMFCode),
    Rec<&DTMFRec::AutodialMemory>("AutodialMemory", 96, kDTMFCode),  // 16 x 18
};
// 12 integers take 24 bytes, the four single codes 4 * 18 = 72 and the autodial list 16 * 18 =
// 288, together 384. Entry 2 of the list, counted from 0, starts at 96 + 36 = 132.
inline constexpr Layout kDTMF{"DTMFRec", 384, kDTMFFields};

// Mixes 2-byte and 4-byte integers without padding, so OwnID starts at 2 directly behind OwnFleet.
// A memory copy of the struct could place it elsewhere.
inline constexpr Field kFleetSigFields[] = {
    I16<&FleetSigRec::OwnFleet>("OwnFleet", 0),
    I32<&FleetSigRec::OwnID>("OwnID", 2),
    I16<&FleetSigRec::BaudRate>("BaudRate", 6),
    I32<&FleetSigRec::TxDelay>("TxDelay", 8),
    I32<&FleetSigRec::MsgTimer>("MsgTimer", 12),
    I16<&FleetSigRec::PTTSideTone>("PTTSideTone", 16),
};
// Three 2-byte and three 4-byte integers: 6 + 12 = 18.
inline constexpr Layout kFleetSig{"FleetSigRec", 18, kFleetSigFields};

inline constexpr Field kReservedEntryFields[] = {
    I16<&ReservedEntryRec::ResNo>("ResNo", 0),
    Text<&ReservedEntryRec::ResText1>("ResText1", 2),
    Text<&ReservedEntryRec::ResText2>("ResText2", 10),
    I16<&ReservedEntryRec::ResValue1>("ResValue1", 18),
    I16<&ReservedEntryRec::ResValue2>("ResValue2", 20),
};
// 2 + 8 + 8 + 2 + 2 = 22; the 16 entries take 352 bytes, from 10569 to EmbMsg at 10921.
inline constexpr Layout kReservedEntry{"ReservedEntryRec", 22, kReservedEntryFields};

inline constexpr Field kEmbMsgFields[] = {
    Text<&EmbMsgRec::Line1>("Line1", 0),
    Text<&EmbMsgRec::Line2>("Line2", 32),
};
// Two lines of 32 bytes each.
inline constexpr Layout kEmbMsg{"EmbMsgRec", 64, kEmbMsgFields};

inline constexpr Field kFleetListFields[] = {
    I16<&FleetListRec::No>("No", 0),
    I16<&FleetListRec::Fleet>("Fleet", 2),
    I32<&FleetListRec::ID>("ID", 4),
};
// 2 + 2 + 4 = 8; the list of 8 entries takes 64 bytes and ends where FM starts, at 11051.
inline constexpr Layout kFleetListEntry{"FleetListRec", 8, kFleetListFields};

inline constexpr Field kFMFields[] = {
    Text<&RadioFMRec::FMCH>("FMCH", 0),  // 20 x 6
    I16<&RadioFMRec::Mode>("Mode", 120),
    I16<&RadioFMRec::UseRadio>("UseRadio", 122),
    I16<&RadioFMRec::WorkCH>("WorkCH", 124),
    I16<&RadioFMRec::SecondCH>("SecondCH", 126),
    Text<&RadioFMRec::ScanFre>("ScanFre", 128),
};
// The 20 texts of 6 bytes fill 120, four integers lead up to 128 and ScanFre takes the last 6.
inline constexpr Layout kFM{"RadioFMRec", 134, kFMFields};

// The whole file.
inline constexpr Field kDataFileFields[] = {
    Rec<&RadioDataRec::VFO>("VFO", 0, kChannel),
    I16<&RadioDataRec::CHCount>("CHCount", 78),
    Rec<&RadioDataRec::CH>("CH", 80, kChannel),  // 128 x 78
    Rec<&RadioDataRec::Model>("Model", 10064, kModel),
    Rec<&RadioDataRec::OptFeat>("OptFeat", 10071, kOptFeat),
    Rec<&RadioDataRec::KeyAssign>("KeyAssign", 10145, kKeyAssign),
    Rec<&RadioDataRec::ScanInfo>("ScanInfo", 10151, kScanInfo),
    Rec<&RadioDataRec::DTMF>("DTMF", 10165, kDTMF),
    Rec<&RadioDataRec::FleetSig>("FleetSig", 10549, kFleetSig),
    I16<&RadioDataRec::ReservedCount>("ReservedCount", 10567),
    Rec<&RadioDataRec::ReservedList>("ReservedList", 10569, kReservedEntry),  // 16 x 22
    Rec<&RadioDataRec::EmbMsg>("EmbMsg", 10921, kEmbMsg),
    I16<&RadioDataRec::FleetListCount>("FleetListCount", 10985),
    Rec<&RadioDataRec::FleetList>("FleetList", 10987, kFleetListEntry),  // 8 x 8
    Rec<&RadioDataRec::FM>("FM", 11051, kFM),
};
// Lists are stored at full length whatever their counts say: a record with CHCount 3 still writes
// all 128 channels, so the blocks behind them stay at fixed offsets. Nested offsets add up, for
// example "DTMF.StunCode.Code" lies at 10165 + 60 + 2 = 10227.
inline constexpr Layout kDataFile{"RadioDataRec", kDataFileSize, kDataFileFields};

}  // namespace dat

// The record as the 11,185 bytes of a data file, and back.
std::vector<uint8_t> EncodeDataFile(const RadioDataRec& data);
// Decodes the first 11,185 bytes (the buffer must hold at least that many).
RadioDataRec DecodeDataFile(const std::vector<uint8_t>& bytes);

}  // namespace tmk
