#pragma once
// A document in one band for the channel window tests: the VFO and channel 1
// at 440 MHz, or the 476 band's plan of 80 channels.
#include "channels/band476.h"
#include "channels/channel_table.h"
#include "data/document.h"
#include "support/scripted_prompter.h"

namespace tmk::test {

struct Band {
    const char* text;
    double low, high;
};
inline constexpr Band k400{"400 - 480 MHz", 400, 480};
inline constexpr Band k476{"476 - 477.995 MHz", 476, 477.995};
inline constexpr Band k245{"245 - 246 MHz", 245, 246};

inline void MakeChannelDocument(Document& doc, const Band& band) {
    doc.gBandStr = band.text;
    doc.gBandLow = band.low;
    doc.gBandHigh = band.high;
    ScriptedPrompter quiet;
    ChannelContext ctx{doc, quiet, Language::English, nullptr};
    if (doc.gBandStr == k476.text) {
        AddBand476Plan(ctx);
    } else {
        AddChRefresh(ctx, 0, "440.00000");
        AddChRefresh(ctx, 1, "440.00000");
    }
}

}  // namespace tmk::test
