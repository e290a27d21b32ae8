/*
 * Matches the document's band with the offered ones and, once the user agrees, writes a new model
 * and band into the document and its radio record.
 */
#include "shell/model_band.h"

#include "data/band_table.h"
#include "lang/messages.h"

namespace tmk {

std::string ModelInfoBandItem(const std::string& bandStr) {
    for (const char* b : kModelInfoBands)
        if (bandStr == b) return b;
    return kModelInfoBands[0];
}

bool ConfirmModelBand(Document& doc, Language lang, Prompter& prompter, const std::string& model,
                      const std::string& band) {
    if (band == doc.gBandStr && model == doc.gModelName) return false;
    if (prompter.ask(msg::gMsgFreClear(lang), PromptButtons::OKCancel, PromptIcon::Warning,
                     msg::gCapWarning(lang)) != PromptAnswer::OK)
        return false;
    doc.gModelName = model;
    doc.gBandStr = band;
    doc.gRadioData.Model.ModelCode = doc.gModelCode;  // padded with blanks or cut to 5
    // Needs gBandStr already replaced, since the index is looked up from it; the old text would
    // store the previous band's index.
    doc.gRadioData.Model.BandIndex = GetBandIndex(doc.gBandStr);
    GetBandLimit(doc);
    return true;
}

}  // namespace tmk
