#include "data/band_rules.h"

#include "data/band_table.h"
#include "data/channel_lookup.h"

namespace tmk {

void Apply476BandRules(RadioDataRec& data) {
    const int count = ValidCHCount(data);
    for (int i = 0; i < count; ++i) {
        CHInfoRec& ch = data.CH[static_cast<std::size_t>(i)];
        ch.Offset = "000.75000";
        if (ch.No == 22 || ch.No == 23) {
            ch.TxInhibit = 1;
            ch.Spacing = 1;
        } else {
            ch.Spacing = 0;
        }
        if ((ch.No >= 9 && ch.No <= 40) || (ch.No >= 49 && ch.No <= 80)) ch.Duplex = 0;
    }
}

void Apply476BandRules(Document& doc) {
    if (doc.gBandStr != kBand476) return;
    Apply476BandRules(doc.gRadioData);
}

}  // namespace tmk
