/*
 * Corrects channel fields in the working record and then asks the open views, if there are any, to
 * refresh. The data is changed first so that the views show the corrected values.
 */
#include "channels/autodial.h"

#include "channels/channel_table.h"
#include "data/fixed_text.h"

namespace tmk {

namespace {

bool MemoryHoldsDigits(const RadioDataRec& data, int number) {
    return !TrimNullStr(data.DTMF.AutodialMemory[number - 1].Code).empty();
}

}  // namespace

// The range test comes first because the memory test indexes the array with number - 1. The
// fallback is 1 even when memory 1 itself is empty.
int16_t CheckAutodialNo(const RadioDataRec& data, int number) {
    if (number >= 1 && number <= kAutodialMemories && MemoryHoldsDigits(data, number))
        return static_cast<int16_t>(number);
    return 1;
}

std::vector<std::string> FillAutodialCombo(const RadioDataRec& data) {
    std::vector<std::string> items;
    for (int n = 1; n <= kAutodialMemories; ++n)
        if (MemoryHoldsDigits(data, n)) items.push_back(std::to_string(n));
    return items;
}

void RecheckAutodialRefs(ChannelContext& ctx) {
    RadioDataRec& data = ctx.doc.gRadioData;
    for (int i = 0; i < ValidCHCount(data); ++i)
        data.CH[i].AutodialMem = CheckAutodialNo(data, data.CH[i].AutodialMem);
    data.OptFeat.AutodialMem = CheckAutodialNo(data, data.OptFeat.AutodialMem);
    if (ctx.views) {
        ctx.views->SetGridEditData(false);
        ctx.views->ReShowDTMFID();
    }
}

void ResetIdCodeLen(ChannelContext& ctx) {
    RadioDataRec& data = ctx.doc.gRadioData;
    const int16_t len = IdCodeLenFor(data);
    for (int i = 0; i < ValidCHCount(data); ++i) {
        CHInfoRec& ch = data.CH[i];
        // Channels already at this length keep their ID code, so a repeated call changes no
        // channel.
        if (ch.IDCodeLen != len) {
            ch.IDCodeLen = len;
            ch.IDCode = "000";
        }
    }
    if (ctx.views) ctx.views->SetGridEditData(false);
}

}  // namespace tmk
