#pragma once
// The setup tool's settings file mysetup.ini, section "language": the chosen
// port ("comPort") and the last protect question ("Question") and answer
// ("Answer"). The answer is written only sealed; a plain answer left by an
// earlier version is read, then stored sealed at once.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/code_page.h"
#include "platform/folders.h"
#include "platform/profile_file.h"
#include "platform/secret_box.h"
#include "platform/settings_notice.h"
#include "setuptool/protect.h"

namespace tmk::setuptool {

// Seals and unseals the stored answer (the platform's secret box).
class AnswerSealer {
public:
    virtual ~AnswerSealer() = default;
    virtual bool isSealed(std::string_view stored) const = 0;
    virtual std::optional<std::string> seal(std::string_view plain) const = 0;
    virtual std::optional<std::string> unseal(std::string_view stored) const = 0;
    // Where the key is kept (named when it cannot be made).
    virtual std::string keyPath() const = 0;
};

// The sealer of the running program: a secret box with the user's key file.
class SecretBoxSealer : public AnswerSealer {
public:
    explicit SecretBoxSealer(std::string keyPath) : box_(std::move(keyPath)) {}
    bool isSealed(std::string_view stored) const override { return SecretBox::IsSealed(stored); }
    std::optional<std::string> seal(std::string_view plain) const override { return box_.seal(plain); }
    std::optional<std::string> unseal(std::string_view stored) const override { return box_.unseal(stored); }
    std::string keyPath() const override { return box_.keyPath(); }

private:
    SecretBox box_;
};

// "comPort" as a whole number; 0 when missing, not a number or outside 16 bits.
int16_t ParseComPort(std::string_view value);

class SetupSettings : public ProtectMemory {
public:
    // writePath: the file of the settings folder `settingsFolder` (its own
    // folder when empty), read while it is there; readPath: the file read
    // when it is not (the shipped one). The settings folder is judged as a
    // whole at each read and write (platform/folders.h): one that is not the
    // user's own (any more) is like an empty one. Texts are kept in UTF-8 in
    // the file and as bytes of the code page in the record.
    SetupSettings(std::string readPath, std::string writePath, const AnswerSealer& sealer, CodePage page,
                  std::string settingsFolder = {});
    // The running tool's: mysetup.ini of the settings folder (read from the
    // program folder when missing there); when the settings folder was
    // refused, nothing is kept and the notice tells why.
    SetupSettings(const Folders& folders, const AnswerSealer& sealer, CodePage page);

    int16_t comPort() const;
    void saveComPort(int16_t port);
    // "Question" and "Answer" into the entered and the radio's protect texts.
    void loadProtect(ProtectData& p);
    // Question first, then the answer, sealed.
    void save(const std::string& question, const std::string& answer) override;

    // Told once when the file cannot be written, or the answer cannot be
    // sealed (settings not kept).
    SettingsNotice notice;

private:
    // The file as last read, read again only when it changed on disk: the
    // keys of one start-up come from one read of the file.
    ProfileFile& file(const std::string& path) const;
    std::string read(std::string_view key) const;
    bool write(std::string_view key, std::string_view value);
    // "Answer": the answer (code-page bytes) sealed, or nothing.
    void writeAnswer(const std::string& answer);

    std::string readPath_, writePath_;
    std::string settingsFolder_;  // of writePath_
    mutable std::optional<ProfileFile> file_;
    const AnswerSealer& sealer_;
    CodePage page_;
};

}  // namespace tmk::setuptool
