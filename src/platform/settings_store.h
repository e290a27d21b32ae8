#pragma once
// The per-user application settings store: texts under keys of the
// program's "Settings" section.
#include <optional>
#include <string>

namespace tmk {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::optional<std::string> value(const std::string& key) const = 0;
    virtual void setValue(const std::string& key, const std::string& text) = 0;
};

}  // namespace tmk
