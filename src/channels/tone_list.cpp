/*
 * Turns a tone index into the text the lists show. ToneText splits the index range into none,
 * CTCSS, normal DCS and inverted DCS; ToneList runs it over the whole range, so a list position
 * equals the tone index.
 */
#include "channels/tone_list.h"

#include "channels/channel_captions.h"

namespace tmk {

const std::array<const char*, kCTCSSCount> kCTCSSTones = {
    "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
    "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3",
    "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9",
    "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5",
    "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1",
};

namespace {

// Each octal digit is three bits of the code: 0114 gives 1, 1 and 4, so with 'N' the text is
// D114N. Bits above the ninth are dropped, so a code must stay below 01000.
std::string DCSText(uint16_t code, char polarity) {
    std::string text = "D000";
    text[1] = static_cast<char>('0' + ((code >> 6) & 7));
    text[2] = static_cast<char>('0' + ((code >> 3) & 7));
    text[3] = static_cast<char>('0' + (code & 7));
    return text + polarity;
}

}  // namespace

std::string ToneText(int index, Language lang) {
    if (index == 0) return gCapNone(lang);
    if (index >= 1 && index <= kCTCSSCount) return kCTCSSTones[index - 1];
    if (index >= kFirstDCSNormal && index < kFirstDCSInverted)
        return DCSText(kToneDCSCodes[index - kFirstDCSNormal], 'N');
    // Index 167 reads entry 0, the same code 017 as index 51, and gives D017I.
    if (index >= kFirstDCSInverted && index < kToneCount)
        return DCSText(kToneDCSCodes[index - kFirstDCSInverted], 'I');
    return {};
}

std::vector<std::string> ToneList(Language lang) {
    std::vector<std::string> items;
    items.reserve(kToneCount);
    for (int i = 0; i < kToneCount; ++i) items.push_back(ToneText(i, lang));
    return items;
}

}  // namespace tmk
