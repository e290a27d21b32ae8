#pragma once
// The programs' own icons, built into the programs: each window's icon and
// the one the About window shows.
#include <QIcon>

namespace tmk {

// "tmk27p" or "tmk27pseto": the program's icon at 48 and 256 pixels.
QIcon ProgramIcon(const QString& program);

}  // namespace tmk
