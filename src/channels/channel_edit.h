#pragma once
// Single-field edits of the channel windows. Every edit carries a code: 1..10
// are the grid's columns, the others the editor's further fields.
#include <cstdint>
#include <string>

#include "channels/channel_context.h"

namespace tmk {

enum ChEditCode : int16_t {
    kEditRxFre = 1,
    kEditDuplex = 2,
    kEditOffset = 3,  // the TX frequency in TX mode, the offset in offset mode
    kEditDecCode = 4,
    kEditEncCode = 5,
    kEditTxPower = 6,
    kEditScanAdd = 7,
    kEditOptSignal = 8,
    kEditPTTID = 9,
    kEditSpacing = 10,
    kEditSigRelation = 101,
    kEditBusyLock = 102,
    kEditAutodialMem = 103,
    kEditReverse = 201,
    kEditTalkAround = 202,
    kEditTxInhibit = 203,
    kEditWhisper = 204,
    kEditScramble = 205,
    kEditCompander = 206,
    kEditIDCode = 301,
    kEditCHName = 302,
};

// The characters a channel name takes as the user types: "A" to "Z" and "0"
// to "9"; a lowercase letter is taken as its capital (ChannelNameFold).
bool ChannelNameCharAllowed(char32_t c);
char32_t ChannelNameFold(char32_t c);

// Writes one field of one channel record by edit code. value is the edited
// value as text (numbers as decimal text); offsetText and duplex are those
// worked out by SetChData. Numbers are stored as passed, without a range
// check; an unknown code or a value that is not a number changes nothing.
void SetChField(const Document& doc, CHInfoRec& record, int code, const std::string& value,
                const std::string& offsetText, int16_t duplex);

// The entry of every single-field edit of the channel windows.
// row: 1 the VFO, n + 1 channel n. rxText, duplex and txText are the row's
// RX text, duplex position and TX text (TX mode) or offset text (offset
// mode). value and txText may be replaced. An RX entered on a row without a
// channel adds it; an empty RX deletes a channel (never the last one, never
// the VFO). Afterwards the row is shown again in the grid and, with
// refreshEditor, in the channel editor.
void SetChData(ChannelContext& ctx, int row, int code, std::string& value,
               const std::string& rxText, int16_t duplex, std::string& txText, bool offsetMode,
               bool refreshEditor);

// The texts of a channel's frequency fields as its window shows them: the RX
// text, the duplex position and the TX (or offset) text; an empty TX stands
// for "no TX yet" and is passed as "0".
struct ChannelRowTexts {
    std::string rx;
    int16_t duplex = 0;
    std::string tx;
};

// One edit made in a channel window, passed to SetChData with the texts each
// edit code needs: the RX takes the row's duplex and TX, the TX / offset the
// row's RX and duplex, the duplex (offset mode only) the RX and offset; every
// other code only its value. The channel editor is refreshed afterwards.
void CommitChannelEdit(ChannelContext& ctx, int row, int code, const std::string& value,
                       const ChannelRowTexts& texts, bool useOffsetTx);

// A list commits nothing while it shows no item, or the blank item " " of a
// number without a channel.
bool ListEditCommits(int position, const std::string& itemText);

}  // namespace tmk
