#include "lang/lang_file.h"

#include <algorithm>

#include "platform/code_page.h"
#include "platform/file_io.h"
#include "platform/folders.h"
#include "platform/profile_file.h"

namespace tmk {
namespace {

// The text files were read into a buffer of 255 bytes of the system's code
// page, where a Chinese character takes two bytes: at most 254 bytes of text.
constexpr std::size_t kMaxTextBytes = 254;

// The length of the UTF-8 character that starts with `lead`.
std::size_t Utf8CharLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    return 4;
}

// Cuts UTF-8 text to at most `max` bytes of the code page, never inside a
// character.
std::string CutToCodePageBytes(std::string utf8, std::size_t max, CodePage page) {
    const std::string coded = FromUtf8(utf8, page);
    if (coded.size() <= max) return utf8;
    // GB18030 has a form for every character, so its bytes give the text back.
    if (page == CodePage::GB18030) return ToUtf8(WholeChars(coded, max, page), page);
    // One byte for every character (a character the code page lacks stands
    // as one "?"), which the text keeps as it is.
    std::size_t end = 0;
    for (std::size_t n = 0; n < max && end < utf8.size(); ++n)
        end += Utf8CharLength(static_cast<unsigned char>(utf8[end]));
    utf8.resize(std::min(end, utf8.size()));
    return utf8;
}

}  // namespace

const char* LangSectionOf(int32_t number) {
    if (number <= 8999) return "OTHER";
    if (number <= 9999) return "Msg";
    if (number < 30000) return "CHBatch";
    return "Others";
}

std::string GetLangText(const ProfileFile& file, int32_t number, CodePage page) {
    std::string text = file.GetString(LangSectionOf(number), std::to_string(number));
    // The shipped files are UTF-8; an older file in the Chinese code page is read as such.
    if (!IsValidUtf8(text)) text = ToUtf8(text, CodePage::GB18030);
    text.erase(0, text.find_first_not_of(' ') == std::string::npos ? text.size()
                                                                   : text.find_first_not_of(' '));
    return CutToCodePageBytes(std::move(text), kMaxTextBytes, page);
}

std::string LangFilePath(const Folders& folders, const std::string& languageFile) {
    return folders.ProgramPath("language/" + languageFile);
}

std::string GetLangText(const Folders& folders, const std::string& languageFile, int32_t number, CodePage page) {
    return GetLangText(ProfileFile(LangFilePath(folders, languageFile)), number, page);
}

LangTexts::LangTexts(const Folders& folders, std::string languageFile, CodePage page)
    : fileName_(std::move(languageFile)), page_(page), file_(LangFilePath(folders, fileName_)) {}

void LangTexts::refresh() {
    if (file_.Refresh()) memo_.clear();
}

bool LangTexts::found() {
    refresh();
    return file_.loaded();
}

std::string LangTexts::text(int32_t number) {
    refresh();
    const auto known = memo_.find(number);
    if (known != memo_.end()) return known->second;
    return memo_[number] = GetLangText(file_, number, page_);
}

}  // namespace tmk
