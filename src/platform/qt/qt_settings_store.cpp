#include "platform/qt/qt_settings_store.h"

#include <QSettings>
#include <QString>

namespace tmk {
namespace {
QString keyOf(const std::string& key) { return "Settings/" + QString::fromStdString(key); }
}  // namespace

QtSettingsStore::QtSettingsStore(const std::string& programTitle, const std::string& fileName) {
    if (fileName.empty())
        settings_ = std::make_unique<QSettings>(QString::fromStdString(programTitle),
                                                QString::fromStdString(programTitle));
    else
        settings_ = std::make_unique<QSettings>(QString::fromStdString(fileName),
                                                QSettings::IniFormat);
}

QtSettingsStore::~QtSettingsStore() = default;

std::optional<std::string> QtSettingsStore::value(const std::string& key) const {
    const QVariant v = settings_->value(keyOf(key));
    if (!v.isValid()) return std::nullopt;
    return v.toString().toStdString();
}

void QtSettingsStore::setValue(const std::string& key, const std::string& text) {
    settings_->setValue(keyOf(key), QString::fromStdString(text));
    settings_->sync();
}

}  // namespace tmk
