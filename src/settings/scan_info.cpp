/*
 * Formats scan times, sets the scan defaults and drops a priority channel that is no longer among
 * the valid channels.
 */
#include "settings/scan_info.h"

#include <cstdlib>

#include "data/channel_lookup.h"

namespace tmk {

std::string ScanTimeToText(int16_t tenths) {
    // Widened to int first, so -32768 has an absolute value. The sign is added separately because
    // -5 / 10 is 0: -5 gives "-0.5".
    const int v = std::abs(static_cast<int>(tenths));
    return (tenths < 0 ? "-" : "") + std::to_string(v / 10) + "." + std::to_string(v % 10);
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
