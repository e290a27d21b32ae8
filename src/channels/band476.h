#pragma once
// The band "476 - 477.995 MHz" in the channel rules: filling its fixed plan
// of 80 channels. The plan and its rule numbers are in data/band_rules.h.
#include "channels/channel_context.h"
#include "data/band_rules.h"

namespace tmk {

// Adds every channel of the plan that the table does not hold yet, in
// channel order, with the new-channel defaults.
void AddBand476Plan(ChannelContext& ctx);

}  // namespace tmk
