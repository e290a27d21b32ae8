#include "shell/startup.h"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/number_text.h"
#include "platform/profile_file.h"

namespace tmk {
namespace {

constexpr const char* kSection = "language";

std::optional<int16_t> ReadInt16(const ProfileFile& f, const char* key) {
    const auto v = ParseNumber(f.GetString(kSection, key));
    if (!v) return std::nullopt;
    const double r = RoundHalfEven(*v);
    if (r < std::numeric_limits<int16_t>::min() || r > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(r);
}

std::optional<bool> ReadTruth(const ProfileFile& f, const char* key) {
    const std::string text = f.GetString(kSection, key);
    std::string lower;
    for (char c : text) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (lower == "true") return true;
    if (lower == "false") return false;
    const auto v = ParseNumber(text);
    if (!v) return std::nullopt;
    return RoundHalfEven(*v) != 0;
}

}  // namespace

void SetStartLanguage(AppState& state, bool systemIsSimplifiedChinese) {
    state.setLanguage(systemIsSimplifiedChinese ? Language::Chinese : Language::English);
    state.gStartLanguage = state.gShowLanguage = state.gLanguage;
}

void ReadSerialSettings(AppState& state, const ProfileFile& mysetup) {
    state.gIsFirstRun = ReadTruth(mysetup, "IsFirstRun").value_or(true);
    state.gComPort = ReadInt16(mysetup, "comPort").value_or(1);
    state.gHandshaking = ReadInt16(mysetup, "Handshaking").value_or(0);
    state.gStopBits = ReadInt16(mysetup, "StopBit").value_or(1);
    state.gMaxLinkTimers = std::max<int16_t>(1, ReadInt16(mysetup, "MaxLinkTimers").value_or(3));
}

void CheckComPort(AppState& state, const std::function<bool(int)>& comPortExists,
                  const std::function<int()>& firstComPort) {
    if (!state.gIsVista && !comPortExists(state.gComPort))
        state.gComPort = static_cast<int16_t>(firstComPort());
}

void WriteBackSerialSettings(const AppState& state, ProfileFile& mysetup) {
    if (state.gIsFirstRun) mysetup.WriteString(kSection, "IsFirstRun", "0");
    mysetup.WriteString(kSection, "comPort", std::to_string(state.gComPort));
}

}  // namespace tmk
