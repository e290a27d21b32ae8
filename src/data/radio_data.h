#pragma once
// The radio data record: the whole configuration of one radio as the editor
// keeps it. Lists that the program numbers from 1 are stored from index 0:
// channel table position n is CH[n - 1], FM channel n is FMCH[n - 1].
// The byte layout of the data file is declared separately (dat_layout.h);
// nothing here depends on the in-memory representation matching it.
#include <array>
#include <cstdint>
#include <string>

#include "data/fixed_text.h"

namespace tmk {

constexpr int kMaxChannels = 128;
constexpr int kFMChannels = 20;
constexpr int kFleetListSize = 8;
constexpr int kReservedListSize = 16;
constexpr int kAutodialMemories = 16;

// One channel, or the VFO (No 0).
struct CHInfoRec {
    int16_t No = 0;
    int16_t InUse = 0;
    FixedText<9> RxFre;
    FixedText<9> Offset;
    int16_t Reserved1 = 0;
    int16_t Reserved2 = 0;
    int16_t DecCode = 0;
    int16_t EncCode = 0;
    int16_t ScanAdd = 0;
    FixedText<6> CHName;
    FixedText<10> IDCode;
    int16_t PTTID = 0;
    int16_t Spacing = 0;
    int16_t TalkAround = 0;
    int16_t Reverse = 0;
    int16_t TxPower = 0;
    int16_t BusyLock = 0;
    int16_t OptSignal = 0;
    int16_t AutodialMem = 0;
    int16_t Duplex = 0;
    int16_t Whisper = 0;
    int16_t SigRelation = 0;
    int16_t TxInhibit = 0;
    int16_t Scramble = 0;
    int16_t Compander = 0;
    int16_t IDCodeLen = 0;
    bool operator==(const CHInfoRec&) const = default;
};

struct ModelRec {
    FixedText<5> ModelCode;
    int16_t BandIndex = 0;
    bool operator==(const ModelRec&) const = default;
};

// Function setup.
struct OptFeatRec {
    int16_t RxStep = 0;
    int16_t PriorityCH = 0;
    int16_t VoicePrompt = 0;
    int16_t CallResponse = 0;
    int16_t SquelchLevel = 0;
    int16_t BatterySave = 0;
    int16_t Beep = 0;
    int16_t CHShowType = 0;
    int16_t CancelOperation = 0;
    int16_t VOXOn = 0;
    int16_t VOXLevel = 0;
    int16_t VOXDelay = 0;
    int16_t VOXProceedTone = 0;
    int16_t BacklightColor = 0;
    int16_t Backlight = 0;
    int16_t EliminateSqTail = 0;
    int16_t TOT = 0;
    int16_t TOTWarning = 0;
    int16_t TOTRepressKey = 0;
    int16_t TOTReset = 0;
    int16_t InhibitInit = 0;
    int16_t StartDisplay = 0;
    int16_t WorkMode = 0;
    int16_t TailEliminator = 0;
    int16_t AlertUnlocked = 0;
    int16_t KeyLocked = 0;
    int16_t ScanDwell = 0;
    int16_t OffsetStep = 0;
    int16_t BandExtension = 0;
    int16_t CHLocked = 0;
    int16_t TBSTFre = 0;
    int16_t WorkCH = 0;
    int16_t AutodialMem = 0;
    int16_t ResetAllowed = 0;
    FixedText<6> StartDisplayChar;
    bool operator==(const OptFeatRec&) const = default;
};

struct KeyAssignRec {
    int16_t PF1Long = 0;
    int16_t PF2 = 0;
    int16_t PF1Short = 0;
    bool operator==(const KeyAssignRec&) const = default;
};

// Scan settings (kept in data files only).
struct ScanInfoRec {
    int16_t PriorityMode = 0;
    int16_t PriorityCH = 0;
    int16_t LookBackA = 0;
    int16_t LookBackB = 0;
    int16_t RevertCH = 0;
    int16_t DropoutDelay = 0;
    int16_t TXDwell = 0;
    bool operator==(const ScanInfoRec&) const = default;
};

struct DTMFCodeRec {
    int16_t Len = 0;
    FixedText<16> Code;
    bool operator==(const DTMFCodeRec&) const = default;
};

struct DTMFRec {
    int16_t Speed = 0;
    int16_t FirstDigitTime = 0;
    int16_t FirstDigitDelay = 0;
    int16_t StarHashTone = 0;
    int16_t DCodeAssign = 0;
    int16_t SideTone = 0;
    int16_t DecodeType = 0;
    int16_t DecodeResponse = 0;
    int16_t AutoAnswer = 0;
    int16_t IntervalChar = 0;
    int16_t GroupCode = 0;
    int16_t AutoResetTimer = 0;
    DTMFCodeRec BOTCode;
    DTMFCodeRec EOTCode;
    DTMFCodeRec StunCode;
    DTMFCodeRec KillCode;
    std::array<DTMFCodeRec, kAutodialMemories> AutodialMemory{};  // memory n at [n - 1]
    bool operator==(const DTMFRec&) const = default;
};

// FleetSig settings (kept in data files only).
struct FleetSigRec {
    int16_t OwnFleet = 0;
    int32_t OwnID = 0;
    int16_t BaudRate = 0;
    int32_t TxDelay = 0;
    int32_t MsgTimer = 0;
    int16_t PTTSideTone = 0;
    bool operator==(const FleetSigRec&) const = default;
};

struct FleetListRec {
    int16_t No = 0;
    int16_t Fleet = 0;
    int32_t ID = 0;
    bool operator==(const FleetListRec&) const = default;
};

// Reserved list entry: stored in data files, used by no operation.
struct ReservedEntryRec {
    int16_t ResNo = 0;
    FixedText<8> ResText1;
    FixedText<8> ResText2;
    int16_t ResValue1 = 0;
    int16_t ResValue2 = 0;
    bool operator==(const ReservedEntryRec&) const = default;
};

struct EmbMsgRec {
    FixedText<32> Line1;
    FixedText<32> Line2;
    bool operator==(const EmbMsgRec&) const = default;
};

struct RadioFMRec {
    std::array<FixedText<6>, kFMChannels> FMCH{};  // FM channel n at [n - 1]
    int16_t Mode = 0;
    int16_t UseRadio = 0;
    int16_t WorkCH = 0;
    int16_t SecondCH = 0;
    FixedText<6> ScanFre;
    bool operator==(const RadioFMRec&) const = default;
};

struct RadioDataRec {
    CHInfoRec VFO;
    int16_t CHCount = 0;
    std::array<CHInfoRec, kMaxChannels> CH{};  // table position n at [n - 1]
    ModelRec Model;
    OptFeatRec OptFeat;
    KeyAssignRec KeyAssign;
    ScanInfoRec ScanInfo;
    DTMFRec DTMF;
    FleetSigRec FleetSig;
    int16_t ReservedCount = 0;
    std::array<ReservedEntryRec, kReservedListSize> ReservedList{};
    EmbMsgRec EmbMsg;
    int16_t FleetListCount = 0;
    std::array<FleetListRec, kFleetListSize> FleetList{};
    RadioFMRec FM;
    bool operator==(const RadioDataRec&) const = default;
};

// Machine and dealer information of one radio. Texts of "any length" in the
// original are plain strings here.
struct RadioInfoRec {
    int16_t BandIndex = 0;
    FixedText<16> SerialNo;
    FixedText<16> ProductDate;
    FixedText<16> MaintainDate;
    FixedText<96> MaintainNote;
    std::string Version;
    std::string ModelCode;
    std::string AreaCode;
    FixedText<8> MakeCode;
    FixedText<4> UserCode;
    FixedText<16> DealerCode;
    FixedText<16> StockDate;
    FixedText<16> SellDate;
    FixedText<16> Seller;
    bool operator==(const RadioInfoRec&) const = default;
};

}  // namespace tmk
