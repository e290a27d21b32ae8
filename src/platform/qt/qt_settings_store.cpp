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
            refused_ = MakeSettingsFolder(folder);
            path = QFile::decodeName(folder.c_str()) + "/" + title + ".conf";
        }
    }
    path_ = QFile::encodeName(path).toStdString();
    if (!refused_) refused_ = SettingsFileRefusal(path_);
    // Named by its path, so that the file read is the file checked.
    if (!refused_ && MayQtReadSettingsFile(path)) settings_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

QtSettingsStore::~QtSettingsStore() = default;

std::optional<std::string> QtSettingsStore::value(const std::string& key) const {
    // A value set this run but not kept comes first.
    if (const auto it = memory_.find(key); it != memory_.end()) return it->second;
    if (!settings_) return std::nullopt;
    const QVariant v = settings_->value(keyOf(key));
    if (!v.isValid()) return std::nullopt;
    return v.toString().toStdString();
}

void QtSettingsStore::setValue(const std::string& key, const std::string& text) {
    // The folder is judged again at each write: one that was replaced since
    // the start (by someone else's, by one that others may write, by someone
    // else's link) receives nothing.
    const std::optional<SettingsFailure> refused = refused_ ? refused_ : SettingsFileRefusal(path_);
    if (!settings_ || refused) {
        memory_[key] = text;
        note(false, refused);
        return;
    }
    memory_.erase(key);
    settings_->setValue(keyOf(key), QString::fromStdString(text));
    settings_->sync();
    note(settings_->status() != QSettings::AccessError, std::nullopt);
}

void QtSettingsStore::note(bool kept, const std::optional<SettingsFailure>& refused) const {
    if (notice_ == nullptr) return;
    if (!kept && refused)
        notice_->Tell(*refused);
    else
        notice_->Note(kept, path_);
}

}  // namespace tmk
