#pragma once
// The per-user settings store on QSettings (native format), under the
// program's title, section "Settings". When its file may not be handed to
// Qt (platform/qt/qt_settings_file.h: a named pipe would block the read), the
// store is not read and values live for this run only. So it is too when
// the store's folder is not the user's own (platform/folders.h:
// SettingsFileRefusal), or there is no home folder; the folder is judged
// again before each write, so one replaced during the run receives nothing.
// A value that cannot be kept is told to the settings notice.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/settings_notice.h"
#include "platform/settings_store.h"

class QSettings;

namespace tmk {

class QtSettingsStore : public SettingsStore {
public:
    // `programTitle` names the store ("TMK27P"); `fileName`, when given,
    // keeps the store in that INI file instead (tests).
    explicit QtSettingsStore(const std::string& programTitle, const std::string& fileName = {});
    ~QtSettingsStore() override;

    std::optional<std::string> value(const std::string& key) const override;
    void setValue(const std::string& key, const std::string& text) override;

    // Where a value that cannot be kept is told; none by default.
    void setNotice(const SettingsNotice& notice) { notice_ = &notice; }
    const std::string& path() const { return path_; }

private:
    void note(bool kept, const std::optional<SettingsFailure>& refused) const;

    std::string path_;
    std::optional<SettingsFailure> refused_;  // why the store's folder was not used at start
    const SettingsNotice* notice_ = nullptr;
    std::unique_ptr<QSettings> settings_;        // none when its file is unusable
    std::map<std::string, std::string> memory_;  // values set this run and not kept
};

}  // namespace tmk
