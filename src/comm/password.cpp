/*
 * Cuts the four password bytes out of a frame into a zero-filled buffer, stopping at the frame's
 * end, and compares the trimmed text with what was typed.
 */
#include "comm/password.h"

#include "data/fixed_text.h"

namespace tmk {

bool CheckPassWord(frames::ByteView frame, const std::string& typed) {
    constexpr std::size_t kFirst = 16, kCount = 4;
    char bytes[kCount] = {};
    for (std::size_t i = 0; i < kCount && kFirst + i < frame.size(); ++i) {
        const uint8_t b = frame[kFirst + i];
        if (b == 0x00 || b == 0xFF) break;
        bytes[i] = static_cast<char>(b);
    }
    const std::string radio = TrimNullStr(std::string_view(bytes, kCount));
    return radio.empty() || radio == typed;
}

}  // namespace tmk
