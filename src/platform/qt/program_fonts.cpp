/*
 * Registers substitute families under the font names listed here, then sets the application's
 * default font, whose own name is among them.
 */
#include "platform/qt/program_fonts.h"

#include <QApplication>
#include <QFont>
#include <QStringList>

namespace tmk {

void UseProgramFonts(bool chinese) {
    // Arial's widths first; then the Chinese fonts for what they lack.
    const QStringList western{"Liberation Sans", "Arimo"};
    const QStringList han{"WenQuanYi Micro Hei", "Noto Sans CJK SC"};
    for (const char* family : {"Arial", "MS Sans Serif", "Microsoft Sans Serif"})
        QFont::insertSubstitutions(family, western + han);
    // Qt looks substitutes up by the name asked for, so both names need the list.
    for (const QString& family : {QStringLiteral("SimSun"), QStringLiteral("宋体")})
        QFont::insertSubstitutions(family, han + western);
    QApplication::setFont(chinese ? QFont(QStringLiteral("宋体"), 9) : QFont(QStringLiteral("MS Sans Serif"), 8));
}

}  // namespace tmk
