#pragma once
// Texts of the channel grid and channel editor windows in both languages:
// captions, column headers, labels and the items of their value lists.
// Item k of a value list is the text of value k of its field.
#include <cstddef>
#include <string>
#include <vector>

#include "lang/lang_text.h"

namespace tmk {

// Caption of the grid window, before the channel number.
inline constexpr LangText gCapCHInfo{"Channel Information[Channel -", "信道信息[信道 -"};
// Caption of the channel editor and of the grid's button that opens it.
inline constexpr LangText gCapCHEdit{"Channel Edit", "信道编辑"};

// Grid column headers by column. Column 3 shows gCapTxOffset; column 9
// shows kGridPTTIDHeader in both languages.
inline constexpr LangText gCapGridHeader[12] = {
    {"CH", "信道"},
    {"RX Frequency", "接收频率"},
    {"Duplex", "差频方向"},
    {},
    {"CTCSS/DCS Decode", "解码"},
    {"CTCSS/DCS Encode", "编码"},
    {"TX Power", "发射功率"},
    {"Scan Add", "扫描添加"},
    {"Opt Signal", "可选信令"},
    {},
    {"Channel Spacing", "宽/窄带"},
    {"More", "更多"},
};
inline constexpr const char* kGridPTTIDHeader = "PTT ID";

// Header of grid column 3 and label of the editor's TX or offset box, by
// the habit UseOffsetTx: [0] TX mode, [1] offset mode.
inline constexpr LangText gCapTxOffset[2] = {
    {"TX Frequency", "发射频率"},
    {"OffSet Frequency", "差频频率"},
};

// Labels of the channel editor.
inline constexpr LangText gCapEditChannel{"Channel", "信道"};
inline constexpr LangText gCapEditRxFre{"RX Frequency", "接收频率"};
inline constexpr LangText gCapEditDuplex{"Duplex", "差频方向"};
inline constexpr LangText gCapEditIDCode{"ID Code", "ID代码"};
inline constexpr LangText gCapEditCHName{"Channel Name", "信道名称"};
inline constexpr LangText gCapEditDecode{"CTCSS/DCS Decode", "CTCSS/DCS 解码"};
inline constexpr LangText gCapEditEncode{"CTCSS/DCS Encode", "CTCSS/DCS 编码"};
inline constexpr LangText gCapEditTxPower{"TX Power", "发射功率"};
inline constexpr LangText gCapEditScanAdd{"Scan Add", "扫描添加"};
inline constexpr LangText gCapEditOptSignal{"Option Signaling", "可选信令"};
inline constexpr LangText gCapEditSigRelation{"Signaling Relation", "信令关系"};
inline constexpr LangText gCapEditSpacing{"Channel Spacing", "宽/窄带"};
inline constexpr LangText gCapEditBusyLock{"Busy Channel Lock-out", "遇忙锁定"};
inline constexpr LangText gCapEditAutodial{"Autodial Memory", "自动拨号存储器"};
// The editor's check boxes: reverse, talk-around, TX inhibit, whisper,
// scrambler, compander.
inline constexpr LangText gCapEditCheck[6] = {
    {"Reverse", "倒频"},
    {"Talk Around", "脱网"},
    {"TxStop", "发射禁止"},
    {"Whisper", "耳语"},
    {"Tone Encryption", "语音加密"},
    {"Compander", "语音压扩"},
};

// Item 0 of every tone list.
inline constexpr LangText gCapNone{"None", "无"};

// Value lists.
inline constexpr LangText gCapTxPower[2] = {{"Low", "低"}, {"High", "高"}};
inline constexpr LangText gCapSpacing[2] = {{"12.5K(Narrow)", "12.5K(窄带)"},
                                            {"25K(Wide)", "25K(宽带)"}};
inline constexpr LangText gCapScanAdd[2] = {{"Del", "删除"}, {"Add", "添加"}};
inline constexpr LangText gCapOptSignal[3] = {
    {"None", "无"}, {"DTMF", "DTMF"}, {"FleetSig", "FleetSig"}};
inline constexpr LangText gCapPTTID[4] = {
    {"Off", "关"}, {"BOT", "BOT"}, {"EOT", "EOT"}, {"Both", "两者"}};
inline constexpr LangText gCapBusyLock[4] = {
    {"Off", "关"}, {"Carrier", "载波"}, {"Repeater", "Repeater"},
    {"Option Signalling", "可选信令"}};
inline constexpr LangText gCapSigRelation[2] = {{"And", "与"}, {"Or", "或"}};

// The duplex lists: item 0 is gCapOff (the shared texts), then these.
inline constexpr const char* kDuplexMinus = "-";
inline constexpr const char* kDuplexPlus = "+";

// The first count items of a value list in one language, as a list shows
// them.
template <std::size_t N>
std::vector<std::string> CaptionItems(const LangText (&table)[N], Language lang, std::size_t count = N) {
    std::vector<std::string> items;
    for (std::size_t i = 0; i < count && i < N; ++i) items.push_back(table[i](lang));
    return items;
}

}  // namespace tmk
