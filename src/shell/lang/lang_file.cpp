/*
 * Looks up numbered texts in a language file: the number picks the section and is itself the key,
 * and the raw text is then converted, trimmed and cut. LangTexts keeps one file and remembers its
 * answers, while the folder-based GetLangText starts from the path at each call.
 */
#include "shell/lang/lang_file.h"

#include <unistd.h>

#include <filesystem>

#include "platform/code_page.h"
#include "platform/folders.h"
#include "platform/profile_file.h"

namespace tmk {
namespace {

constexpr std::size_t kMaxTextBytes = 254;

// Cuts UTF-8 text to at most `max` bytes without splitting a character.
std::string CutUtf8(std::string s, std::size_t max) {
    if (s.size() <= max) return s;
    // s[end] is the first byte dropped. While it is a continuation byte the cut would split a
    // character, so it moves back: two three-byte characters cut at 4 end at 3.
    std::size_t end = max;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
    s.resize(end);
    return s;
}

}  // namespace

const char* LangSectionOf(int32_t number) {
    if (number <= 8999) return "OTHER";
    if (number <= 9999) return "Msg";
    if (number < 30000) return "CHBatch";
    return "Others";
}

std::string GetLangText(const ProfileFile& file, int32_t number) {
    std::string text = file.GetString(LangSectionOf(number), std::to_string(number));
    // The shipped files are UTF-8; an older file in the Chinese code page is read as such.
    if (!IsValidUtf8(text)) text = ToUtf8(text, CodePage::GB18030);
    text.erase(0, text.find_first_not_of(' ') == std::string::npos ? text.size()
                                                                   : text.find_first_not_of(' '));
    // The cut comes last because it relies on UTF-8 lead bytes, and so that leading blanks do not
    // use up the limit.
    return CutUtf8(std::move(text), kMaxTextBytes);
}

std::string LangFilePath(const Folders& folders, const std::string& languageFile) {
    return folders.ProgramPath("language/" + languageFile);
}

std::string GetLangText(const Folders& folders, const std::string& languageFile, int32_t number) {
    return GetLangText(ProfileFile(LangFilePath(folders, languageFile)), number);
}

LangTexts::LangTexts(const Folders& folders, std::string languageFile)
    : fileName_(std::move(languageFile)),
      path_(LangFilePath(folders, fileName_)),
      found_(std::filesystem::is_regular_file(path_) && ::access(path_.c_str(), R_OK) == 0),
      file_(path_) {}

std::string LangTexts::text(int32_t number) const {
    const auto known = memo_.find(number);
    if (known != memo_.end()) return known->second;
    // Empty results are remembered too, so a missing number is looked up once.
    return memo_[number] = GetLangText(file_, number);
}

}  // namespace tmk
