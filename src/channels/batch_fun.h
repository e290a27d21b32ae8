#pragma once
// The batch editor's stored choice of edit items: 21 flag bytes, kept in
// the binary file BatchFun.ini (one 21-byte record; bytes after it are
// neither read nor changed).
#include <array>
#include <cstdint>

#include "platform/folders.h"

namespace tmk {

inline constexpr int kBatchFunSize = 21;

// Byte k is edit item k: 0 not chosen, anything else chosen.
using BatchFunRec = std::array<uint8_t, kBatchFunSize>;

// The record's layout: byte, edit item, default, and the check box of the
// batch window that offers it (-1: carried only, never offered or applied).
struct BatchFunItem {
    int byte;
    const char* item;
    uint8_t defaultValue;
    int checkBox;
};
inline constexpr BatchFunItem kBatchFunLayout[kBatchFunSize] = {
    {0, "RX frequency", 1, 0},
    {1, "TX frequency", 1, 1},
    {2, "CTCSS/DCS decode", 1, 2},
    {3, "CTCSS/DCS encode", 1, 3},
    {4, "Channel name", 1, 4},
    {5, "TX power", 1, 6},
    {6, "Optional signalling", 0, -1},
    {7, "PTT ID", 1, 8},
    {8, "Bandwidth", 1, 9},
    {9, "Busy channel lock-out", 1, 10},
    {10, "Reverse and talk around", 0, -1},
    {11, "Signalling relation", 0, -1},
    {12, "Call 1", 0, -1},
    {13, "Call 2", 0, -1},
    {14, "Scan add", 1, 14},
    {15, "Scrambler", 0, -1},
    {16, "TX inhibit", 1, 16},
    {17, "Talk around", 1, 17},
    {18, "Reverse", 1, 18},
    {19, "Whisper", 0, -1},
    {20, "Compander", 0, -1},
};

// All 21 bytes set to their defaults.
void DefaultBatchFun(BatchFunRec& gBatchFun);

// 1 when the byte is not 0, else 0: the check-box value of a flag byte.
int ByteToCheck(uint8_t flag);

// The record's file, in the settings folder (read from the program folder
// when only that one holds it).
inline constexpr const char* kBatchFunFile = "BatchFun.ini";

// Loads the record at start-up. When the file exists its first 21 bytes
// are read (bytes a short file lacks read as 0); otherwise the record gets
// its defaults and the file is created with them (a folder or other
// non-regular file in its place counts as no file). Any failure leaves the
// record as it was at that moment: the defaults when creating the file
// failed, unchanged when an existing file could not be read. False only
// when the defaults could not be written.
bool LoadBatchFun(BatchFunRec& gBatchFun, const Folders& folders);

// Writes the record as the file's first 21 bytes, creating the file when
// missing and keeping any bytes after them. False on failure (nothing is
// shown; the choice stays in effect in memory).
bool SaveBatchFun(const BatchFunRec& gBatchFun, const Folders& folders);

}  // namespace tmk
