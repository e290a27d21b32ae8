#pragma once
// The system's locale as the program needs it.
#include <QLocale>

namespace tmk {

// True when the system's locale is Simplified Chinese (zh_CN): the program
// then starts in Chinese.
bool SystemLocaleIsSimplifiedChinese();
// The same for any locale.
bool IsSimplifiedChinese(const QLocale& locale);

// The default locale of a run in one of the program's languages, whose texts
// (file-type names, sizes, dates) Qt's windows show: the system's when it is
// of that language, otherwise the language's own (zh_CN for Chinese, en_US
// for English).
QLocale LanguageLocale(bool chinese);

}  // namespace tmk
