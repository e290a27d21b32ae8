/*
 * Keeps copies of radio memory that are indexed by the radio's own addresses. Replies enter
 * through StoreBlock; the text functions read or overwrite fields in place, at an address and
 * length that InfoFieldOf can look up in the table.
 */
#include "setuptool/info_image.h"

#include <algorithm>
#include <stdexcept>

namespace tmk::setuptool {

const InfoFieldSpec& InfoFieldOf(InfoField field) {
    for (const auto& f : kInfoLayout)
        if (f.field == field && field != InfoField::Unused) return f;
    throw std::out_of_range("no such information field");
}

std::string ReadImageText(const InfoImage& image, int addr, int len) {
    std::string s;
    for (int i = 0; i < len; ++i) {
        const uint8_t b = image.at(addr + i);
        if (b == 0x00 || b == 0xFF) break;
        s.push_back(static_cast<char>(b));
    }
    return s;
}

void PutStrToImage(InfoImage& image, int addr, int len, std::string_view text) {
    for (int i = 0; i < len; ++i)
        image.at(addr + i) = i < static_cast<int>(text.size()) ? static_cast<uint8_t>(text[static_cast<std::size_t>(i)]) : 0x00;
}

bool StoreBlock(InfoImage& image, FunBlock& fun, int addr, std::span<const uint8_t> data) {
    // A longer reply is cut to 16 bytes and a shorter one leaves the rest of the block as it was.
    // The last block ends exactly with the image: 0x1B10 + 16 = 0x1B20.
    const int n = static_cast<int>(std::min<std::size_t>(data.size(), kBlockSize));
    if (addr >= kInfoFirst && addr <= kInfoLastBlock && InfoImage::Holds(addr, n)) {
        std::copy_n(data.begin(), n, image.bytes.begin() + (addr - kInfoFirst));
        return true;
    }
    if (addr == kFunBlockAddr) {
        std::copy_n(data.begin(), n, fun.bytes.begin());
        return true;
    }
    return false;
}

}  // namespace tmk::setuptool
