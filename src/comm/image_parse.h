#pragma once
// From the memory image back to the records: the whole memory after a read,
// the information area after an information read. Every byte is taken as it
// is; nothing is checked and nothing can fail.
#include <cstdint>
#include <span>
#include <string>

#include "comm/radio_image.h"
#include "data/radio_data.h"

namespace tmk {

// The six radio feature flags of the setting record.
using RadioFlagsRef = std::span<int16_t, image::kRadioFlagCount>;

// Image 0x0000-0x19FF into the record: VFO, the channel table rebuilt dense
// in ascending channel number, the settings and the FM radio. Members the
// image does not carry keep their values; Model is left to the caller. Then
// MergeRadioFlags.
void ParseRadioImage(const RadioImage& image, RadioDataRec& data, RadioFlagsRef flags);

// Decodes channel `number` (0 = VFO) into the VFO or the next table position.
void DecodeChannel(const RadioImage& image, int number, RadioDataRec& data);
void DecodeEmbMsg(const RadioImage& image, EmbMsgRec& msg);
void DecodeDTMF(const RadioImage& image, DTMFRec& dtmf, OptFeatRec& opt);
void DecodeKeyAssign(const RadioImage& image, KeyAssignRec& keys);
void DecodeOptFeat(const RadioImage& image, OptFeatRec& opt);
void DecodeRadioFM(const RadioImage& image, RadioFMRec& fm);
std::string DecodeDigitString(const RadioImage& image, uint16_t addr);

// Each flag that is still 0 becomes bit k of the feature-flag byte 0x0A80;
// a flag that is set stays set.
void MergeRadioFlags(const RadioImage& image, RadioFlagsRef flags);

// The information area 0x1A10-0x1B0F into the information record. `version`
// is the firmware version the radio of this information read reported.
void ParseRadioInfo(const RadioImage& image, const std::string& version, RadioInfoRec& info,
                    RadioFlagsRef flags);

// The text of an FM frequency code: "#0.00" within 76-108 MHz, else empty.
std::string FMFrequencyText(uint16_t code);

}  // namespace tmk
