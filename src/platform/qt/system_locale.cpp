/*
 * Tests a locale's language, territory and script for Simplified Chinese, and uses that test to
 * choose between the system's locale and a fixed one.
 */
#include "platform/qt/system_locale.h"

namespace tmk {

bool IsSimplifiedChinese(const QLocale& loc) {
    if (loc.language() != QLocale::Chinese) return false;
    if (loc.territory() == QLocale::China) return true;
    // Without a territory the script decides; zh_SG fails despite its simplified script.
    return loc.territory() == QLocale::AnyTerritory && loc.script() == QLocale::SimplifiedHanScript;
}

bool SystemLocaleIsSimplifiedChinese() { return IsSimplifiedChinese(QLocale::system()); }

QLocale LanguageLocale(bool chinese) {
    const QLocale system = QLocale::system();
    // A zh_TW system fails the test and gets zh_CN.
    if (chinese) return IsSimplifiedChinese(system) ? system : QLocale(QLocale::Chinese, QLocale::China);
    return system.language() == QLocale::English ? system : QLocale(QLocale::English, QLocale::UnitedStates);
}

}  // namespace tmk
