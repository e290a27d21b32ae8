#pragma once
// The band table: band index 0 to 4 and its text, and the band edges.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tmk {

struct Document;

constexpr int kBandCount = 5;
inline constexpr std::array<std::string_view, kBandCount> kBandTexts = {
    "136 - 174 MHz", "245 - 246 MHz", "400 - 480 MHz", "144 - 146 MHz", "476 - 477.995 MHz"};
inline constexpr std::string_view kBand476 = "476 - 477.995 MHz";
inline constexpr int16_t kBand476Index = 4;

// The band text of an index; any index outside 0-4 gives "400 - 480 MHz".
std::string GetBandStr(int16_t index);
// The index of a band text (exact, case-sensitive); any other text gives 0.
int16_t GetBandIndex(std::string_view bandStr);

struct BandLimit {
    double low = 0;
    double high = 0;
};
// The edges in MHz read from a band text: the low edge from its first three
// characters, the high edge from the 7th character up to the blank before
// "MHz" (three characters when "MHz" does not occur).
BandLimit GetBandLimit(std::string_view bandStr);
// Sets gBandLow and gBandHigh of the document from its gBandStr.
void GetBandLimit(Document& doc);

}  // namespace tmk
