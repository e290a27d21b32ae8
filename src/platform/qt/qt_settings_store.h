#pragma once
// The per-user settings store on QSettings (native format), under the
// program's title, section "Settings". When something other than a regular
// file stands in the store's place (a named pipe would block the read), the
// store is not read and values live for this run only.
#include <map>
#include <memory>
#include <string>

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

private:
    std::unique_ptr<QSettings> settings_;        // none when its file is unusable
    std::map<std::string, std::string> memory_;  // this run's values then
};

}  // namespace tmk
