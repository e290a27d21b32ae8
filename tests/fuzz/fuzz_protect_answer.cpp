// The setup tool's settings file on any content, with the sealed protect
// answer: the port and the protect question and answer are read; a plain
// answer is re-saved sealed, so no answer stays on disk in clear; and any text
// given to the secret box as a sealed value opens to nothing unless it was
// sealed with the key.
#include <sodium.h>

#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "platform/code_page.h"
#include "platform/profile_file.h"
#include "platform/secret_box.h"
#include "setuptool/protect.h"
#include "setuptool/setup_settings.h"

using namespace tmk;
using namespace tmk::setuptool;

namespace {

// The secret box's key and nonces come from a fixed sequence here, so that a
// run repeats exactly (libFuzzer learns from the bytes the code compares).
uint64_t gRandomState = 0x9E3779B97F4A7C15u;
uint64_t NextRandom() {
    uint64_t z = (gRandomState += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}
const char* RandomName() { return "fuzz"; }
uint32_t Random32() { return static_cast<uint32_t>(NextRandom()); }
void RandomBuf(void* buf, std::size_t size) {
    auto* out = static_cast<unsigned char*>(buf);
    for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<unsigned char>(NextRandom());
}
randombytes_implementation gFixedRandom = {RandomName, Random32, nullptr, nullptr, RandomBuf, nullptr};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    randombytes_set_implementation(&gFixedRandom);
    return 0;
}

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
    const std::string stored = ProfileFile(path).GetString("language", "Answer");
    FUZZ_CHECK(stored.empty() || SecretBox::IsSealed(stored));
    // Read again (now sealed, if it was plain): the same answer, byte for
    // byte (bytes the code page cannot decode included).
    const CodePage page = chinese ? CodePage::GB18030 : CodePage::Windows1252;
    ProtectData again;
    SetupSettings(path, path, sealer, page).loadProtect(again);
    const std::string answer = TrimNullStr(p.ProtectAnswer);
    FUZZ_CHECK(TrimNullStr(again.ProtectAnswer) == answer);

    // The whole input as a stored value: only a value sealed with this key opens.
    const SecretBox box(fuzz::ScratchPath("key"));
    if (auto plain = box.unseal(content)) {
        FUZZ_CHECK(SecretBox::IsSealed(content));
    }
    if (auto sealed = box.seal(content)) FUZZ_CHECK(box.unseal(*sealed) == content);
    return 0;
}
