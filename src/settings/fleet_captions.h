#pragma once
// Names of the FleetSig settings and the fleet list, in both languages, and
// the embedded-message window's caption, which shares their table.
#include "lang/lang_text.h"

namespace tmk {

inline constexpr LangText gCapFleetTitle{"FleetSig", "FleetSig(队列同步)"};
inline constexpr LangText gCapFleetSigList{"FleetSig", "队列同步"};
inline constexpr LangText gCapFleetList{"Fleet List", "队列表"};
inline constexpr LangText gCapFleetColumn{"Fleet", "队列"};
inline constexpr LangText gCapFleetAll{"All", "所有"};

// Field names in record order: OwnFleet, OwnID, BaudRate, TxDelay,
// MsgTimer; then the check-box text of PTTSideTone.
inline constexpr LangText gCapFleetField[6] = {
    {"Fleet(Own)", "队列（自身）"},
    {"ID(Own)", "ID（自身）"},
    {"FleetSig Baud Rate[bps]", "队列同步波特率[bps]"},
    {"Data TX Modulation Delay Time[ms]", "数据发射调制延迟时间[毫秒]"},
    {"Message Mode Timer[s]", "信息模式定时器[秒]"},
    {"PTT ID Side Tone", "PTT ID 侧音"},
};

inline constexpr LangText gCapEmbMsg{"Embedded Message", "嵌入信息"};

}  // namespace tmk
