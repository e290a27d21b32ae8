#pragma once
// The DTMF settings as their window edits them: captions, the items of
// every list, the item that shows a stored value, the store rules, and the
// codes in their stored and display forms.
#include <cstdint>
#include <optional>
#include <string>

#include "data/list_helpers.h"
#include "data/radio_data.h"
#include "lang/lang_text.h"

namespace tmk {

inline constexpr LangText gCapDTMFTitle{"DTMF", "DTMF(双音多频)"};
inline constexpr LangText gCapDTMFTab[3] = {{"Encode", "编码"}, {"Decode", "解码"},
                                            {"Autodial Memory", "自动拨号存储器"}};
inline constexpr LangText gCapDTMFGridHeader[2] = {{"No.", "编号"}, {"Autodial Memory", "自动拨号存储器"}};
// Label1(0..4): the Encode lists.
inline constexpr LangText gCapDTMFLabel1[5] = {
    {"DTMF Speed[ms]", "DTMF 速率[毫秒]"},
    {"First Digit Time[ms]", "首位数码时间[毫秒]"},
    {"First Digit Delay[ms]", "首位数码延迟[毫秒]"},
    {"* and # Tone[ms]", "*和#音[毫秒]"},
    {"D Code Assignment", "D键设定"},
};
// Label2(1..6): the Decode lists, Combo2(0..5).
inline constexpr LangText gCapDTMFLabel2[6] = {
    {"DTMF Decode Type", "DTMF解码方式"},
    {"Decoding Response", "解码响应"},
    {"Auto Answer", "自动应答"},
    {"Interval Character", "分隔符"},
    {"Group Code", "组呼码"},
    {"Auto Reset Timer[s]", "自动复位定时器[秒]"},
};
// Label3(0..3): the code boxes BOT, EOT, stun, kill.
inline constexpr LangText gCapDTMFLabel3[4] = {
    {"PTT ID Starting(BOT)", "PTT ID开始(BOT)"},
    {"PTT ID Ending(EOT)", "PTT ID结束(EOT)"},
    {"Remotely Stun", "遥晕"},
    {"Remotely Kill", "遥毙"},
};
inline constexpr LangText gCapDTMFSideTone{"DTMF Side Tone", "DTMF 侧音"};
inline constexpr LangText gCapDCode{"D Code", "D 码"};
inline constexpr LangText gCapDCodeSeconds{"s", "秒"};
inline constexpr LangText gCapDecodeType[2] = {{"Code Squelch", "代码静噪"}, {"Selective Call", "选择呼叫"}};
inline constexpr LangText gCapDecodeResponse[3] = {
    {"Off", "关"}, {"Beep Tone", "提示音"}, {"Beep Tone & Response", "提示音且回复"}};
inline constexpr LangText gCapAutoAnswer[3] = {{"Beep", "提示音"}, {"ID Code", "ID代码"},
                                               {"Auto Answer Code", "自动应答代码"}};

// List ids: Combo1(i) is i (0..4), Combo2(i) is kDTMFCombo2 + i (0..5).
inline constexpr int kDTMFCombo2 = 10;

ListItems DTMFListItems(int id, Language lang);
// The item that shows the stored value; the first item when none matches.
int DTMFShowIndex(int id, const DTMFRec& rec, const ListItems& items);
// Stores the selected item of a list into its field.
void SaveDTMFSetting(DTMFRec& rec, int id, int selectedIndex, const std::string& selectedText);

// The interval character is chosen only for a selective call; the auto
// answer only with "Beep Tone & Response".
inline bool IntervalCharEnabled(const DTMFRec& rec) { return rec.DecodeType == 1; }
inline bool AutoAnswerEnabled(const DTMFRec& rec) { return rec.DecodeResponse == 2; }

// Stores typed digits into a code: "*" as E, "#" as F, other characters
// dropped; the length counts the digits. Returns the code in display form.
std::string SaveDTMFCode(DTMFCodeRec& code, const std::string& text);
// A code in display form: trimmed, E shown "*", F shown "#".
std::string DTMFCodeShown(const DTMFCodeRec& code);
// The key filter of the code boxes: 0-9, A-D, "*" and "#" pass, a-d become
// A-D; every other printable character is dropped.
std::optional<char> DTMFKeyChar(char32_t c);
// A character of text that reaches a code box other than by typing (pasted
// or dropped): every digit of the code alphabet stays, E (either case) as
// "*" and F as "#", a-d as A-D; everything else is dropped.
std::optional<char> DTMFPastedChar(char32_t c);

}  // namespace tmk
