/*
 * Scans the channel table within the clamped count; positions count from 1, which leaves 0 free
 * for "not found".
 */
#include "data/channel_lookup.h"

namespace tmk {

int ValidCHCount(const RadioDataRec& data) {
    if (data.CHCount < 0) return 0;
    if (data.CHCount > kMaxChannels) return kMaxChannels;
    return data.CHCount;
}

int16_t FindChIndex(const RadioDataRec& data, int16_t number) {
    const int count = ValidCHCount(data);
    for (int i = 1; i <= count; ++i)
        if (data.CH[static_cast<std::size_t>(i - 1)].No == number) return static_cast<int16_t>(i);
    return 0;
}

}  // namespace tmk
