// The profile (INI) reader on any file, as start-up reads and writes back
// language/mysetup.ini: the serial settings are read, the port is checked and
// written back. A port the system lists stays; any other becomes the first
// listed port. After the write the file must give back the value written,
// and every other key of the section the value it had.
#include <array>
#include <string>

#include "fuzz_support.h"
#include "platform/profile_file.h"
#include "shell/app_state.h"
#include "shell/startup.h"

using namespace tmk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const int16_t port = static_cast<int16_t>(1 + in.below(96));
    const std::string path = fuzz::WriteScratch("mysetup.ini", in.rest());

    ProfileFile file(path);
    AppState state;
    ReadSerialSettings(state, file);
    const int16_t configured = state.comm.gComPort;
    CheckComPort(state, [](int p) { return p == 3 || p == 40; }, [] { return 3; });
    FUZZ_CHECK(state.comm.gComPort == (configured == 3 || configured == 40 ? configured : 3));
    state.comm.gComPort = port;

    constexpr std::array<const char*, 4> kOthers{"Handshaking", "StopBit", "MaxLinkTimers", "NoSuchKey"};
    std::array<std::string, kOthers.size()> before;
    for (std::size_t i = 0; i < kOthers.size(); ++i) before[i] = file.GetString("language", kOthers[i], "<none>");

    WriteBackSerialSettings(state, file);

    const ProfileFile again(path);
    FUZZ_CHECK(again.GetString("LANGUAGE", "comport") == std::to_string(port));
    if (state.gIsFirstRun) FUZZ_CHECK(again.GetString("language", "IsFirstRun") == "0");
    for (std::size_t i = 0; i < kOthers.size(); ++i)
        FUZZ_CHECK(again.GetString("language", kOthers[i], "<none>") == before[i]);
    return 0;
}
