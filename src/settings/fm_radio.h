#pragma once
// The FM broadcast receiver record as its window edits it: the FM frequency
// rule, the list of channels in use and the store rules of the lists.
#include <cstdint>
#include <string>

#include "data/list_helpers.h"
#include "data/radio_data.h"
#include "lang/lang_text.h"

namespace tmk {

inline constexpr LangText gCapRadioTitle{"Radio Setting", "收音机设置"};
inline constexpr LangText gCapRadioChannel{"Channel", "信道"};
inline constexpr LangText gCapRadioFrequency{"Frequency[Mhz]", "频率[MHz]"};
inline constexpr LangText gCapRadioMode{"Mode", "模式"};
inline constexpr LangText gCapRadioWorkCH{"Work Channel", "工作信道"};
inline constexpr LangText gCapRadioScanFre{"Radio Frequency of Scanning[MHz]", "收音机扫描频率[MHz]"};
inline constexpr LangText gCapRadioUse{"Use Radio", "收音机使用"};
inline constexpr LangText gCapRadioModeItem[2] = {{"Scan", "扫描"}, {"Channel", "信道"}};

// The frequency in MHz moved onto the 0.05 MHz grid: hundredths rounded (a
// half to even), then 1-2 down and 3-4 up to the next multiple of 5.
double StepRadio(double mhz);
// The FM frequency rule: "" stays ""; a number below 76 gives 76, above 108
// gives 108, else StepRadio of it; a text that is no number gives 76. The
// result is written "#0.00".
std::string CheckRadioFre(const std::string& text);

// What a grid cell or the scan-frequency box shows for a stored text: ""
// when empty, the number written "#0.00", or the text itself when a data
// file held something that is no number.
std::string RadioFreShown(const FixedText<6>& stored);

// The numbers 1..20 of the FM channels that hold a frequency.
ListItems SetRadioCHComboList(const RadioFMRec& fm);

// Store rules of the channel lists; number is GetComboValue of the list with
// 255 for no selection. WorkCH: 1..20 gives number - 1, anything else 0.
// SecondCH: 1..20 gives number - 1, anything else is stored as it is.
int16_t WorkCHOf(int number);
int16_t SecondCHOf(int number);

// The key filter of the frequency boxes for a printable character: digits
// and "." only; codes above 127 never.
bool RadioFreCharAllowed(char32_t c);

}  // namespace tmk
