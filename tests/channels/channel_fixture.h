#pragma once
// A document in a chosen band with a recording prompter and recording
// window refreshes, for the channel rule tests.
#include <string>
#include <vector>

#include "channels/channel_context.h"
#include "channels/channel_table.h"
#include "support/scripted_prompter.h"

namespace tmk::test {

struct BandDef {
    const char* text;
    double low;
    double high;
};
inline constexpr BandDef kBand136{"136 - 174 MHz", 136, 174};
inline constexpr BandDef kBand400{"400 - 480 MHz", 400, 480};
inline constexpr BandDef kBand476{"476 - 477.995 MHz", 476, 477.995};

// Records every refresh in call order, e.g. "grid 3", "editor true".
class RecordingViews : public ChannelViews {
public:
    std::vector<std::string> calls;
    void reShowGrid(int row) override { calls.push_back("grid " + std::to_string(row)); }
    void SetGridEditData(bool isGridChange) override {
        calls.push_back(isGridChange ? "editor true" : "editor false");
    }
    void ReShowDTMFID() override { calls.push_back("dtmfid"); }
};

struct ChannelFixture {
    Document doc;
    ScriptedPrompter prompter;
    RecordingViews views;
    ChannelContext ctx{doc, prompter, Language::English, &views};

    explicit ChannelFixture(const BandDef& band = kBand136) { setBand(band); }
    void setBand(const BandDef& band) {
        doc.gBandStr = band.text;
        doc.gBandLow = band.low;
        doc.gBandHigh = band.high;
    }
    // Adds channels with the given numbers at the given RX text.
    void addChannels(std::initializer_list<int> numbers, const char* rx = "145.00000") {
        for (int n : numbers) AddCh(ctx, n, rx);
    }
    CHInfoRec& ch(int position) { return doc.gRadioData.CH[position - 1]; }
    int messages() const { return static_cast<int>(prompter.log.size()); }
};

}  // namespace tmk::test
