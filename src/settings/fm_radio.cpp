/*
 * Keeps FM frequencies on a 0.05 MHz grid and converts channel numbers to stored indexes. Grid
 * arithmetic is done on whole hundredths of a MHz, which avoids binary fractions.
 */
#include "settings/fm_radio.h"

#include "data/fixed_text.h"
#include "platform/number_text.h"

namespace tmk {
namespace {

constexpr int64_t kLowest = 7600;   // 76.00 MHz in hundredths
constexpr int64_t kHighest = 10800; // 108.00 MHz

int64_t StepHundredths(int64_t h) {
    // 8822 has remainder 2 and goes down to 8820; 8823 has remainder 3 and goes up to 8825.
    const int64_t r = h % 5;
    return r >= 3 ? h - r + 5 : h - r;
}

}  // namespace

double StepRadio(double mhz) {
    const auto h = static_cast<int64_t>(RoundHalfEven(mhz * 100));
    return static_cast<double>(StepHundredths(h)) / 100;
}

std::string CheckRadioFre(const std::string& text) {
    if (text.empty()) return {};
    const auto value = ParseNumber(text);
    if (!value) return FormatScaled(kLowest, 2);
    // Limits are checked before stepping; both are multiples of 5 hundredths, so stepping cannot
    // leave the range.
    if (*value < 76) return FormatScaled(kLowest, 2);
    if (*value > 108) return FormatScaled(kHighest, 2);
    // The text's own digits, so that 88.825 is a half and not 88.82499...
    const auto h = ParseScaled(text, 2);
    return FormatScaled(StepHundredths(h ? *h : static_cast<int64_t>(RoundHalfEven(*value * 100))), 2);
}

std::string RadioFreShown(const FixedText<6>& stored) {
    const std::string text = TrimNullStr(stored);
    if (text.empty()) return {};
    const auto h = ParseScaled(text, 2);
    // The number is only reformatted, not moved onto the grid, so an off-grid stored value stays
    // visible.
    return h ? FormatScaled(*h, 2) : text;
}

ListItems SetRadioCHComboList(const RadioFMRec& fm) {
    ListItems items;
    // Empty channels are left out, so an item's position is not its channel number: with channels
    // 1 and 3 in use, the second item is "3".
    for (int n = 1; n <= kFMChannels; ++n)
        if (!TrimNullStr(fm.FMCH[static_cast<std::size_t>(n - 1)]).empty()) items.push_back(std::to_string(n));
    return items;
}

int16_t WorkCHOf(int number) { return static_cast<int16_t>(number >= 1 && number <= 20 ? number - 1 : 0); }

int16_t SecondCHOf(int number) { return static_cast<int16_t>(number >= 1 && number <= 20 ? number - 1 : number); }

bool RadioFreCharAllowed(char32_t c) { return (c >= '0' && c <= '9') || c == '.'; }

}  // namespace tmk
