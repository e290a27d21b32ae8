#pragma once
// The FleetSig settings and the fleet list: what the stored values mean and
// their defaults. Kept in data files only; the radio never sees them and no
// window edits them.
#include <array>
#include <cstdint>
#include <string>

#include "data/radio_data.h"
#include "lang/lang_text.h"

namespace tmk {

// Fleets 100..349 are stored as fleet - 99 (1..250); IDs 1000..4999 as
// ID - 999 (1..4000). The own fleet and a fleet-list fleet share the form,
// as do the own ID and a fleet-list ID.
inline constexpr int kFleetBias = 99;
inline constexpr int kIDBias = 999;
constexpr int FleetFromStored(int stored) { return stored + kFleetBias; }
constexpr int StoredFromFleet(int fleet) { return fleet - kFleetBias; }
constexpr int IDFromStored(int stored) { return stored + kIDBias; }
constexpr int StoredFromID(int id) { return id - kIDBias; }

// OwnFleet 255: no own fleet, and then no own ID whatever OwnID holds.
inline constexpr int16_t kNoOwnFleet = 255;
// OwnID 0: no own ID.
inline constexpr int32_t kNoOwnID = 0;
// Fleet-list Fleet and ID: 0 is "All"; a Fleet or ID of 255 is "not given".
inline constexpr int kFleetAll = 0;
inline constexpr int kFleetNotGiven = 255;

// BaudRate 0 is 1200 bit/s, 1 is 2400. TxDelay: milliseconds 0..6000.
// MsgTimer: 0 off, 1..300 seconds. PTTSideTone: 1 on, 0 off.

// Texts of the stored values as the FleetSig page names them. A blank own
// fleet or own ID is a single space; "All" and "Off" follow the language.
std::string OwnFleetText(const FleetSigRec& rec);
std::string OwnIDText(const FleetSigRec& rec);
std::string BaudRateText(int16_t baudRate);
std::string MsgTimerText(int32_t msgTimer, Language lang);
std::string FleetListFleetText(int16_t fleet, Language lang);
std::string FleetListIDText(int32_t id, Language lang);

// The eight rows of the fleet list: row r (from 1) holds the entry with
// No = r among entries 1..FleetListCount, or nothing. Rows hold entry
// indexes from 0; -1 is an empty row.
std::array<int, kFleetListSize> FleetListRows(const RadioDataRec& data);

// The built-in defaults of a new document: the FleetSig settings and an
// empty fleet list (its entries are not touched).
void InitFleetSig(RadioDataRec& data);

}  // namespace tmk
