#include "platform/qt/system_locale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tmk {

bool IsSimplifiedChinese(const QLocale& loc) {
    if (loc.language() != QLocale::Chinese) return false;
    if (loc.territory() == QLocale::China) return true;
    return loc.territory() == QLocale::AnyTerritory && loc.script() == QLocale::SimplifiedHanScript;
}

bool SystemLocaleIsSimplifiedChinese() { return IsSimplifiedChinese(QLocale::system()); }

void InstallSystemTranslations() { InstallQtTranslations(QLocale::system()); }

QTranslator* InstallQtTranslations(const QLocale& locale) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

}  // namespace tmk
