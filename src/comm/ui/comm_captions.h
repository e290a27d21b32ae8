#pragma once
// Captions of the windows of the radio link: progress window, password,
// port and test-data dialogs. Every text in English and Chinese.
#include "lang/lang_text.h"

namespace tmk {

// Progress window title by operation: 1 read from the radio, 2 write to it.
inline constexpr LangText gCapProgressTitle[3] = {
    {"", ""},
    {"Read data from radio", "从对讲机读取数据"},
    {"Write data to radio", "向对讲机写入数据"},
};
inline constexpr LangText gCapProgressLabel{"Completion percentage:", "完成进度:"};

// Programming password dialog.
inline constexpr LangText gCapProgramPassWord{"Program PassWord", "编程密码"};
inline constexpr LangText gCapPassWord{"PassWord", "密码"};

// Port dialog.
inline constexpr LangText gCapSetCOM{"Set COM", "串口设置"};
inline constexpr LangText gCapCommPort{"Comm Port", "串口"};
inline constexpr LangText gCapHandshaking{"Handshaking", "握手协议"};
// Handshaking modes by value 0 to 3 (the same in both languages).
inline constexpr const char* gHandshakingItems[4] = {"None", "XOnXOff", "RTS", "RTSXOnXOff"};

// Test-data window.
inline constexpr LangText gCapTestData{"Test Data", "测试数据"};
inline constexpr LangText gCapTestLoad{"&Load", "加载(&L)"};
inline constexpr LangText gCapTestSave{"&Save", "保存(&S)"};
inline constexpr LangText gCapTestDataFile{"Test Data File", "测试数据文件"};
// Labels of test-data bytes 0 to 10 (the same in both languages).
inline constexpr const char* gTestDataLabels[11] = {"Freq", "PowerH", "PowerL", "SQH",  "SQL", "VDV",
                                                    "CDV",  "DDV",    "TVDV",   "TCDV", "TDDV"};

}  // namespace tmk
