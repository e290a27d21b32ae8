#include "channels/channel_table.h"

#include <algorithm>

#include "channels/channel_freq.h"
#include "data/band_rules.h"
#include "data/scan_info.h"

namespace tmk {

namespace {

// The fields that a new channel and a new VFO share; they differ only in
// ScanAdd. IDCodeLen follows the DTMF decoding of the record it goes into.
CHInfoRec NewChannelRecord(ChannelContext& ctx, const RadioDataRec& target, int number,
                           std::string_view frequency) {
    CHInfoRec ch;
    ch.No = static_cast<int16_t>(number);
    ch.InUse = 1;
    ch.RxFre = CheckFre(ctx, frequency, true);
    ch.Offset = "0";
    ch.Reserved1 = 0;
    ch.Reserved2 = 1;
    ch.DecCode = 0;
    ch.EncCode = 0;
    ch.ScanAdd = 1;
    ch.CHName.assignWithNul("");
    ch.IDCode.assignWithNul("000");
    ch.PTTID = 0;
    ch.Spacing = 1;
    ch.TalkAround = 0;
    ch.Reverse = 0;
    ch.TxPower = 1;
    ch.BusyLock = 0;
    ch.OptSignal = 0;
    ch.AutodialMem = 1;
    ch.Duplex = 0;
    ch.Whisper = 0;
    ch.SigRelation = 1;
    ch.TxInhibit = 0;
    ch.Scramble = 0;
    ch.Compander = 0;
    ch.IDCodeLen = IdCodeLenFor(target);
    return ch;
}

// Appends a channel; false when the table is full (nothing changes).
bool AppendChannel(ChannelContext& ctx, int number, std::string_view frequency) {
    RadioDataRec& data = ctx.doc.gRadioData;
    const int count = ValidCHCount(data);
    if (count >= kMaxChannels) return false;
    data.CH[count] = NewChannelRecord(ctx, data, number, frequency);
    data.CHCount = static_cast<int16_t>(count + 1);
    return true;
}

}  // namespace

int16_t IdCodeLenFor(const RadioDataRec& data) { return data.DTMF.DecodeType != 0 ? 3 : 10; }

void InitVFO(ChannelContext& ctx, int number, std::string_view frequency, VFOCopy which) {
    RadioDataRec& target = which == VFOCopy::Saved ? ctx.doc.gRadioDataFile : ctx.doc.gRadioData;
    CHInfoRec vfo = NewChannelRecord(ctx, target, number, frequency);
    vfo.ScanAdd = 0;
    target.VFO = vfo;
}

void AddCh(ChannelContext& ctx, int number, std::string_view frequency) {
    if (number == 0) {
        InitVFO(ctx, 0, frequency, VFOCopy::Working);
        return;
    }
    AppendChannel(ctx, number, frequency);
}

void AddChRefresh(ChannelContext& ctx, int number, std::string_view frequency) {
    if (number == 0) {
        InitVFO(ctx, 0, frequency, VFOCopy::Working);
        return;
    }
    if (AppendChannel(ctx, number, frequency)) RefreshScanPriority(ctx.doc.gRadioData);
}

void DeleteCh(ChannelContext& ctx, int index) {
    if (IsBand476(ctx.doc)) return;
    RadioDataRec& data = ctx.doc.gRadioData;
    const int count = ValidCHCount(data);
    if (index < 1 || index > count) return;
    // The entry just past the new end keeps its old content.
    std::copy(data.CH.begin() + index, data.CH.begin() + count, data.CH.begin() + index - 1);
    data.CHCount = static_cast<int16_t>(count - 1);
    RefreshScanPriority(data);
}

}  // namespace tmk
