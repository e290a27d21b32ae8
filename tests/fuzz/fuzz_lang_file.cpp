// The language-file reader on any file, in UTF-8 or in the Chinese code page
// (GB18030), and the code-page converter on any bytes: every text comes out as
// valid UTF-8 of at most 254 bytes, without leading blanks.
#include <string>

#include "fuzz_support.h"
#include "platform/code_page.h"
#include "platform/folders.h"
#include "lang/lang_file.h"

using namespace tmk;

namespace {

void CheckText(const std::string& text) {
    FUZZ_CHECK(IsValidUtf8(text));
    FUZZ_CHECK(text.size() <= 254);
    FUZZ_CHECK(text.empty() || text.front() != ' ');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const bool chinese = in.byte() & 1;
    int32_t asked = 0;
    for (int i = 0; i < 4; ++i) asked = static_cast<int32_t>((static_cast<uint32_t>(asked) << 8) | in.byte());
    const std::string content = in.rest();
    const std::string file = chinese ? "chinese.ini" : "english.ini";
    fuzz::WriteScratch("program/language/" + file, content);
    const Folders folders(fuzz::ScratchPath("program"), fuzz::ScratchPath("settings"));

    for (int32_t number : {asked, 1, 100, 9001, 10001, 30001, -1})
        CheckText(GetLangText(folders, file, number));

    // The converter both ways in both code pages.
    for (CodePage page : {CodePage::GB18030, CodePage::Windows1252}) {
        const std::string utf8 = ToUtf8(content, page);
        FUZZ_CHECK(IsValidUtf8(utf8));
        const std::string back = FromUtf8(utf8, page);
        if (IsValidUtf8(content)) (void)FromUtf8(content, page);
        (void)back;
    }
    return 0;
}
