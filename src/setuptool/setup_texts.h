/*
 * Texts that are the same in both languages are plain C strings; the others are LangText pairs,
 * English first and Chinese second. A window picks one side by calling the pair with its Language,
 * as in gCapProtect(lang), and hands the result to Qt as UTF-8. Because the constants are inline,
 * several source files can include them without clashing definitions.
 */
#pragma once
// Every text of the setup tool: the message texts, the text tables of the
// protect dialog, and the captions of the main window, in both languages.
#include <string_view>

#include "lang/lang_text.h"

namespace tmk::setuptool {

inline constexpr const char* kTitle = "TMK27PSetO";

namespace msg {
// The same in both languages.
inline constexpr const char* kUnknownSystem = "未知操作系统";
inline constexpr const char* kCannotOpenPort = "Cannot Open Communication Port.";
inline constexpr const char* kNoComPort = "No Com Port!";
inline constexpr const char* kCommError = "Communication Error!";
inline constexpr const char* kReadComplete = "Read Complete!";
inline constexpr const char* kWriteComplete = "Write Complete!";
// By language.
inline constexpr LangText kModelTypeError{"Model Type Error!", "机型错误!"};
inline constexpr LangText msgFreDiffer{"Frequencys is different. Overwrite?", "频段类型不同。是否覆盖？"};
inline constexpr LangText gMsgAnswerErr{"Protect PassWord Answer Error!", "您没有正确回答密码保护问题！"};
}  // namespace msg

// The protect dialog.
inline constexpr LangText gCapProtect{"Protect PassWord", "密码保护"};
inline constexpr LangText gCapQuestion{"Question", "问题"};
inline constexpr LangText gCapAnswer{"Answer", "答案"};
// The "&" marks the letter that follows it as the button's Alt shortcut. Both languages keep the
// same letter, so the Chinese caption carries it in parentheses.
inline constexpr LangText gCapOK{"&OK", "确定(&O)"};
inline constexpr LangText gCapCancel{"&Cancel", "取消(&C)"};
// The limits named in the Chinese text are wording only: the dialog's boxes take theirs from
// InfoFieldOf, so a changed field length needs a change here too.
inline constexpr LangText gCapProtectNote{
    "For example,\r\nQuestion 4-bit my phone\r\nAnswer 3456\r\nNote:\r\n",
    "例如:\r\n问题 我的电话4位尾数\r\n答案 3456\r\n注:\r\n问题不多于16个英文字符或8个中文字符\r\n"
    "答案不多于8个英文字符或4个中文字符\r\n"};

// Captions of the main window.
namespace cap {
// Constants carry the object names of the controls they caption. From 2 to 13 a Label1 number is
// one above its Text1 box: Label1_13 captions Text1_12.
inline constexpr LangText Frame1{"Machine Information", "机器配置"};
inline constexpr LangText Frame2{"Dealer Information", "经销商信息"};
inline constexpr LangText Label2{"Area Code", "销售区号"};
inline constexpr LangText Label1_7{"Manufacture Code", "生产批号"};
inline constexpr LangText Label1_8{"User Code", "客户代码"};
inline constexpr LangText Label1_0{"Radio Type", "机型"};
inline constexpr LangText Label1_1{"Frequency", "频段"};
inline constexpr LangText Label1_13{"Program PassWord", "写频密码"};
inline constexpr LangText Label1_2{"Serial Number", "序列号"};
inline constexpr LangText Label1_3{"Producted Date", "出厂日期"};
inline constexpr LangText Label1_4{"Maintained Date", "维修日期"};
inline constexpr LangText Label1_5{"Maintained Description", "维修原因"};
inline constexpr LangText Label1_6{"Version", "固件版本"};
inline constexpr LangText Label1_9{"Dealer Code", "经销商代码"};
inline constexpr LangText Label1_10{"Stock Date", "入库日期"};
inline constexpr LangText Label1_11{"Sell Date", "销售日期"};
inline constexpr LangText Label1_12{"Seller", "经手人"};
inline constexpr LangText Label3{"Com Port:", "串口选择:"};
inline constexpr LangText Command1{"&Read", "读出(&R)"};
inline constexpr LangText Command2{"&Write", "写入(&W)"};
inline constexpr LangText Command7{"&Protect", "密码保护(&P)"};
// The main window hides these check boxes when it builds them, but still gives them captions.
// Check1 goes to checks_[0], Check5 to checks_[4].
inline constexpr LangText Check1{"Radio", "收音机"};
inline constexpr LangText Check2{"Upend", "倒放"};
inline constexpr LangText Check3{"Factory", "工厂模式"};
inline constexpr LangText Check4{"Squelch 2(Otherwise Squelch 1)", "静噪2(不选择为静噪1)"};
inline constexpr LangText Check5{"Remote Theft Alarming", "远程报警功能"};
inline constexpr const char* Command3 = "退出";
}  // namespace cap

}  // namespace tmk::setuptool
