#pragma once
// Window measures in the program's unit, twips: 15 twips make a pixel at
// 96 dpi.
namespace tmk {
constexpr int Twips(int twips) { return (twips + 7) / 15; }
}  // namespace tmk
