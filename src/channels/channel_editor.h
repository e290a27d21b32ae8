#pragma once
// What the single-channel editor shows: its channel selector, the record of
// a chosen number, and the busy lock-out choices a decode allows.
#include <string>
#include <vector>

#include "data/radio_data.h"

namespace tmk {

// "VFO" and "1" .. "128", or in the 476 band "1" .. "80" and no VFO.
std::vector<std::string> ChannelSelectorItems(bool band476);

// The record of a channel number (0 the VFO while it is in use); none when
// the number has no channel.
const CHInfoRec* EditorRecord(const RadioDataRec& data, int number);

// Busy lock-out offers "Off" and "Carrier", and "Repeater" only with a
// decode tone.
int BusyLockItemCount(bool decodeTone);
// The position the busy lock-out list shows for a value: "Off" when the
// value is not offered.
int BusyLockShown(int busyLock, bool decodeTone);

}  // namespace tmk
