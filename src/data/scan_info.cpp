/*
 * Converts scan times between stored tenths and shown seconds, fills in the scan defaults and
 * resets a priority channel the channel table does not hold.
 */
#include "data/scan_info.h"

#include <cstdint>
#include <cstdlib>

#include "data/channel_lookup.h"
#include "platform/number_text.h"

namespace tmk {

std::string ScanTimeToText(int16_t tenths) {
    // Widened to int so that abs can take -32768; the sign is added separately because -5 has v /
    // 10 = 0 yet must read "-0.5".
    const int v = std::abs(static_cast<int>(tenths));
    return (tenths < 0 ? "-" : "") + std::to_string(v / 10) + "." + std::to_string(v % 10);
}

std::optional<int16_t> ScanTimeOfText(std::string_view shown) {
    // Exact decimal arithmetic: "2.35" is 23.5 tenths, never 23.4999...
    const std::optional<int64_t> tenths = ParseScaled(shown, 1);
    // Tested in 64 bits before the cast narrows it: "3276.8" is 32768 and gives nullopt.
    if (!tenths || *tenths < INT16_MIN || *tenths > INT16_MAX) return std::nullopt;
    return static_cast<int16_t>(*tenths);
}

void InitScanInfo(RadioDataRec& data) {
    ScanInfoRec& s = data.ScanInfo;
    s.PriorityMode = kPriorityNone;
    s.PriorityCH = 0;
    s.LookBackA = 20;
    s.LookBackB = 20;
    s.RevertCH = 1;
    s.DropoutDelay = 30;
    s.TXDwell = 30;
}

void RefreshScanPriority(RadioDataRec& data) {
    for (int i = 0; i < ValidCHCount(data); ++i)
        if (data.CH[i].No == data.ScanInfo.PriorityCH) return;
    data.ScanInfo.PriorityCH = kNoPriorityCH;
}

}  // namespace tmk
