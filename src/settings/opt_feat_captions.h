#pragma once
// Texts of the function-setup captions that other windows share.
#include "shell/lang/lang_text.h"

namespace tmk {

// "Off": the first item of the channel windows' duplex lists, and the off
// value of settings such as the FleetSig message timer.
inline constexpr LangText gCapOff{"Off", "关"};

}  // namespace tmk
