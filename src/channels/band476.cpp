/*
 * Walks the fixed plan and adds the channels whose number is not found, leaving existing ones
 * alone.
 */
#include "channels/band476.h"

#include "channels/channel_freq.h"
#include "channels/channel_table.h"

namespace tmk {

void AddBand476Plan(ChannelContext& ctx) {
    for (const Band476Channel& ch : kBand476Plan) {
        if (FindChIndex(ctx.doc.gRadioData, ch.No) == 0) AddCh(ctx, ch.No, FreText(ch.RxFre10Hz));
    }
}

}  // namespace tmk
