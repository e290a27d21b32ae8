#pragma once
// The system's locale as the program needs it.

namespace tmk {

// True when the system's locale is Simplified Chinese (zh_CN): the program
// then starts in Chinese.
bool SystemLocaleIsSimplifiedChinese();

// Qt's own texts (message-box buttons, file dialogs) in the system's
// language, when Qt ships a translation for it.
void InstallSystemTranslations();

}  // namespace tmk
