#pragma once
// Settings files that Qt reads by itself through QSettings: the per-user
// settings store and the file dialogs' own settings. QSettings opens such a
// file, and its lock file beside it, with a blocking open and reads it
// whole, so each is handed to Qt only under the rule of the programs' other
// small files (platform/small_file.h): missing, or a regular file within the
// limit. A named pipe there would stop the program for good. And, as every
// file the programs keep, each is kept only in a folder of the user's own.
#include <QString>

namespace tmk {

// The folder of Qt's per-user settings files (QSettings, user scope):
// ConfigFolder() (platform/folders.h); a place where nothing can be made
// when there is no home folder.
QString QtUserSettingsFolder();

// True when QSettings may read the file at `path` (and its lock file).
bool MayQtReadSettingsFile(const QString& path);

// True when Qt may keep its settings in the file at `path`: its folder is
// the user's own (SettingsFileRefusal, platform/folders.h) and QSettings may
// read it. Asked when the file is read and again before it is written.
bool MayQtKeepSettingsFile(const QString& path);

}  // namespace tmk
