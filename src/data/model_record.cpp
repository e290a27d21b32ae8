/*
 * Carries the model code and band between the document and its record, and maps or checks model
 * and version texts.
 */
#include "data/model_record.h"

#include "data/band_table.h"
#include "data/fixed_text.h"

namespace tmk {

std::string GetModelName(std::string_view code) {
    std::string c = TrimNullStr(code);
    return c == "RN572" ? "TMK27P" : c;
}

std::string GetVersion(std::string_view version) {
    std::string v = TrimNullStr(version);
    return v == "V200" ? "V100" : v;
}

void SetModelFromFile(Document& doc, const ModelRec& model) {
    std::string_view code = model.ModelCode.view();
    while (!code.empty() && code.front() == ' ') code.remove_prefix(1);
    while (!code.empty() && code.back() == ' ') code.remove_suffix(1);
    doc.gModelCode = std::string(code);
    doc.gBandStr = GetBandStr(model.BandIndex);
    // Runs after gBandStr is set, because the limits follow that band.
    GetBandLimit(doc);
}

void StoreModelRecord(const Document& doc, ModelRec& model) {
    // A five-character code fills the field and drops the NUL; "ABC" is stored as "ABC", NUL,
    // blank.
    model.ModelCode.assignWithNul(doc.gModelCode);
    model.BandIndex = GetBandIndex(doc.gBandStr);
}

bool IsSafeModelCode(std::string_view code) {
    if (code.empty() || code.size() > 5) return false;
    // Explicit ASCII ranges keep out dots, path separators and an embedded NUL, whatever the
    // locale.
    for (char c : code) {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!ok) return false;
    }
    return true;
}

}  // namespace tmk
