/*
 * Fills a data record with channels, options and model, has BuildRadioImage encode it, then writes
 * the information area straight into the image. That order matters: the direct writes come last so
 * that the encoding cannot replace them.
 */
#include "default_memory.h"

#include "comm/image_build.h"
#include "platform/number_text.h"

namespace tmk::sim {

std::array<uint8_t, 0x1C00> DefaultRadioMemory() {
    RadioDataRec d;
    auto channel = [](int no, int64_t hz) {
        CHInfoRec ch;
        ch.No = static_cast<int16_t>(no);
        ch.InUse = 1;
        ch.RxFre = HzToMHzText(hz);
        ch.Offset = "0.00000";
        ch.AutodialMem = 1;
        ch.CHName.assignWithNul("CH" + std::to_string(no));
        return ch;
    };
    d.VFO = channel(0, 476500000);
    d.CHCount = 16;
    // Steps of 12.5 kHz: channel 1 is at 476.4250 MHz and channel 16 at 476425000 + 187500 Hz, or
    // 476.6125 MHz.
    for (int n = 1; n <= 16; ++n) d.CH[n - 1] = channel(n, 476425000 + 12500LL * (n - 1));
    d.OptFeat.AutodialMem = 1;
    d.OptFeat.SquelchLevel = 3;
    d.OptFeat.StartDisplayChar = "TMK27P";
    d.Model.ModelCode = "RN572";
    d.Model.BandIndex = 4;
    d.EmbMsg.Line1.assignWithNul("RADIOSIM");
    RadioImage img{};
    BuildRadioImage(d, img);
    // The information area of a radio from the factory.
    const std::string info[][2] = {{"\x11", "RN572"}, {"\x20", "SIM-000001"}, {"\x30", "2026-01-01"},
                                   {"\x40", "MK000001"}, {"\x60", "DEALER"}};
    for (const auto& [low, text] : info) {
        // The first text of a pair holds the low address byte: "\x20" places the second at 0x1A20.
        const int addr = 0x1A00 + static_cast<uint8_t>(low[0]);
        for (std::size_t i = 0; i < text.size(); ++i) img[addr + i] = static_cast<uint8_t>(text[i]);
    }
    // The same band as BandIndex above.
    img[0x1A16] = 4;
    for (int i = 0; i < 4; ++i) img[0x1A4C + i] = 0xFF;  // no programming password
    std::array<uint8_t, 0x1C00> out{};
    std::copy(img.begin(), img.end(), out.begin());
    return out;
}

}  // namespace tmk::sim
