/*
 * Works out what the channel editor can offer from the band, the channel table and the decode
 * tone, without changing any of them.
 */
#include "channels/channel_editor.h"

#include "channels/band476.h"
#include "channels/channel_freq.h"
#include "data/channel_lookup.h"

namespace tmk {

std::vector<std::string> ChannelSelectorItems(bool band476) {
    std::vector<std::string> items;
    if (!band476) items.push_back(ChNoToStr(0));
    const int last = band476 ? kBand476Channels : kMaxChannels;
    for (int n = 1; n <= last; ++n) items.push_back(ChNoToStr(n));
    return items;
}

// The pointer leads into data itself; after a deletion moves entries down, it can refer to a
// different channel.
const CHInfoRec* EditorRecord(const RadioDataRec& data, int number) {
    if (number == 0) return data.VFO.InUse == 1 ? &data.VFO : nullptr;
    if (number < 0 || number > kMaxChannels) return nullptr;
    const int16_t index = FindChIndex(data, static_cast<int16_t>(number));
    return index > 0 ? &data.CH[index - 1] : nullptr;
}

int BusyLockItemCount(bool decodeTone) { return decodeTone ? 3 : 2; }

int BusyLockShown(int busyLock, bool decodeTone) {
    // A stored 2 shows as 2 with a decode tone and as 0 without one.
    return busyLock >= 0 && busyLock < BusyLockItemCount(decodeTone) ? busyLock : 0;
}

}  // namespace tmk
