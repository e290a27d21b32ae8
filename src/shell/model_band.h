#pragma once
// The model and band dialog's rules: the bands it offers, the band it
// selects, and what a confirmed change does to the document.
#include <array>
#include <string>

#include "data/document.h"
#include "platform/prompter.h"
#include "lang/lang_text.h"

namespace tmk {

inline constexpr std::array<const char*, 2> kModelInfoBands = {"400 - 480 MHz", "476 - 477.995 MHz"};

// The band item selected at opening: gBandStr when it is offered, else the first.
std::string ModelInfoBandItem(const std::string& bandStr);

// OK with a model and band chosen. When either differs from the current
// ones, asks "Frequency data will be cleared." (title "Warning"); on OK the
// model and band become the document's and the record's, and the result is
// true: the caller then builds the new document.
bool ConfirmModelBand(Document& doc, Language lang, Prompter& prompter, const std::string& model,
                      const std::string& band);

}  // namespace tmk
