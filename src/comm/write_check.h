#pragma once
// The check a record passes before it is built into the image for a write:
// a damaged record (a channel count above 128, a channel number outside
// 1-128 or repeated, a value that does not fit its place) is refused with a
// message naming the channel and the field, instead of being written.
#include <optional>
#include <string>

#include "data/radio_data.h"
#include "lang/lang_text.h"

namespace tmk {

struct WriteProblem {
    int channel = -1;   // channel number, 0 for the VFO, -1 outside the channels
    int position = 0;   // table position (1-based) of a channel, 0 otherwise
    std::string field;  // field name as the record names it
};

inline constexpr LangText gMsgWriteRefused{"cannot be written to the radio. Please correct it first.",
                                           "无法写入对讲机，请先修正。"};

std::optional<WriteProblem> ValidateForWrite(const RadioDataRec& data);

// "Channel 5, field RxFre: cannot be written ..." in the language given.
std::string WriteProblemMessage(const WriteProblem& problem, Language lang);

}  // namespace tmk
