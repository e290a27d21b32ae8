#pragma once
// The document's model and band as stored in the record's Model member.
#include <string>
#include <string_view>

#include "data/document.h"

namespace tmk {

// gModelCode := ModelCode without leading and trailing blanks (a NUL stays);
// gBandStr := the band of BandIndex; gBandLow / gBandHigh follow the band.
// gModelName is not changed.
void SetModelFromFile(Document& doc, const ModelRec& model);

// ModelCode := gModelCode followed by one NUL, as a text of 5 characters;
// BandIndex := the index of gBandStr.
void StoreModelRecord(const Document& doc, ModelRec& model);

// True when the model code may become part of a file name: 1 to 5 letters
// or digits.
bool IsSafeModelCode(std::string_view code);

// The names of model codes and version texts.
// "RN572" -> "TMK27P"; any other code is returned trimmed.
std::string GetModelName(std::string_view code);
// "V200" is recorded as "V100"; other texts unchanged (trimmed).
std::string GetVersion(std::string_view version);

}  // namespace tmk
