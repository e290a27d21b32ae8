/*
 * Runs the kDataFile table over a whole record in either direction.
 */
#include "data/dat_layout.h"

namespace tmk {

std::vector<uint8_t> EncodeDataFile(const RadioDataRec& data) {
    std::vector<uint8_t> bytes(kDataFileSize, 0);
    layout::Encode(dat::kDataFile, &data, bytes.data());
    return bytes;
}

RadioDataRec DecodeDataFile(const std::vector<uint8_t>& bytes) {
    RadioDataRec data;
    // A shorter buffer is not decoded even in part; the record comes back as constructed.
    if (bytes.size() >= kDataFileSize) layout::Decode(dat::kDataFile, &data, bytes.data());
    return data;
}

}  // namespace tmk
