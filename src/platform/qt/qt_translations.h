#pragma once
// Qt's own texts (message-box buttons, the text boxes' context menus, the
// child windows' system menus, the file dialogs and their questions) and the
// default locale (the file dialogs' type names, sizes and dates) follow the
// program's language, whatever the system's language is.
namespace tmk {

// From now on Qt speaks one of the program's languages: Qt's Simplified
// Chinese translation and a Chinese locale for Chinese, Qt's own English
// and an English locale for English (LanguageLocale). Called at start with
// the language the program starts in and again whenever the program's
// language changes; every open window hears Qt's language change at once.
// Numbers the program formats itself never use the default locale.
void UseQtLanguage(bool chinese);

}  // namespace tmk
