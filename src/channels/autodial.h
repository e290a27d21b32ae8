#pragma once
// Keeping the DTMF-related channel fields consistent with the DTMF
// settings: autodial memory references and the ID code length.
#include <cstdint>
#include <string>
#include <vector>

#include "channels/channel_context.h"

namespace tmk {

// number when it is 1..16 and that autodial memory holds digits, else 1.
int16_t CheckAutodialNo(const RadioDataRec& data, int number);

// The numbers, as text and ascending, of the autodial memories 1..16 that
// hold digits: the items of an autodial-memory list.
std::vector<std::string> FillAutodialCombo(const RadioDataRec& data);

// After an autodial memory changed: every channel's AutodialMem and the
// function setup's become CheckAutodialNo of their value (the VFO keeps
// its own); then an open channel editor shows its channel again and an
// open function setup refills its list.
void RecheckAutodialRefs(ChannelContext& ctx);

// After the DTMF decode type changed: every channel whose IDCodeLen differs
// from the length of the decode type gets that length and the ID code "000"
// (the VFO is not touched); then an open channel editor shows its channel
// again.
void ResetIdCodeLen(ChannelContext& ctx);

}  // namespace tmk
