#pragma once
// Names of the scan settings and of their values, in both languages.
#include "lang/lang_text.h"

namespace tmk {

inline constexpr LangText gCapScanTitle{"Scan Information", "扫描信息"};

// Field names in record order: PriorityMode, PriorityCH, LookBackA,
// LookBackB, RevertCH, DropoutDelay, TXDwell.
inline constexpr LangText gCapScanField[7] = {
    {"Priority", "优先"},
    {"Priority Channel", "优先信道"},
    {"Look Back Time A[s]", "回扫时间A[秒]"},
    {"Look Back Time B[s]", "回扫时间B[秒]"},
    {"Revert Channel", "返回信道"},
    {"Dropout Delay Time[s]", "扫描接收恢复延迟时间[秒]"},
    {"TX Dwell Time[s]", "扫描发射恢复延迟时间[秒]"},
};

// PriorityMode value k is item k.
inline constexpr LangText gCapPriorityMode[3] = {
    {"None", "无"},
    {"Fixd", "固定"},
    {"Selected", "选定"},
};

// RevertCH value k is item k.
inline constexpr LangText gCapRevertCH[4] = {
    {"Selected", "选定"},
    {"Selected+Talk Back", "选定+当前通话"},
    {"Priority", "优先"},
    {"Priority+Talk Back", "优先+当前通话"},
};

}  // namespace tmk
