#pragma once
// The system's locale as the program needs it.

class QLocale;
class QTranslator;

namespace tmk {

// True when the system's locale is Simplified Chinese (zh_CN): the program
// then starts in Chinese.
bool SystemLocaleIsSimplifiedChinese();
// The same for any locale.
bool IsSimplifiedChinese(const QLocale& locale);

// Qt's own texts (message-box buttons, file dialogs and their questions) in
// the system's language, when Qt ships a translation for it.
void InstallSystemTranslations();
// The same for the given locale: the translator installed, or nullptr when
// Qt ships none for it.
QTranslator* InstallQtTranslations(const QLocale& locale);

}  // namespace tmk
