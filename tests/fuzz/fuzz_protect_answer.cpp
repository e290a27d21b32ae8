// The setup tool's settings file on any content, with the sealed protect
// answer: the port and the protect question and answer are read (a plain
// answer is re-saved sealed), and any text given to the secret box as a
// sealed value opens to nothing unless it was sealed with the key.
#include <string>

#include "fuzz_support.h"
#include "platform/code_page.h"
#include "platform/secret_box.h"
#include "setuptool/protect.h"
#include "setuptool/setup_settings.h"

using namespace tmk;
using namespace tmk::setuptool;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const bool chinese = in.byte() & 1;
    const std::string content = in.rest();
    const std::string path = fuzz::WriteScratch("mysetup.ini", content);
    const SecretBoxSealer sealer(fuzz::ScratchPath("key"));

    SetupSettings settings(path, path, sealer, chinese ? CodePage::GB18030 : CodePage::Windows1252);
    (void)settings.comPort();
    ProtectData p;
    settings.loadProtect(p);
    // Read again (now sealed, if it was plain): the same answer, where the
    // code page can carry its bytes at all.
    const CodePage page = chinese ? CodePage::GB18030 : CodePage::Windows1252;
    ProtectData again;
    SetupSettings(path, path, sealer, page).loadProtect(again);
    const std::string answer = TrimNullStr(p.ProtectAnswer);
    if (FromUtf8(ToUtf8(answer, page), page) == answer) FUZZ_CHECK(TrimNullStr(again.ProtectAnswer) == answer);

    // The whole input as a stored value: only a value sealed with this key opens.
    const SecretBox box(fuzz::ScratchPath("key"));
    if (auto plain = box.unseal(content)) {
        FUZZ_CHECK(SecretBox::IsSealed(content));
    }
    if (auto sealed = box.seal(content)) FUZZ_CHECK(box.unseal(*sealed) == content);
    return 0;
}
