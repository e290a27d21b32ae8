#pragma once
// The band "476 - 477.995 MHz": its fixed plan of 80 channels, the rules
// that keep the plan fixed, and the fix-up after every load and radio read.
#include <array>
#include <cstdint>
#include <string_view>

#include "data/document.h"

namespace tmk {

inline constexpr int kBand476Channels = 80;

// Channels 1..40 lie 25 kHz apart from 476.425 MHz, channels 41..80
// between them from 476.4375 MHz. Channels 1..8 and 41..48 are the repeater
// channels (TX 0.75 MHz above RX), 5 and 35 the emergency channels, 22 and
// 23 are receive only.
struct Band476Channel {
    int16_t No;
    int64_t RxFre10Hz;  // in 10 Hz units
};

constexpr std::array<Band476Channel, kBand476Channels> MakeBand476Plan() {
    std::array<Band476Channel, kBand476Channels> plan{};
    for (int n = 1; n <= kBand476Channels; ++n) {
        const int64_t f = n <= 40 ? 47642500 + (n - 1) * 2500 : 47643750 + (n - 41) * 2500;
        plan[n - 1] = {static_cast<int16_t>(n), f};
    }
    return plan;
}
inline constexpr std::array<Band476Channel, kBand476Channels> kBand476Plan = MakeBand476Plan();

// The repeater offset every channel of the band carries after a load.
inline constexpr const char* kBand476Offset = "000.75000";

// Channels on which a duplex direction may be set: 1..8 and 41..48.
constexpr bool Band476HasDuplex(int number) {
    return (number >= 1 && number <= 8) || (number >= 41 && number <= 48);
}
// Channels 22 and 23 never transmit and keep wide spacing.
constexpr bool Band476IsTxInhibited(int number) { return number == 22 || number == 23; }
// Channels 5 and 35: their tones cannot be edited.
constexpr bool Band476TonesFixed(int number) { return number == 5 || number == 35; }
// The channel editor cannot create channels 61, 62 and 63 (the grid can).
constexpr bool Band476EditorMayCreate(int number) { return number < 61 || number > 63; }

// Whether the band is "476 - 477.995 MHz".
bool IsBand476(std::string_view bandStr);
bool IsBand476(const Document& doc);

// The highest channel number the band lets the user have: 80 in
// "476 - 477.995 MHz" (its fixed plan), 128 in every other band.
int BandLastChannel(std::string_view bandStr);

// Whether a channel may use the wide spacing: not in "245 - 246 MHz", whose
// spacing lists hold only the narrow item.
bool BandHasWideSpacing(std::string_view bandStr);

// Whether the DTMF editor and the batch channel editor can be reached: not
// in "476 - 477.995 MHz".
bool BandHasDTMF(std::string_view bandStr);

// Only in the band "476 - 477.995 MHz": every channel of the working table
// gets the offset "000.75000"; channels 22 and 23 get TX inhibit and wide
// spacing, all others narrow spacing; channels 9 to 40 and 49 to 80 lose
// their duplex direction. The VFO is not touched.
void Apply476BandRules(Document& doc);
// The same on a record, for generators and tests.
void Apply476BandRules(RadioDataRec& data);

}  // namespace tmk
