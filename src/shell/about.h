#pragma once
// The texts of the About windows.
#include <string>

#include "lang/lang_text.h"

namespace tmk::about {

inline constexpr int kVersionMajor = 3;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 1;

// "3.0.1": major, minor and revision without leading zeros.
inline std::string VersionText() {
    return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
           std::to_string(kVersionRevision);
}

inline constexpr LangText kCaption{"About TMK27P", "关于 TMK27P"};
inline constexpr LangText kVersionPrefix{"Version ", "版本 "};
inline constexpr LangText kDescription{"TMK27P RADIO PROGRAMMING SOFTWARE", "TMK27P 对讲机编程软件 "};
inline constexpr LangText kFor{"FOR TMK27P", "用于 TMK27P 机型"};
inline constexpr LangText kDisclaimer{
    "This program is provided for programming TMK27P radios only. Use it with care: "
    "a write replaces the radio's settings.",
    "本软件仅用于 TMK27P 对讲机的编程。写入数据将替换对讲机中的设置，请谨慎使用。"};
inline constexpr LangText kOK{"&OK", "确定(&O)"};
inline constexpr const char* kSysInfo = "系统信息(&S)...";
// The system-information tool does not exist on this system.
inline constexpr const char* kSysInfoUnavailable = "此时系统信息不可用";

}  // namespace tmk::about
