/*
 * Converts a 32-byte message line to box text and back, with a NUL ending shorter text.
 */
#include "settings/emb_msg.h"

namespace tmk {

std::string EmbMsgShownBytes(const FixedText<32>& line) {
    const std::string raw = line.raw();
    // Without a NUL, find returns npos and substr keeps the whole line.
    return raw.substr(0, raw.find('\0'));
}

void StoreEmbMsgLine(FixedText<32>& line, const std::string& bytes) {
    if (bytes.size() >= line.size())
        line.assign(bytes);
    else
        line.assignWithNul(bytes);
}

bool EmbMsgCharAllowed(char32_t c) { return c >= 32 && c <= 127; }

}  // namespace tmk
