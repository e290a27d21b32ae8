#pragma once
// What the radio information view shows of the information record: the
// texts of its boxes, the model name and the band item. Texts are the
// record's bytes; the window converts them for display.
#include <array>
#include <string>

#include "data/radio_data.h"

namespace tmk {

struct RadioInfoTexts {
    std::array<std::string, 12> Text1;  // Text1(0)..Text1(11), Text1(4) the note
    std::string model;                  // the one item of the model list
    std::string band;                   // the band list item to select
    bool operator==(const RadioInfoTexts&) const = default;
};

// Every field through TrimNullStr except the firmware version, which is shown
// as read; the model by GetModelName; the band text at BandIndex, the first
// band for an index outside the band list.
RadioInfoTexts GetRadioInfoTexts(const RadioInfoRec& info);

}  // namespace tmk
