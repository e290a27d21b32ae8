/*
 * Carries one field edit from a window to the stored record. CommitChannelEdit picks the texts an
 * edit code needs, SetChData finds the record, and WorkOutFrequencies first turns a frequency edit
 * into a matching offset and duplex. SetChField then does the writing, or AddChRefresh and
 * DeleteCh change the table instead. Once SetChData has got past its early return it refreshes the
 * views even if nothing was stored, so a rejected entry is replaced by what the record holds.
 */
#include "channels/channel_edit.h"

#include <cstdlib>
#include <optional>
#include <tuple>

#include "channels/band476.h"
#include "channels/channel_freq.h"
#include "channels/channel_table.h"

namespace tmk {

namespace {

// The codes whose rule is plain "field := value".
struct PlainEditField {
    int16_t code;
    int16_t CHInfoRec::*field;
};
constexpr PlainEditField kPlainEditFields[] = {
    {kEditTxPower, &CHInfoRec::TxPower},         {kEditOptSignal, &CHInfoRec::OptSignal},
    {kEditPTTID, &CHInfoRec::PTTID},             {kEditSpacing, &CHInfoRec::Spacing},
    {kEditSigRelation, &CHInfoRec::SigRelation}, {kEditBusyLock, &CHInfoRec::BusyLock},
    {kEditAutodialMem, &CHInfoRec::AutodialMem}, {kEditReverse, &CHInfoRec::Reverse},
    {kEditTalkAround, &CHInfoRec::TalkAround},   {kEditTxInhibit, &CHInfoRec::TxInhibit},
    {kEditWhisper, &CHInfoRec::Whisper},         {kEditScramble, &CHInfoRec::Scramble},
    {kEditCompander, &CHInfoRec::Compander},
};

// Busy lock-out "repeater" needs a receive tone.
void DropRepeaterLockWithoutTone(CHInfoRec& ch) {
    // Called after DecCode is written. Position 2 falls back to 1, "Carrier", because the list
    // offers position 2 only with a decode tone.
    if (ch.DecCode == 0 && ch.BusyLock == 2) ch.BusyLock = 1;
}

}  // namespace

void SetChField(const Document& doc, CHInfoRec& record, int code, const std::string& value,
                const std::string& offsetText, int16_t duplex) {
    const bool band476 = IsBand476(doc);
    switch (code) {
    // Text fields and frequencies are handled before the conversion to int16 below, which would
    // reject a name such as "ABC".
    case kEditIDCode:
        record.IDCode = value;
        return;
    case kEditCHName:
        record.CHName = value;
        return;
    case kEditRxFre: {
        if (band476) return;
        const auto rx = FormatFre(value);
        const auto offset = FormatFre(offsetText);
        // Both texts must parse before anything is written, so RX, offset and duplex change
        // together or not at all.
        if (!rx || !offset) return;
        record.RxFre = *rx;
        record.Offset = *offset;
        record.Duplex = duplex;
        return;
    }
    case kEditOffset: {
        if (band476) return;
        const auto offset = FormatFre(offsetText);
        if (!offset) return;
        record.Offset = *offset;
        record.Duplex = duplex;
        return;
    }
    default:
        break;
    }
    // From here on the value must be an int16: "70000" does not fit and leaves the record as it
    // was.
    const std::optional<int16_t> v = ValueToInt16(value);
    if (!v) return;
    switch (code) {
    case kEditDuplex: {
        if (band476 && !Band476HasDuplex(record.No)) return;
        const auto offset = FormatFre(offsetText);
        if (!offset) return;
        record.Duplex = *v;
        record.Offset = *offset;
        return;
    }
    case kEditDecCode: {
        // The old decode decides whether this is the first tone. With both codes 0, setting decode
        // 12 also sets encode 12; with decode 5 and encode 0, only the decode changes.
        const int16_t oldDec = record.DecCode;
        record.DecCode = *v;
        DropRepeaterLockWithoutTone(record);
        if (record.EncCode == 0 && oldDec == 0) record.EncCode = *v;
        return;
    }
    case kEditEncCode: {
        const int16_t oldEnc = record.EncCode;
        record.EncCode = *v;
        // The mirror case: the first encode tone is copied to the decode. Storing 0 here leaves
        // DecCode 0, so the lock-out has to be checked again.
        if (record.DecCode == 0 && oldEnc == 0) {
            record.DecCode = *v;
            DropRepeaterLockWithoutTone(record);
        }
        return;
    }
    case kEditScanAdd:
        // Number 0 is the VFO, which stays out of the scan whatever was chosen.
        record.ScanAdd = record.No == 0 ? 0 : *v;
        return;
    case kEditSpacing:
        if (band476) return;
        record.Spacing = *v;
        return;
    default:
        break;
    }
    for (const PlainEditField& f : kPlainEditFields)
        if (f.code == code) record.*(f.field) = *v;
}

namespace {

// Step 4 of an edit of the RX, the duplex or the TX / offset: works out
// the offset text and the duplex direction to store. No value when a
// frequency the edit needs is not a number; then nothing is stored.
struct FreWork {
    // These defaults are also what SetChData stores for an empty TX or offset text: offset 0 and
    // duplex 0.
    std::string offsetText = "0";
    int16_t dup = 0;
};

// In offset mode the direction is kept and the offset shrinks until the TX fits the band. In TX
// mode both are derived: with RX 145.00000 and TX 144.40000 inside the band, the result is duplex
// 1 and offset 0.60000.
std::optional<FreWork> WorkOutFrequencies(ChannelContext& ctx, int code, std::string& value,
                                          const std::string& rxText, int16_t duplex,
                                          const std::string& txText, bool offsetMode) {
    FreWork w;
    std::string rx = rxText;
    if (code == kEditRxFre) {
        // The corrected text goes back through value, so the RX that is stored is the one the
        // offset is worked out from.
        value = CheckFre(ctx, value, true);
        rx = value;
    }
    if (code == kEditDuplex) {
        const auto d = ValueToInt16(value);
        if (!d) return std::nullopt;
        w.dup = *d;
    } else {
        w.dup = duplex;
    }
    w.offsetText = code == kEditOffset ? value : txText;
    if (offsetMode) {
        const auto offset = GetOffsetFromTx(ctx, rx, w.dup, w.offsetText);
        if (!offset) return std::nullopt;
        w.offsetText = *offset;
        return w;
    }
    const auto rxValue = ReadFreMilliHz(rx);
    if (!rxValue) return std::nullopt;
    // The check returns 10 Hz units; the factor 10000 brings them to millihertz for comparison
    // with the RX. A TX text that is not a number becomes the lower band edge.
    const int64_t tx = CheckFre10Hz(ctx, ReadFreMilliHz(w.offsetText), true) * 10000;
    w.dup = tx == *rxValue ? 0 : (*rxValue > tx ? 1 : 2);
    w.offsetText = FreText(MilliHzTo10Hz(std::llabs(*rxValue - tx)));
    return w;
}

}  // namespace

void SetChData(ChannelContext& ctx, int row, int code, std::string& value,
               const std::string& rxText, int16_t duplex, std::string& txText, bool offsetMode,
               bool refreshEditor) {
    // In TX mode the direction follows from comparing TX with RX, so it cannot be edited by
    // itself.
    if (code == kEditDuplex && !offsetMode) return;
    // "0" means no TX yet. Taking the new RX as TX gives duplex 0 and offset 0; otherwise the TX
    // would be pulled to a band edge and produce a large offset.
    if (!offsetMode && code == kEditRxFre && txText == "0") txText = value;

    FreWork work;
    bool apply = true;
    const bool frequencyEdit = code == kEditRxFre || code == kEditDuplex || code == kEditOffset;
    if (frequencyEdit && !value.empty()) {
        const auto w = WorkOutFrequencies(ctx, code, value, rxText, duplex, txText, offsetMode);
        if (w) work = *w;
        else apply = false;
    }

    RadioDataRec& data = ctx.doc.gRadioData;
    if (apply) {
        const bool emptyRx = code == kEditRxFre && value.empty();
        // While the VFO is not in use, row 1 goes to the other branch as number 0, where entering
        // an RX can build it through AddChRefresh.
        if (row == 1 && data.VFO.InUse == 1) {
            if (!emptyRx) SetChField(ctx.doc, data.VFO, code, value, work.offsetText, work.dup);
        } else {
            // The row is checked before the cast, and row 5 looks up channel 4. The result is a
            // table position counted from 1, hence found - 1 below, and 0 means no channel.
            const int found = row >= 1 && row <= kMaxChannels + 1
                                  ? FindChIndex(data, static_cast<int16_t>(row - 1))
                                  : 0;
            if (found) {
                if (emptyRx) {
                    // Keeps at least one channel in the table. DeleteCh itself refuses in the 476
                    // band.
                    if (data.CHCount > 1) DeleteCh(ctx, found);
                } else {
                    SetChField(ctx.doc, data.CH[found - 1], code, value, work.offsetText, work.dup);
                }
            } else if (code == kEditRxFre && !value.empty() && row >= 1 && row <= kMaxChannels + 1) {
                // Only an RX creates a channel. It starts with offset 0 and duplex 0, so the
                // worked-out offset is not used; the RX is already held in the band, so checking
                // it again brings no second message.
                AddChRefresh(ctx, row - 1, value);
            }
        }
    }

    if (ctx.views) {
        ctx.views->reShowGrid(row);
        if (refreshEditor) ctx.views->SetGridEditData(true);
    }
}

void CommitChannelEdit(ChannelContext& ctx, int row, int code, const std::string& value,
                       const ChannelRowTexts& texts, bool useOffsetTx) {
    // SetChData may rewrite its value, so it gets a local copy; the caller sees a corrected text
    // only through the refresh.
    std::string v = value;
    // SetChData compares with exactly "0" to recognise a missing TX, so an empty text must be
    // turned into it.
    const std::string tx = texts.tx.empty() ? "0" : texts.tx;
    std::string txArg;
    switch (code) {
    case kEditRxFre:
        txArg = tx;
        // The RX text "0" is a placeholder: WorkOutFrequencies replaces it with the edited value.
        SetChData(ctx, row, code, v, "0", texts.duplex, txArg, useOffsetTx, true);
        return;
    case kEditDuplex:
        if (!useOffsetTx) return;
        txArg = tx;
        SetChData(ctx, row, code, v, texts.rx, 0, txArg, true, true);
        return;
    case kEditOffset:
        // The edited value is itself the TX or offset, so the text passed beside it is not read.
        txArg = "0";
        SetChData(ctx, row, code, v, texts.rx, texts.duplex, txArg, useOffsetTx, true);
        return;
    default:
        txArg = "0";
        // These codes do no frequency work, so the RX, duplex, TX and mode arguments have no
        // effect on them.
        SetChData(ctx, row, code, v, "0", 0, txArg, true, true);
        return;
    }
}

bool ListEditCommits(int position, const std::string& itemText) { return position >= 0 && itemText != " "; }

// Lowercase letters are refused here, so ChannelNameFold has to be applied first.
bool ChannelNameCharAllowed(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

char32_t ChannelNameFold(char32_t c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

}  // namespace tmk
