#pragma once
// The DCS code table file dec.tbl, shipped in the program folder and read
// once at start: 107 bytes, of which the first 83 are the standard DCS code
// list and the rest are unused.
#include <array>
#include <cstdint>
#include <filesystem>

#include "platform/prompter.h"

namespace tmk {

inline constexpr int kDecTblSize = 107;
inline constexpr int kDCSCodeCount = 83;

// The standard DCS code list in table order, as octal numbers. The first 50
// lie below 0400 (256), the other 33 from 0400 on.
inline constexpr std::array<uint16_t, kDCSCodeCount> kStandardDCSCodes = {
    023,  025,  026,  031,  032,  043,  047,  051,  054,  065,  071,  072,  073,  074,
    0114, 0115, 0116, 0125, 0131, 0132, 0134, 0143, 0152, 0155, 0156, 0162, 0165, 0172,
    0174, 0205, 0223, 0226, 0243, 0244, 0245, 0251, 0261, 0263, 0265, 0271, 0306, 0311,
    0315, 0331, 0343, 0346, 0351, 0364, 0365, 0371, 0411, 0412, 0413, 0423, 0431, 0432,
    0445, 0464, 0465, 0466, 0503, 0506, 0516, 0532, 0546, 0565, 0606, 0612, 0624, 0627,
    0631, 0632, 0654, 0662, 0664, 0703, 0712, 0723, 0731, 0732, 0734, 0743, 0754,
};

// Layout of dec.tbl. Byte i holds the low byte of code entry i; the entries
// from kDecTblHighFirst on have 256 added when read.
struct DecTblField {
    const char* name;
    int offset;
    int width;
};
inline constexpr int kDecTblHighFirst = 50;
inline constexpr DecTblField kDecTblLayout[] = {
    {"codes 0 to 0377, low byte", 0, kDecTblHighFirst},
    {"codes 0400 to 0777, low byte", kDecTblHighFirst, kDCSCodeCount - kDecTblHighFirst},
    {"unused", kDCSCodeCount, kDecTblSize - kDCSCodeCount},
};

using DecTblBytes = std::array<uint8_t, kDecTblSize>;
// gDCSCode: entry i is code entry i, 0..511.
using DCSCodeTable = std::array<int16_t, kDCSCodeCount>;

// The file's bytes for the standard list (unused bytes 0).
DecTblBytes MakeDecTbl();

// The code table built from the file's bytes.
DCSCodeTable DecodeDecTbl(const DecTblBytes& bytes);

// Reads the file and builds the table. A missing, unreadable or short file
// shows "Read dec.TBL File Error!" (OK, no icon), leaves the table as it
// was and gives false.
bool ReadDecTbl(const std::filesystem::path& file, Prompter& prompter, DCSCodeTable& gDCSCode);

}  // namespace tmk
