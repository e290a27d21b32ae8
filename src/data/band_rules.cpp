/*
 * Answers what a band allows by comparing its text, and resets channel fields to the fixed plan of
 * the 476 band. The Document overload checks the band first; the record overload applies the rules
 * whatever the band.
 */
#include "data/band_rules.h"

#include "data/band_table.h"
#include "data/channel_lookup.h"

namespace tmk {

bool IsBand476(std::string_view bandStr) { return bandStr == kBand476; }
bool IsBand476(const Document& doc) { return IsBand476(doc.gBandStr); }

int BandLastChannel(std::string_view bandStr) { return IsBand476(bandStr) ? kBand476Channels : kMaxChannels; }

bool BandHasWideSpacing(std::string_view bandStr) { return bandStr != kBandTexts[1]; }

bool BandHasDTMF(std::string_view bandStr) { return !IsBand476(bandStr); }

void Apply476BandRules(RadioDataRec& data) {
    const int count = ValidCHCount(data);
    for (int i = 0; i < count; ++i) {
        CHInfoRec& ch = data.CH[static_cast<std::size_t>(i)];
        ch.Offset = kBand476Offset;
        if (Band476IsTxInhibited(ch.No)) {
            ch.TxInhibit = 1;
            ch.Spacing = 1;
        } else {
            ch.Spacing = 0;
        }
        // The range test is needed because Band476HasDuplex is also false above 80: channel 9
        // loses its direction, channel 100 keeps it.
        if (ch.No >= 1 && ch.No <= kBand476Channels && !Band476HasDuplex(ch.No)) ch.Duplex = 0;
    }
}

void Apply476BandRules(Document& doc) {
    if (!IsBand476(doc)) return;
    Apply476BandRules(doc.gRadioData);
}

}  // namespace tmk
