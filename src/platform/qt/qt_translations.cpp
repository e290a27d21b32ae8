#include "platform/qt/qt_translations.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>

#include "platform/qt/system_locale.h"

namespace tmk {

namespace {

// The translator now installed for Qt's texts: the run's, or the one a
// QtTextsLanguage put in its place.
QPointer<QTranslator>& QtTextsTranslator() {
    static QPointer<QTranslator> translator;
    return translator;
}

// Qt's translation for the locale, installed; nullptr when Qt ships none.
QTranslator* InstallQtbase(const QLocale& locale) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

// Whether the translation speaks the language: Chinese is Qt's Simplified
// Chinese translation; English is none, or Qt's English one (which has
// only the plural forms of its texts).
bool Speaks(const QTranslator* translator, bool chinese) {
    if (!translator) return !chinese;
    const QLocale language(translator->language());
    return chinese ? IsSimplifiedChinese(language) : language.language() == QLocale::English;
}

// A change of translators tells every window (Qt posts a language change to
// each); they hear it at once, before a window built next, which would
// otherwise hear it too while it is shown and rebuild some of its texts.
void TellWindowsNow() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange); }

}  // namespace

void InstallSystemTranslations() { InstallQtTranslations(QLocale::system()); }

QTranslator* InstallQtTranslations(const QLocale& locale) {
    QTranslator* translator = InstallQtbase(locale);
    QtTextsTranslator() = translator;
    return translator;
}

QtTextsLanguage::QtTextsLanguage(bool chinese) : locale_(LanguageLocale(chinese)) {
    before_ = QtTextsTranslator();
    if (!Speaks(before_, chinese)) {
        swapped_ = true;
        reinstall_ = before_ && QCoreApplication::removeTranslator(before_);
        if (chinese) own_ = InstallQtbase(locale_);
        QtTextsTranslator() = own_;
        TellWindowsNow();
    }
    if (QLocale() != locale_) QLocale::setDefault(locale_);
}

QtTextsLanguage::~QtTextsLanguage() {
    if (swapped_) {
        if (own_) {
            QCoreApplication::removeTranslator(own_);
            delete own_;
        }
        if (reinstall_ && before_) QCoreApplication::installTranslator(before_);
        QtTextsTranslator() = before_;
        TellWindowsNow();
    }
    if (QLocale() != defaultBefore_) QLocale::setDefault(defaultBefore_);
}

}  // namespace tmk
