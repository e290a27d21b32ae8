#pragma once
// The per-user settings store on QSettings (native format), under the
// program's title, section "Settings".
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
    std::unique_ptr<QSettings> settings_;
};

}  // namespace tmk
