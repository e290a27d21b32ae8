#pragma once
// The radio's identity (model, band, firmware version) from its identification
// reply, the check against the program's own, and the small helpers of model
// names and version texts.
#include <cstdint>
#include <string>
#include <string_view>

#include "comm/frames.h"
#include "comm/radio_image.h"
#include "data/document.h"
#include "data/model_record.h"
#include "platform/prompter.h"
#include "lang/lang_text.h"

namespace tmk {

inline constexpr std::string_view kPCVersion = "V300";

// What the radio of the last read or write reported.
struct RadioIdentity {
    std::string gRadioModelCode;  // the 5 characters, raw
    int16_t gRadioBandIndex = 0;
    std::string gRadioVersion;    // normalised by GetVersion
};

// True only for the PC version "V300" with a radio version V300, V200 or V100.
bool CheckVersion(std::string_view pcVersion, std::string_view radioVersion);
// 1 when the flag is not 0, else 0.
int16_t BoolToCheck(int16_t flag);

// Takes the identity from an accepted 14-byte identification reply and copies
// its bytes, the band byte excepted, into the identity block of the image.
void ParseRadioIdent(frames::ByteView reply, RadioIdentity& id, RadioImage& image);

// Compares the radio's identity with the program's (model code, band index
// of the program's band, PC version). On a refusal shows the model or the
// version message and answers false.
bool CheckRadioModelVersion(const RadioIdentity& id, std::string_view modelCode, int16_t bandIndex,
                            std::string_view pcVersion, Prompter& prompter, Language lang);

// After a successful read: the radio's model and band become the program's
// and are stored into the given model record; the band edges follow.
void AdoptRadioModel(const RadioIdentity& id, Document& doc, ModelRec& model);

}  // namespace tmk
