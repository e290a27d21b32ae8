#pragma once
// The tone index that every channel tone field holds (DecCode, EncCode):
// 0 no tone, 1..50 CTCSS, 51..166 DCS normal, 167..282 DCS inverted.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "lang/lang_text.h"

namespace tmk {

inline constexpr int kToneCount = 283;
inline constexpr int kCTCSSCount = 50;
inline constexpr int kToneDCSCount = 116;
inline constexpr int kFirstDCSNormal = 1 + kCTCSSCount;                 // 51
inline constexpr int kFirstDCSInverted = kFirstDCSNormal + kToneDCSCount;  // 167

// The CTCSS tones in Hz with one decimal, tone index k + 1 at [k].
extern const std::array<const char*, kCTCSSCount> kCTCSSTones;

// The DCS codes of the tone list in list order, as octal numbers (023 is
// code 023). Tone index 51 + k is code [k] normal, 167 + k the same inverted.
inline constexpr std::array<uint16_t, kToneDCSCount> kToneDCSCodes = {
    017, 023, 025, 026, 031, 032, 036, 043, 047, 050, 051, 053, 054, 055, 065, 071, 072,
    073, 074, 0114, 0115, 0116, 0122, 0125, 0131, 0132, 0134, 0135, 0143, 0145, 0152, 0155,
    0156, 0162, 0165, 0172, 0174, 0205, 0212, 0217, 0223, 0225, 0226, 0243, 0244, 0245, 0246,
    0251, 0252, 0254, 0255, 0261, 0263, 0265, 0266, 0271, 0274, 0305, 0306, 0311, 0315, 0325,
    0331, 0332, 0343, 0345, 0346, 0351, 0356, 0364, 0365, 0371, 0411, 0412, 0413, 0423, 0425,
    0431, 0432, 0445, 0446, 0452, 0454, 0455, 0462, 0464, 0465, 0466, 0503, 0506, 0516, 0523,
    0526, 0532, 0534, 0546, 0565, 0606, 0612, 0624, 0627, 0631, 0632, 0645, 0654, 0662, 0664,
    0703, 0712, 0723, 0731, 0732, 0734, 0743, 0754, 0765,
};

// The text of one tone index: "None"/"无" for 0, "67.0" .. "254.1",
// "D017N" .. "D765N", "D017I" .. "D765I"; empty outside 0..282.
std::string ToneText(int index, Language lang);

// All 283 items in index order, as the tone lists show them.
std::vector<std::string> ToneList(Language lang);

}  // namespace tmk
