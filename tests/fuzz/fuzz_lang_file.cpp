// The language-file reader on any file, in UTF-8 or in the Chinese code page
// (GB18030), in a Chinese or an English start, and the code-page converter on
// any bytes. The reader took a value into a buffer of 255 bytes of the
// system's code page (GB18030 in a Chinese start, for both files; Windows-1252
// in an English start, which reads english.ini only): every text comes out as
// valid UTF-8 without leading blanks, the value whole when it fits in 254 bytes
// of that code page, else its longest beginning that fits, never cut inside a
// character.
#include <string>

#include "fuzz_support.h"
#include "lang/lang_file.h"
#include "platform/code_page.h"
#include "platform/folders.h"
#include "platform/profile_file.h"

using namespace tmk;

namespace {

constexpr std::size_t kMaxBytes = 254;

std::size_t Utf8CharLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    return 4;
}

// `value`: the whole value as the file holds it (trimmed by the profile
// reader), `text`: what the reader returned for it.
void CheckText(const std::string& value, const std::string& text, CodePage page) {
    FUZZ_CHECK(IsValidUtf8(text));
    FUZZ_CHECK(text.empty() || text.front() != ' ');
    FUZZ_CHECK(FromUtf8(text, page).size() <= kMaxBytes);
    // The value as text: a file that is not UTF-8 is in the Chinese code page.
    std::string whole = IsValidUtf8(value) ? value : ToUtf8(value, CodePage::GB18030);
    whole.erase(0, std::min(whole.size(), whole.find_first_not_of(' ')));
    FUZZ_CHECK(whole.compare(0, text.size(), text) == 0);
    if (text.size() < whole.size()) {
        const std::size_t next = Utf8CharLength(static_cast<unsigned char>(whole[text.size()]));
        FUZZ_CHECK(FromUtf8(whole.substr(0, text.size() + next), page).size() > kMaxBytes);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const uint8_t how = in.byte();
    const bool chineseStart = how & 2;
    const bool chineseFile = chineseStart && (how & 1);
    const CodePage page = chineseStart ? CodePage::GB18030 : CodePage::Windows1252;
    int32_t asked = 0;
    for (int i = 0; i < 4; ++i) asked = static_cast<int32_t>((static_cast<uint32_t>(asked) << 8) | in.byte());
    const std::string content = in.rest();
    const std::string file = chineseFile ? "chinese.ini" : "english.ini";
    const std::string path = fuzz::WriteScratch("program/language/" + file, content);
    const Folders folders(fuzz::ScratchPath("program"), fuzz::ScratchPath("settings"));
    const ProfileFile profile(path);

    for (int32_t number : {asked, 1, 100, 9001, 10001, 30001, -1}) {
        const std::string value = profile.GetString(LangSectionOf(number), std::to_string(number));
        CheckText(value, GetLangText(folders, file, number, page), page);
    }

    // The converter both ways in both code pages.
    for (CodePage p : {CodePage::GB18030, CodePage::Windows1252}) {
        const std::string utf8 = ToUtf8(content, p);
        FUZZ_CHECK(IsValidUtf8(utf8));
        FUZZ_CHECK(IsValidUtf8(ToUtf8(FromUtf8(utf8, p), p)));
        if (IsValidUtf8(content)) (void)FromUtf8(content, p);
    }
    return 0;
}
