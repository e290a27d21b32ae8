#pragma once
// The document: the working and saved copies of the radio data record, its
// file, and the model and band it is made for.
#include <array>
#include <cstdint>
#include <string>

#include "data/radio_data.h"

namespace tmk {

using TestDataBlock = std::array<uint8_t, 16>;

struct Document {
    RadioDataRec gRadioData;      // the working copy every editor changes
    RadioDataRec gRadioDataFile;  // the copy as last loaded, saved or built
    std::string gFileName = "new.dat";
    bool gIsNewFile = true;

    std::string gModelCode = "RN572";
    std::string gModelName = "TMK27P";
    std::string gBandStr = "476 - 477.995 MHz";
    double gBandLow = 476;
    double gBandHigh = 477.995;

    // Factory test mode and its 16 test-data bytes (working and saved copy).
    bool gTestMode = false;
    TestDataBlock gTestData{};
    TestDataBlock gTestDataFile{};
};

}  // namespace tmk
