#pragma once
// The memory radiosim starts with when no image is given: a radio of the
// 476 MHz band holding sixteen channels, as the program itself would write it.
#include <array>
#include <cstdint>

namespace tmk::sim {

std::array<uint8_t, 0x1C00> DefaultRadioMemory();

}  // namespace tmk::sim
