// The setup tool's information image on any bytes the radio may hold: the
// blocks are stored as the read stores them, the record and the window's
// values are made from them, the values are taken back and the write's image
// is encoded. The bytes a write does not change go back as they were read.
#include <algorithm>
#include <utility>

#include "fuzz_support.h"
#include "setuptool/info_image.h"
#include "setuptool/info_view.h"
#include "setuptool/protect.h"
#include "setuptool/radio_info.h"
#include "support/scripted_prompter.h"

using namespace tmk;
using namespace tmk::setuptool;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const bool chinese = in.byte() & 1;
    std::string bytes = in.bytes(kInfoSize + kBlockSize);
    bytes.resize(kInfoSize + kBlockSize, '\xFF');
    const auto* raw = reinterpret_cast<const uint8_t*>(bytes.data());

    InfoImage image;
    FunBlock fun;
    for (int addr = kInfoFirst; addr <= kInfoLastBlock; addr += kBlockSize)
        FUZZ_CHECK(StoreBlock(image, fun, addr, std::span<const uint8_t>(raw + (addr - kInfoFirst), kBlockSize)));
    FUZZ_CHECK(StoreBlock(image, fun, kFunBlockAddr, std::span<const uint8_t>(raw + kInfoSize, kBlockSize)));
    FUZZ_CHECK(!StoreBlock(image, fun, kInfoFirst - kBlockSize, std::span<const uint8_t>(raw, kBlockSize)));
    const InfoImage read = image;
    const FunBlock readFun = fun;

    RadioInfoRec rec = InitDefaultRecord({2026, 12, 17, "2026-12-17"});
    ProtectData protect;
    ParseInfoImage(image, rec, protect);
    (void)IsModelOK(image);
    InfoView view = ShowByData(rec, protect);
    test::ScriptedPrompter prompter;
    GetDataByShow(view, rec, protect, prompter, chinese ? Language::Chinese : Language::English);
    EncodeDealerInfo(rec, image, fun);
    PutProtectToImage(rec, protect, image);

    // The bytes the write encoders change: the band index, the programming
    // password, the dealer code, stock and sell dates and seller, the protect
    // question and answer. Every other byte goes back as it was read.
    constexpr std::pair<int, int> kWritten[] = {{0x1A16, 1}, {0x1A4C, 4}, {0x1A60, 64}, {0x1B00, 24}};
    for (int a = kInfoFirst; a < kInfoFirst + kInfoSize; ++a) {
        const bool written = std::any_of(std::begin(kWritten), std::end(kWritten),
                                         [a](const auto& w) { return a >= w.first && a < w.first + w.second; });
        if (!written) FUZZ_CHECK(image.at(a) == read.at(a));
    }
    for (int a = kFunBlockAddr; a < kFunBlockAddr + kBlockSize; ++a)
        if (a != kFunBandAddr) FUZZ_CHECK(fun.at(a) == readFun.at(a));
    return 0;
}
