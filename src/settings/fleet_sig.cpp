/*
 * Turns stored FleetSig values into display text, arranges the fleet list in rows and sets the
 * defaults. The text functions test the special stored values before adding the bias; otherwise a
 * fleet of 0 would read "99" instead of "All". None of the text functions changes the record.
 */
#include "settings/fleet_sig.h"

#include <algorithm>

#include "settings/fleet_captions.h"
#include "settings/opt_feat_captions.h"

namespace tmk {

std::string OwnFleetText(const FleetSigRec& rec) {
    if (rec.OwnFleet == kNoOwnFleet) return " ";
    return std::to_string(FleetFromStored(rec.OwnFleet));
}

std::string OwnIDText(const FleetSigRec& rec) {
    if (rec.OwnFleet == kNoOwnFleet || rec.OwnID == kNoOwnID) return " ";
    return std::to_string(IDFromStored(rec.OwnID));
}

// Any value other than 1 reads as "1200".
std::string BaudRateText(int16_t baudRate) { return baudRate == 1 ? "2400" : "1200"; }

std::string MsgTimerText(int32_t msgTimer, Language lang) {
    return msgTimer == 0 ? gCapOff(lang) : std::to_string(msgTimer);
}

std::string FleetListFleetText(int16_t fleet, Language lang) {
    if (fleet == kFleetAll) return gCapFleetAll(lang);
    if (fleet == kFleetNotGiven) return "";
    return std::to_string(FleetFromStored(fleet));
}

std::string FleetListIDText(int32_t id, Language lang) {
    if (id == kFleetAll) return gCapFleetAll(lang);
    if (id == kFleetNotGiven) return "";
    return std::to_string(IDFromStored(id));
}

std::array<int, kFleetListSize> FleetListRows(const RadioDataRec& data) {
    std::array<int, kFleetListSize> rows;
    rows.fill(-1);
    // The count comes from the record, so it is limited to the array before it bounds the loop.
    const int count = std::clamp<int>(data.FleetListCount, 0, kFleetListSize);
    for (int i = 0; i < count; ++i) {
        const int row = data.FleetList[i].No;
        // Entries numbered outside the rows are skipped, and when two share a number the first
        // keeps the row.
        if (row >= 1 && row <= kFleetListSize && rows[row - 1] < 0) rows[row - 1] = i;
    }
    return rows;
}

void InitFleetSig(RadioDataRec& data) {
    FleetSigRec& f = data.FleetSig;
    f.OwnFleet = kNoOwnFleet;
    f.OwnID = kNoOwnID;
    f.BaudRate = 0;
    f.TxDelay = 400;
    f.MsgTimer = 10;
    f.PTTSideTone = 1;
    // A zero count is enough to empty the list, since FleetListRows reads no entry beyond it.
    data.FleetListCount = 0;
}

}  // namespace tmk
