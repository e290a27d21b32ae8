#pragma once
// The message table and the shared button, title and list texts.
#include "lang/lang_text.h"
#include "platform/settings_notice.h"

namespace tmk::msg {

inline constexpr LangText gCapOK{"&OK", "确定(&O)"};
inline constexpr LangText gCapCancel{"&Cancel", "取消(&C)"};
inline constexpr LangText gCapClose{"&Close", "关闭(&C)"};
inline constexpr LangText gCapWarning{"Warning", "警告"};
inline constexpr LangText gCapDataFile{"Data File", "数据文件"};
inline constexpr LangText gCapCOM{"COM", "通信口"};
inline constexpr LangText gCapFileName{"File Name", "文件名"};

inline constexpr LangText gMsgNoChannel{
    "Only when it at least has data of one channel,  can it be writed.",
    "至少需要存在一个信道数据，才能写入！"};
inline constexpr LangText gMsgClearAll{"All data will be cleared.", "所有数据将被清空。"};
inline constexpr LangText gMsgFileErr{"file error.", "文件错误。"};
inline constexpr LangText gMsgFileVersion{"file version error.", "文件版本错误。"};
inline constexpr LangText gMsgOpenPortErr{"Cannot Open Communication Port.", "无法打开通信端口。"};
inline constexpr LangText gMsgReadAsk{"Read data from radio.\r\nDo you wish continue?",
                                      "从对讲机读取数据。\r\n是否继续？"};
inline constexpr LangText gMsgWriteAsk{"Write data to radio.\r\nDo you wish continue?",
                                       "向对讲机写入数据。\r\n是否继续？"};
inline constexpr LangText gMsgSaveAsk{"File has been modify,save it now?",
                                      "当前文件已被修改，是否现在保存？"};
inline constexpr LangText gMsgOverwrite{"file will be Overwrite,Continue?",
                                        "文件将被覆盖，是否继续？"};
inline constexpr LangText gMsgCheckLink{"Check Connection. Retry or Cancel?",
                                        "检测连接。重试或取消？"};
// Completion messages by operation kind: 1 read from the radio, 2 write to it.
inline constexpr LangText gMsgDataDone[3] = {
    {"", ""},
    {"Read Data Completed.", "读取数据完成。"},
    {"Write Data Completed.", "写入数据完成。"},
};
inline constexpr LangText gMsgModelWrong{"Model type is wrong.", "机型类型错误。"};
inline constexpr LangText gMsgFreClear{"Frequency data will be cleared.", "频率数据将被清除。"};
// Followed by a line break and the settings folder, or the settings file
// when the file itself is what cannot be written.
inline constexpr LangText gMsgSettingsNotKept{
    "Settings cannot be saved in this folder, so they will not be kept:",
    "无法在此文件夹中保存设置，设置将不会被保留："};
inline constexpr LangText gMsgSettingsFileNotKept{
    "Settings cannot be saved in this file, so they will not be kept:",
    "无法在此文件中保存设置，设置将不会被保留："};
inline constexpr LangText gMsgSettingsFolderNotOwn{
    "This settings folder belongs to someone else or others can change it, so settings will not be kept:",
    "此设置文件夹属于他人或他人可以修改，设置将不会被保留："};
inline std::string SettingsNotKeptText(Language lang, const SettingsFailure& failure) {
    const LangText& text = failure.fault == SettingsFault::File     ? gMsgSettingsFileNotKept
                           : failure.fault == SettingsFault::NotOwn ? gMsgSettingsFolderNotOwn
                                                                    : gMsgSettingsNotKept;
    return text(lang) + "\r\n" + failure.where;
}
inline constexpr LangText gMsgFreOutOfRange{"Frequency is out of range.", "频率超出范围。"};
// A window whose texts come from the language file, opened while that file is
// missing; the file's path follows on the next line.
inline constexpr LangText gMsgLangFileMissing{"Language file is missing:", "语言文件丢失："};

}  // namespace tmk::msg

namespace tmk {

// "Off": the first item of the lists that can be switched off, in the function
// setup, the DTMF editor and in the channel windows' duplex lists.
inline constexpr LangText gCapOff{"Off", "关"};

}  // namespace tmk
