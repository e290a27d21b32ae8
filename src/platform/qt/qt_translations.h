#pragma once
// Qt's own texts (message-box buttons, the file dialogs' captions, buttons,
// column headers and questions) come from Qt's translations. The run installs
// one for the system's language at start; a window that must speak the
// program's current language instead takes Qt's texts in that language for
// as long as it is shown.
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace tmk {

// Qt's own texts in the system's language, when Qt ships a translation for it.
void InstallSystemTranslations();
// The same for the given locale: the translator installed, or nullptr when
// Qt ships none for it. It is Qt's translation of the run from then on.
QTranslator* InstallQtTranslations(const QLocale& locale);

// While an object of this class lives, Qt's texts are in one of the
// program's languages: Qt's Simplified Chinese translation for Chinese, none
// (Qt's own English) for English, whatever the run installed; and the
// default locale, which names file types, is the language's locale
// (LanguageLocale). When it ends, the run's translation and default locale
// come back. Construct it before the window and let it end after the window.
class QtTextsLanguage {
public:
    explicit QtTextsLanguage(bool chinese);
    ~QtTextsLanguage();
    QtTextsLanguage(const QtTextsLanguage&) = delete;
    QtTextsLanguage& operator=(const QtTextsLanguage&) = delete;

    // The locale of the texts shown meanwhile (numbers, sizes, dates).
    const QLocale& locale() const { return locale_; }

private:
    QLocale locale_;
    QLocale defaultBefore_;
    bool swapped_ = false;           // Qt's translation was exchanged
    QPointer<QTranslator> before_;   // Qt's translation until then
    bool reinstall_ = false;         // `before_` was installed and is taken out meanwhile
    QTranslator* own_ = nullptr;     // the one put in its place, if any
};

}  // namespace tmk
