#include "platform/qt/qt_settings_store.h"

#include <QFile>
#include <QSettings>
#include <QString>

#include "platform/folders.h"
#include "platform/qt/qt_settings_file.h"

namespace tmk {
namespace {
QString keyOf(const std::string& key) { return "Settings/" + QString::fromStdString(key); }
}  // namespace

QtSettingsStore::QtSettingsStore(const std::string& programTitle, const std::string& fileName) {
    const QString title = QString::fromStdString(programTitle);
    QString path = QString::fromStdString(fileName);
    if (fileName.empty()) {
        // The native format's file on this system: <config>/<title>/<title>.conf,
        // in a folder of the user's own.
        const std::string config = ConfigFolder();
        if (config.empty()) {
            refused_ = SettingsFailure{SettingsFault::Folder, "~/.config/" + programTitle};
        } else {
            const std::string folder = config + "/" + programTitle;
            MakeFolders(folder, 0700);
            refused_ = SettingsFolderRefusal(folder);
            path = QFile::decodeName(folder.c_str()) + "/" + title + ".conf";
        }
    }
    path_ = QFile::encodeName(path).toStdString();
    // Named by its path, so that the file read is the file checked.
    if (!refused_ && MayQtReadSettingsFile(path)) settings_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

QtSettingsStore::~QtSettingsStore() = default;

std::optional<std::string> QtSettingsStore::value(const std::string& key) const {
    if (!settings_) {
        const auto it = memory_.find(key);
        return it == memory_.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    const QVariant v = settings_->value(keyOf(key));
    if (!v.isValid()) return std::nullopt;
    return v.toString().toStdString();
}

void QtSettingsStore::setValue(const std::string& key, const std::string& text) {
    if (!settings_) {
        memory_[key] = text;
        note(false);
        return;
    }
    settings_->setValue(keyOf(key), QString::fromStdString(text));
    settings_->sync();
    note(settings_->status() != QSettings::AccessError);
}

void QtSettingsStore::note(bool kept) const {
    if (notice_ == nullptr) return;
    if (!kept && refused_)
        notice_->Tell(*refused_);
    else
        notice_->Note(kept, path_);
}

}  // namespace tmk
