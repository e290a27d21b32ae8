/*
 * Builds one icon from two embedded PNG files, such as ":/icons/tmk27p_48.png" for "tmk27p".
 */
#include "program_icon.h"

namespace tmk {

QIcon ProgramIcon(const QString& program) {
    QIcon icon;
    for (const char* size : {"48", "256"})
        icon.addFile(QStringLiteral(":/icons/%1_%2.png").arg(program, QLatin1String(size)));
    return icon;
}

}  // namespace tmk
