#pragma once
// The radio memory image: 7,168 bytes, index = radio address 0x0000-0x1BFF.
#include <array>
#include <cstdint>

#include "comm/image_map.h"

namespace tmk {

using RadioImage = std::array<uint8_t, image::kImageSize>;

// Sets every byte of the image to 0x00, as before every session.
inline void ClearRadioImage(RadioImage& image) { image.fill(0); }

}  // namespace tmk
