#include "platform/qt/qt_settings_file.h"

#include <QFile>

#include "platform/folders.h"
#include "platform/small_file.h"

namespace tmk {

QString QtUserSettingsFolder() {
    // Where QSettings puts its user-scope files ($XDG_CONFIG_HOME or
    // ~/.config), with the programs' own home folder: without $HOME, Qt
    // would take the root folder for it.
    const std::string folder = ConfigFolder();
    return folder.empty() ? QStringLiteral("/dev/null") : QFile::decodeName(folder.c_str());
}

bool MayQtReadSettingsFile(const QString& path) {
    return MayHandSmallFileOn(QFile::encodeName(path).toStdString()) &&
           MayHandSmallFileOn(QFile::encodeName(path + ".lock").toStdString());
}

bool MayQtKeepSettingsFile(const QString& path) {
    return !SettingsFileRefusal(QFile::encodeName(path).toStdString()) && MayQtReadSettingsFile(path);
}

}  // namespace tmk
