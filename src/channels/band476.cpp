#include "channels/band476.h"

#include "channels/channel_freq.h"
#include "channels/channel_table.h"

namespace tmk {

bool IsBand476(const Document& doc) { return doc.gBandStr == kBand476Text; }

void AddBand476Plan(ChannelContext& ctx) {
    for (const Band476Channel& ch : kBand476Plan) {
        const RadioDataRec& data = ctx.doc.gRadioData;
        bool present = false;
        for (int i = 0; i < UsedChannelCount(data) && !present; ++i) present = data.CH[i].No == ch.No;
        if (!present) AddCh(ctx, ch.No, FreText(ch.RxFre10Hz));
    }
}

}  // namespace tmk
