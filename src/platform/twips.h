#pragma once
// Window measures in the program's unit, twips: 15 twips make a pixel at
// 96 dpi.
namespace tmk {
inline constexpr int kTwipsPerPixel = 15;
// Twips to pixels, to the nearest pixel.
constexpr int Twips(int twips) { return static_cast<int>((static_cast<long long>(twips) + 7) / kTwipsPerPixel); }
// Pixels to twips.
constexpr int TwipsOf(int pixels) { return pixels * kTwipsPerPixel; }
}  // namespace tmk
