/*
 * Constant tables of window texts, each entry holding the English text first and the Chinese one
 * second, with plain strings for values that read the same in both languages. The tables are
 * positional: a caption's index is the index of its control, and in the fixed value lists the
 * index is the number a setting stores. Inserting or reordering rows therefore changes which
 * setting or value an existing number stands for. The list builders in opt_feat_values.cpp take
 * their length from the value tables, so a row added at the end becomes one more item.
 */
#pragma once
// Texts of the function-setup and key-setting windows in both languages,
// and the value names of their lists.
#include "lang/messages.h"

namespace tmk {

// ---------------------------------------------------------- FrmOptFeatures
inline constexpr LangText gCapOptFeatTitle{"Function Setup", "功能设定"};
inline constexpr LangText gCapOptVoxFrame{"VOX Setting", "声控设置"};  // Frame2

// Label1(0) .. Label1(19), one per Combo1 of the same index.
inline constexpr LangText gCapOptLabel1[20] = {
    {"Squelch Level", "静噪电平"},
    {"Rx Frequency Step", "接收频率步长"},
    {"Offset Frequency Step", "偏移频率步长"},
    {"Priority Channel", "优先信道"},
    {"Channel Show Type", "信道显示方式"},
    {"Backlight Color", "屏幕颜色"},
    {"Backlight", "屏幕背光灯开关"},
    {"Voice Prompt", "提示音"},
    {"Call Response", "呼叫响应"},
    {"Time Out Timer(TOT)[s]", "超时定时器[秒]"},
    {"TOT Warnig Time[s]", "TOT预警时间[秒]"},
    {"TOT Repress Key Time[s]", "TOT再键时间[秒]"},
    {"TOT Reset Time[s]", "TOT复位时间[秒]"},
    {"Starting Display", "开机屏幕显示"},
    {"Work Mode", "工作模式"},
    {"Tail Eliminator Type", "尾音消除方式"},
    {"Scan Dwell Time[s]", "扫描暂停时间[秒]"},
    {"TBST Frequency", "导频频率"},
    {"Work Channel", "工作信道"},
    {"Autodial Memory", "自动拨号存储器"},
};
// Label3(0), Label3(1): the VOX lists.
inline constexpr LangText gCapOptLabel3[2] = {
    {"VOX Level", "声控等级"},
    {"VOX Delay Time[s]", "声控延时[秒]"},
};
// Check1(0) .. Check1(8).
inline constexpr LangText gCapOptCheck1[9] = {
    {"Battery Save", "电池省电"},
    {"Beep", "哔音"},
    {"Inhibit Initialize Operation", "禁止初始化操作"},
    {"Alert Unlocked", "报警解锁"},
    {"Key Locked", "按键锁定"},
    {"Freqency Band Extension", "频段扩展"},
    {"Channel Locked", "信道锁定"},
    {"Eliminate Squelch Tail When No CTCSS/DCS Signaling", "无信令时尾音消除"},
    {"Reset Allowed", "复位允许"},
};
// Check2(0) .. Check2(2).
inline constexpr LangText gCapOptCheck2[3] = {
    {"VOX Function", "声控功能"},
    {"Cancel Operation", "取消操作"},
    {"VOX Proceed Tone", "声控可进行音调"},
};
inline constexpr LangText gCapOptLabel2{"Starting Display Character", "开机显示字符"};

// Value names of the fixed lists, item n storing n.
inline constexpr const char* gOptStepText[9] = {"5K", "6.25K", "10K", "12.5K", "15K",
                                                "20K", "25K", "30K", "50K"};
// CHShowType is stored by position, so a stored 1 reads "CH+Channel No."; a new kind of display
// has to go at the end to keep the old values.
inline constexpr LangText gCapCHShowType[3] = {
    {"Frequency+Channel No.", "频率+信道号"},
    {"CH+Channel No.", "CH+信道号"},
    {"Channel Name+Channel No.", "名称+信道号"},
};
// Three items cover the values 0 to 2. A stored value outside them is shown as item 0, here
// "Green".
inline constexpr LangText gCapBacklightColor[3] = {{"Green", "绿色"}, {"Red", "红色"}, {"Orange", "橙色"}};
inline constexpr LangText gCapBacklight[2] = {{"Off", "关"}, {"Auto", "自动"}};
inline constexpr LangText gCapVoicePrompt[3] = {{"Off", "关"}, {"Chinese", "中文"}, {"English", "英文"}};
// The call responses after "Off": items 1 to 5 of the full list.
inline constexpr LangText gCapCallResponse[5] = {
    {"Vibration", "振动"},
    {"Chord1", "和弦1"},
    {"Chord2", "和弦2"},
    {"Vibration + Chord1", "振动+和弦1"},
    {"Vibration + Chord2", "振动+和弦2"},
};
// A stored 2 means "Custom Display"; the texts themselves are never stored, so rewording them
// leaves the records as they are.
inline constexpr LangText gCapStartDisplay[3] = {
    {"Full Screen", "全屏"}, {"Battery Voltage", "电池电压"}, {"Custom Display", "自定义"}};
inline constexpr LangText gCapWorkMode[2] = {{"Frequency", "频率"}, {"Channel", "信道"}};
inline constexpr LangText gCapTailEliminator[4] = {
    {"Off", "关"}, {"Silence", "静默"}, {"120 Degrees", "120度"}, {"180 Degrees", "180度"}};
// The record holds the position and not the seconds: "15" is stored as 2.
inline constexpr const char* gOptScanDwellText[3] = {"5", "10", "15"};
// The order follows the stored value and not the frequency: 2 is 1000Hz although it is the lowest
// tone. Sorting this table would give stored values another tone.
inline constexpr const char* gOptTBSTText[4] = {"1750Hz", "2100Hz", "1000Hz", "1450Hz"};

// ----------------------------------------------------------- FrmKeyAssignm
inline constexpr LangText gCapKeyTitle{"Key Setting", "键设定"};
// Label1(0) PF1 long, Label1(1) PF2, Label1(2) PF1 short.
inline constexpr LangText gCapKeyLabel[3] = {
    {"PF1 Long Key", "PF1长键"},
    {"PF2 Key", "PF2 键"},
    {"PF1 Short Key", "PF1短键"},
};
// The two function tables number their items separately: position 1 is "Call" here and "Squelch
// Off" in the PF2 table, so a position is only meaningful together with its list.
inline constexpr LangText gCapPF1Function[5] = {
    {"None", "无"}, {"Call", "呼叫"}, {"Alarm", "报警"}, {"Cancel Alarm", "取消报警"}, {"Light Switch", "照明灯开关"}};
inline constexpr LangText gCapPF2Function[2] = {{"Transient Squelch Off", "瞬时取消静噪"},
                                                {"Squelch Off", "取消静噪"}};

}  // namespace tmk
