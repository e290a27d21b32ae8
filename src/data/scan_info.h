#pragma once
// The scan settings: what the stored values mean, their defaults and the
// priority-channel rule. The record is kept in data files only; the radio
// never sees it and no window edits it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/radio_data.h"

namespace tmk {

// PriorityMode: 0 none, 1 fixed (priority channel and both look-back times
// apply, RevertCH 0..3), 2 selected (look-back times apply, RevertCH 2 or 3).
// With none, RevertCH is 0 or 1.
inline constexpr int16_t kPriorityNone = 0;
inline constexpr int16_t kPriorityFixed = 1;
inline constexpr int16_t kPrioritySelected = 2;

// PriorityCH: the number of a channel in use (1..128), or 255 for none.
inline constexpr int16_t kNoPriorityCH = 255;

// RevertCH: 0 selected, 1 selected + talk back, 2 priority, 3 priority + talk back.

// LookBackA, LookBackB, DropoutDelay and TXDwell are tenths of a second,
// one of these nine values (1.0 s to 5.0 s in steps of 0.5 s).
inline constexpr int16_t kScanTimeChoices[] = {10, 15, 20, 25, 30, 35, 40, 45, 50};

// A scan time as shown: seconds with exactly one decimal (25 is "2.5").
std::string ScanTimeToText(int16_t tenths);
// A shown scan time as stored: the decimal number times 10, to the nearest
// whole number, a half to the even neighbour ("2.5" is 25, "2.25" is 22).
// nullopt for a text that is not a number or lies outside what the field holds.
std::optional<int16_t> ScanTimeOfText(std::string_view shown);

// The built-in defaults of a new document. PriorityCH 0 names no channel;
// the first refresh after a channel is added or deleted makes it 255.
void InitScanInfo(RadioDataRec& data);

// Keeps ScanInfo.PriorityCH naming a channel of the table: when no channel
// CH(1)..CH(CHCount) carries that number (also when there is none) it
// becomes 255. PriorityMode is not looked at.
void RefreshScanPriority(RadioDataRec& data);

}  // namespace tmk
