#pragma once
// The channel table of the working record: adding channels, building the
// VFO, deleting channels. The table is dense (CH(1)..CH(CHCount)), in the
// order the channels were added, and a channel is found by its number.
#include <cstdint>
#include <string_view>

#include "channels/channel_context.h"
#include "data/channel_lookup.h"

namespace tmk {

// Which copy InitVFO builds the VFO of.
enum class VFOCopy : int { Working = 0, Saved = 1 };

// ID code length of the channels: 3 while DTMF decoding is a selective call
// (DecodeType not 0), else 10.
int16_t IdCodeLenFor(const RadioDataRec& data);

// Number 0 builds the working VFO (InitVFO); any other number appends a new
// channel with that number, the frequency checked (with the message) and
// the new-channel defaults. A table that is already full is left alone.
void AddCh(ChannelContext& ctx, int number, std::string_view frequency);
// As AddCh; after appending a channel also RefreshScanPriority.
void AddChRefresh(ChannelContext& ctx, int number, std::string_view frequency);

// Builds a VFO with the new-VFO defaults (frequency checked, with the
// message) and stores it whole as the VFO of the working or the saved copy.
void InitVFO(ChannelContext& ctx, int number, std::string_view frequency, VFOCopy which);

// Removes the channel at table position index (1..CHCount): the entries
// after it move down one place, CHCount drops by one, then
// RefreshScanPriority. In "476 - 477.995 MHz" nothing is deleted; a
// position outside the table changes nothing.
void DeleteCh(ChannelContext& ctx, int index);

}  // namespace tmk
