#include "platform/qt/qt_translations.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include "platform/qt/system_locale.h"

namespace tmk {

namespace {

// Qt's Chinese translation while it is installed; null while Qt speaks its
// own English (and once the application that owned it has gone).
QPointer<QTranslator>& QtChinese() {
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

}  // namespace

void UseQtLanguage(bool chinese) {
    const QLocale locale = LanguageLocale(chinese);
    if (QLocale() != locale) QLocale::setDefault(locale);
    QPointer<QTranslator>& installed = QtChinese();
    if (chinese == !installed.isNull()) return;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    if (chinese) installed = InstallQtbase(locale);
    // Qt posts its language change to every window; they hear it now, before
    // a window built next, which would hear it while it is shown.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

}  // namespace tmk
