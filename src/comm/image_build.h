#pragma once
// From the radio data record to the memory image sent by a write.
#include <string_view>

#include "comm/radio_image.h"
#include "data/document.h"
#include "data/radio_data.h"

namespace tmk {

// The image of a write: stores the program's current model and band into
// the working record's Model part (as EncodeModel does), then writes the
// whole of the record that the image carries into the image, which the
// caller has cleared. Channels whose number lies outside 1-128 are skipped:
// a record is checked with ValidateForWrite before it is built.
void BuildRadioImage(Document& doc, RadioImage& image);
// The same for a record as it is, its Model part included (tools and tests).
void BuildRadioImage(const RadioDataRec& data, RadioImage& image);

void EncodeChannel(const CHInfoRec& ch, RadioImage& image);
void EncodeModel(const ModelRec& model, RadioImage& image);
void EncodeEmbMsg(const EmbMsgRec& msg, RadioImage& image);
void EncodeDTMF(const DTMFRec& dtmf, const OptFeatRec& opt, RadioImage& image);
void EncodeKeyAssign(const KeyAssignRec& keys, RadioImage& image);
void EncodeOptFeat(const OptFeatRec& opt, RadioImage& image);
void EncodeRadioFM(const RadioFMRec& fm, RadioImage& image);
void EncodeDigitString(uint16_t addr, std::string_view text, RadioImage& image);

// The stored 2-byte code of an FM frequency text: 0xFFFF when the text is
// empty, not a number, or outside 76-108 MHz.
uint16_t FMFrequencyCode(std::string_view text);

}  // namespace tmk
