/*
 * Converts between band index and text, and parses the band edges out of the text by character
 * position.
 */
#include "data/band_table.h"

#include "data/document.h"
#include "platform/number_text.h"

namespace tmk {

std::string GetBandStr(int16_t index) {
    if (index < 0 || index >= kBandCount) return std::string(kBandTexts[2]);
    return std::string(kBandTexts[static_cast<std::size_t>(index)]);
}

int16_t GetBandIndex(std::string_view bandStr) {
    for (int i = 0; i < kBandCount; ++i)
        if (kBandTexts[static_cast<std::size_t>(i)] == bandStr) return static_cast<int16_t>(i);
    // Also the index of "136 - 174 MHz", so a caller cannot tell an unknown text from that band.
    return 0;
}

BandLimit GetBandLimit(std::string_view bandStr) {
    BandLimit limit;
    limit.low = LeadingNumber(bandStr.substr(0, 3));
    // Position of "MHz" counted from 1, minus 8, is the length of the high edge.
    long length = 3;
    const auto mhz = bandStr.find("MHz");
    // In "476 - 477.995 MHz" the find gives 14, so the length is 7: "477.995".
    if (mhz != std::string_view::npos) length = static_cast<long>(mhz) + 1 - 8;
    if (length < 0) length = 0;
    // substr throws when it starts past the end; a shorter text leaves the high edge at 0.
    if (bandStr.size() > 6)
        limit.high = LeadingNumber(bandStr.substr(6, static_cast<std::size_t>(length)));
    return limit;
}

void GetBandLimit(Document& doc) {
    const BandLimit limit = GetBandLimit(doc.gBandStr);
    doc.gBandLow = limit.low;
    doc.gBandHigh = limit.high;
}

}  // namespace tmk
