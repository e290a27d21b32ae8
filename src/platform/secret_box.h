#pragma once
// A small secret kept in a settings file, sealed with a per-user random key
// (libsodium secretbox, XSalsa20-Poly1305). The key lives in its own file,
// mode 0600, created on first use, in a folder of the user's own only
// (SettingsFileRefusal, platform/folders.h): elsewhere there is no key. A
// sealed value is the text "sbox1:" followed by the base64 of nonce and box;
// anything else is not sealed.
#include <optional>
#include <string>
#include <string_view>

namespace tmk {

class SecretBox {
public:
    explicit SecretBox(std::string keyPath) : keyPath_(std::move(keyPath)) {}

    static bool IsSealed(std::string_view stored);
    const std::string& keyPath() const { return keyPath_; }
    // The sealed form; nothing when no key could be read or created.
    std::optional<std::string> seal(std::string_view plain) const;
    // The plain value; nothing when the value is not sealed, was sealed with
    // another key or was changed.
    std::optional<std::string> unseal(std::string_view stored) const;

private:
    // The key, created (mode 0600) when its file is missing.
    std::optional<std::string> key(bool create) const;

    std::string keyPath_;
};

}  // namespace tmk
