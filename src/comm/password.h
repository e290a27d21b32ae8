#pragma once
// The programming password: the radio's four bytes at 0x1A4C-0x1A4F, read in
// the password step, compared with the password typed in this run. Neither
// the radio's bytes nor the typed text is ever logged or shown.
#include <string>

#include "comm/frames.h"

namespace tmk {

inline constexpr const char* kMsgPassWordFailure = "PassWord Failure!";

// Frame bytes 16-19 of an accepted password frame, up to the first 0x00 or
// 0xFF, against the typed password: an empty radio password always passes,
// otherwise the texts must be equal (letter case counts).
bool CheckPassWord(frames::ByteView frame, const std::string& typed);

}  // namespace tmk
