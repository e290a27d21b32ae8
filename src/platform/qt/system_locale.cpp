#include "platform/qt/system_locale.h"

#include <QLocale>

namespace tmk {

bool SystemLocaleIsSimplifiedChinese() {
    const QLocale loc = QLocale::system();
    if (loc.language() != QLocale::Chinese) return false;
    if (loc.territory() == QLocale::China) return true;
    return loc.territory() == QLocale::AnyTerritory && loc.script() == QLocale::SimplifiedHanScript;
}

}  // namespace tmk
