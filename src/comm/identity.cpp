/*
 * Takes the radio's identity out of its identification reply, compares it with the program's and,
 * when asked, makes it the program's own. ParseRadioIdent fills the RadioIdentity that the other
 * two steps read, so it has to run before CheckRadioModelVersion or AdoptRadioModel.
 */
#include "comm/identity.h"

#include "data/band_table.h"
#include "data/fixed_text.h"
#include "data/model_record.h"
#include "lang/messages.h"

namespace tmk {

bool CheckVersion(std::string_view pcVersion, std::string_view radioVersion) {
    const std::string pc = TrimNullStr(pcVersion);
    const std::string radio = TrimNullStr(radioVersion);
    return pc == "V300" && (radio == "V300" || radio == "V200" || radio == "V100");
}

int16_t BoolToCheck(int16_t flag) { return flag != 0 ? 1 : 0; }

void ParseRadioIdent(frames::ByteView reply, RadioIdentity& id, RadioImage& image) {
    using namespace image;
    // The reply is indexed unchecked, so it must already have passed as a full 14-byte reply.
    id.gRadioModelCode.assign(reinterpret_cast<const char*>(&reply[kIdentModel]), kIdentModelSize);
    id.gRadioBandIndex = reply[kIdentBand];
    id.gRadioVersion =
        GetVersion(std::string_view(reinterpret_cast<const char*>(&reply[kIdentVersion]), kIdentVersionSize));
    for (int i = 0; i < kIdentSize; ++i)
        if (i != kIdentBand) image[kIdentity + i] = reply[i];
}

bool CheckRadioModelVersion(const RadioIdentity& id, std::string_view modelCode, int16_t bandIndex,
                            std::string_view pcVersion, Prompter& prompter, Language lang) {
    const bool bandDiffers = bandIndex != id.gRadioBandIndex;
    // The raw codes are compared, so padding characters count as a difference.
    const bool modelDiffers = modelCode != id.gRadioModelCode;
    const bool versionRefused = !CheckVersion(pcVersion, id.gRadioVersion);
    // A V200 radio with the same model and band is accepted here, before the plain text comparison
    // below could refuse it.
    if (!bandDiffers && !modelDiffers && !versionRefused) return true;
    if (modelDiffers) {
        prompter.ask(msg::gMsgModelWrong(lang) + "\r\nPC is " + GetModelName(modelCode) + "\r\nRadio is " +
                         GetModelName(id.gRadioModelCode),
                     PromptButtons::OK);
        return false;
    }
    if (id.gRadioVersion != pcVersion) {
        prompter.ask("PC Version is " + TrimNullStr(pcVersion) + "\r\nRadio Version is " +
                         TrimNullStr(id.gRadioVersion),
                     PromptButtons::OK);
        return false;
    }
    return true;
}

void AdoptRadioModel(const RadioIdentity& id, Document& doc, ModelRec& model) {
    // Model and band go into the document first, because the two calls below work from it.
    doc.gModelCode = TrimNullStr(id.gRadioModelCode);
    doc.gBandStr = GetBandStr(id.gRadioBandIndex);
    StoreModelRecord(doc, model);
    GetBandLimit(doc);
}

}  // namespace tmk
