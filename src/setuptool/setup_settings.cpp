#include "setuptool/setup_settings.h"

#include <charconv>
#include <sys/stat.h>

#include "data/fixed_text.h"
#include "platform/small_file.h"
#include "setuptool/text_rules.h"

namespace tmk::setuptool {

namespace {
constexpr std::string_view kSection = "language";
constexpr std::size_t kValueMax = 511;

bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}
}  // namespace

int16_t ParseComPort(std::string_view v) {
    if (v.empty()) return 0;
    int value = 0;
    const char* first = v.data();
    if (*first == '+') ++first;
    const auto [end, ec] = std::from_chars(first, v.data() + v.size(), value);
    if (ec != std::errc() || end != v.data() + v.size() || value < -32768 || value > 32767) return 0;
    return static_cast<int16_t>(value);
}

SetupSettings::SetupSettings(std::string readPath, std::string writePath, const AnswerSealer& sealer, CodePage page,
                             std::string settingsFolder)
    : readPath_(std::move(readPath)),
      writePath_(std::move(writePath)),
      settingsFolder_(settingsFolder.empty() ? FolderOf(writePath_) : std::move(settingsFolder)),
      sealer_(sealer),
      page_(page) {}

SetupSettings::SetupSettings(const Folders& folders, const AnswerSealer& sealer, CodePage page)
    : SetupSettings(folders.ProgramPath("mysetup.ini"), folders.WritePath("mysetup.ini"), sealer, page,
                    folders.settingsDir()) {
    notice.refused = folders.settingsRefused();
}

ProfileFile& SetupSettings::file(const std::string& path) const {
    if (!file_ || file_->path() != path)
        file_.emplace(path, path == writePath_ ? settingsFolder_ : std::string());
    else
        file_->Refresh();
    return *file_;
}

std::string SetupSettings::read(std::string_view key) const {
    // The settings folder's file while the folder is the user's own and the
    // file is there.
    const bool own = !SettingsFileRefusal(writePath_, settingsFolder_) && Exists(writePath_);
    std::string v = file(own ? writePath_ : readPath_).GetString(kSection, key);
    if (v.size() > kValueMax) v.resize(kValueMax);
    return v;
}

bool SetupSettings::write(std::string_view key, std::string_view value) {
    if (!Exists(writePath_) && readPath_ != writePath_ && Exists(readPath_))
        CopySmallFile(readPath_, writePath_, settingsFolder_);
    return notice.Note(file(writePath_).WriteString(kSection, key, value), writePath_, settingsFolder_);
}

int16_t SetupSettings::comPort() const { return ParseComPort(read("comPort")); }

void SetupSettings::saveComPort(int16_t port) { write("comPort", std::to_string(port)); }

void SetupSettings::loadProtect(ProtectData& p) {
    // Kept as the protect dialog shows them (a byte the code page cannot
    // show kept as its stand-in); a value that is not UTF-8 is bytes already.
    const auto toBytes = [&](const std::string& v) { return IsValidUtf8(v) ? BoxBytes(v, page_) : v; };
    const std::string question = toBytes(read("Question"));
    const std::string stored = read("Answer");
    const bool plain = !sealer_.isSealed(stored);
    // A lost key leaves no answer.
    const std::string answer = plain ? toBytes(stored) : BoxBytes(sealer_.unseal(stored).value_or(""), page_);
    // Each takes the whole characters that fit its field.
    p.EnteredQuestion.assignWithNul(WholeChars(question, p.EnteredQuestion.size(), page_));
    p.ProtectQuestion = p.EnteredQuestion;
    p.EnteredAnswer.assignWithNul(WholeChars(answer, p.EnteredAnswer.size(), page_));
    p.ProtectAnswer = p.EnteredAnswer;
    // A plain answer from an earlier version does not stay on disk: what the
    // record keeps of it is stored sealed, as a save stores it (the whole of
    // a long text, sealed, would not read back), or, when it cannot be
    // sealed, not at all.
    if (plain && !stored.empty()) writeAnswer(TrimNullStr(p.EnteredAnswer));
}

void SetupSettings::save(const std::string& question, const std::string& answer) {
    write("Question", BoxText(question, page_));
    writeAnswer(answer);
}

void SetupSettings::writeAnswer(const std::string& answer) {
    // Never in clear: when it cannot be sealed (no key can be made), no
    // answer is kept, and the user is told that settings are not kept.
    const auto sealed = sealer_.seal(BoxText(answer, page_));
    write("Answer", sealed ? *sealed : std::string());
    notice.Note(sealed.has_value(), sealer_.keyPath());
}

}  // namespace tmk::setuptool
