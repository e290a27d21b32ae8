#include "platform/qt/qt_settings_file.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "platform/small_file.h"

namespace tmk {

QString QtUserSettingsFolder() {
    // Where QSettings puts its user-scope files on this system.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return folder.isEmpty() ? QDir::homePath() + "/.config" : folder;
}

bool MayQtReadSettingsFile(const QString& path) {
    return MayHandSmallFileOn(QFile::encodeName(path).toStdString()) &&
           MayHandSmallFileOn(QFile::encodeName(path + ".lock").toStdString());
}

}  // namespace tmk
