#pragma once
// Finding channels in the channel table of a radio data record.
#include <cstdint>

#include "data/radio_data.h"

namespace tmk {

// CHCount as a safe bound for loops over the table: a damaged record's count
// is clamped to 0..128.
int ValidCHCount(const RadioDataRec& data);

// The table position (1 to CHCount) of the first channel with this number,
// scanning from position 1; 0 when there is none.
int16_t FindChIndex(const RadioDataRec& data, int16_t number);

}  // namespace tmk
