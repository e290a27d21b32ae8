/*
 * Reads frequency texts into whole millihertz, does band checks and offset arithmetic on integers,
 * and rounds to 10 Hz only for the raster and the text. CheckFre10Hz is the one place where the
 * band limits apply; CheckFre and GetOffsetFromTx both go through it, while FormatFre and GetTxFre
 * only convert and calculate.
 */
#include "channels/channel_freq.h"

#include <cstdlib>

#include "data/fixed_text.h"
#include "platform/number_text.h"
#include "lang/messages.h"

namespace tmk {

namespace {

// Readings too large to hold in millihertz are capped here, far outside
// every band, so that a sum of two readings cannot overflow.
constexpr int64_t kMaxMilliHz = 1'000'000'000'000'000'000LL;
// Nine decimals of a MHz make one millihertz, so "145.5" reads as 145500000000.
constexpr int kMilliHzDecimals = 9;

// The band edges are held as MHz in a double; they are taken to 10 Hz units
// once, halves to even.
int64_t BandEdge10Hz(double mhz) { return static_cast<int64_t>(RoundHalfEven(mhz * 100000.0)); }

}  // namespace

std::optional<int64_t> ReadFreMilliHz(std::string_view text) {
    if (const auto v = ParseScaled(text, kMilliHzDecimals)) return v;
    // A number that ParseScaled cannot deliver keeps its sign, so the band check still sends it to
    // the correct edge.
    if (const auto d = ParseNumber(text)) return *d < 0 ? -kMaxMilliHz : kMaxMilliHz;
    return std::nullopt;
}

int64_t MilliHzTo10Hz(int64_t milliHz) { return DivRoundHalfEven(milliHz, 10000); }

std::string FreText(int64_t units10Hz) { return TenHzToMHzText(units10Hz); }

int64_t CheckFre10Hz(const ChannelContext& ctx, std::optional<int64_t> milliHz, bool showMessage) {
    const Document& doc = ctx.doc;
    const int64_t low = BandEdge10Hz(doc.gBandLow);
    // The extension raises the upper limit in this one band only; the lower edge stays the same.
    const int64_t high = (doc.gBandStr == kBand400Text && doc.gRadioData.OptFeat.BandExtension == 1)
                             ? kBandExtensionHigh10Hz
                             : BandEdge10Hz(doc.gBandHigh);
    auto outOfRange = [&](int64_t result) {
        if (showMessage)
            ctx.prompter.ask(msg::gMsgFreOutOfRange(ctx.lang), PromptButtons::OK, PromptIcon::Warning);
        return result;
    };
    if (!milliHz) return outOfRange(low);
    const int64_t f = *milliHz;
    // Compared in millihertz before rounding, so an entry less than 10 Hz below the edge is still
    // reported.
    if (f < low * 10000) return outOfRange(low);
    if (f > high * 10000) return outOfRange(high);
    const int64_t d = MilliHzTo10Hz(f);
    // Counts the 25-unit steps from the lower edge: with low 40000000, 43512345 is 20 units past a
    // step and becomes 43512325. The range checks above keep d - low from being negative.
    return d - (d - low) % 25;
}

std::string CheckFre(const ChannelContext& ctx, std::string_view value, bool showMessage) {
    return FreText(CheckFre10Hz(ctx, ReadFreMilliHz(value), showMessage));
}

std::optional<std::string> FormatFre(std::string_view text) {
    const auto f = ReadFreMilliHz(TrimNullStr(text));
    if (!f) return std::nullopt;
    return FreText(MilliHzTo10Hz(*f));
}

// The result is not held in the band or moved onto the raster.
std::optional<std::string> GetTxFre(std::string_view rxText, std::string_view offsetText,
                                    int duplex) {
    const auto rx = ReadFreMilliHz(TrimNullStr(rxText));
    const auto off = ReadFreMilliHz(TrimNullStr(offsetText));
    if (!rx || !off) return std::nullopt;
    int64_t tx = *off;
    if (duplex == 0) tx = *rx;
    else if (duplex == 1) tx = *rx - *off;
    else if (duplex == 2) tx = *rx + *off;
    return FreText(MilliHzTo10Hz(tx));
}

std::optional<std::string> GetOffsetFromTx(const ChannelContext& ctx, std::string_view rxText,
                                           int duplex, std::string_view offsetText) {
    const auto rx = ReadFreMilliHz(TrimNullStr(rxText));
    if (!rx) return std::nullopt;
    const int64_t off = ReadFreMilliHz(TrimNullStr(offsetText)).value_or(0);
    // Without a direction there is no TX to check, so the offset is only reformatted.
    if (duplex != 1 && duplex != 2) return FreText(MilliHzTo10Hz(off));
    const int64_t tx = duplex == 1 ? *rx - off : *rx + off;
    // With lower edge 400, RX 401, duplex 1 and offset 2, the TX of 399 is held at 400 and the
    // offset becomes 1.00000. A TX between raster steps changes the offset as well.
    const int64_t heldTx = CheckFre10Hz(ctx, tx, true) * 10000;
    return FreText(MilliHzTo10Hz(std::llabs(*rx - heldTx)));
}

std::string ChNoToStr(int number) { return number == 0 ? "VFO" : std::to_string(number); }

int16_t ChStrToNo(std::string_view text) {
    if (text == "VFO") return 0;
    // A text that is not a number also gives 0, so callers cannot tell it from the VFO.
    return ValueToInt16(text).value_or(0);
}

std::optional<int16_t> ValueToInt16(std::string_view text) {
    const auto n = ParseScaled(text, 0);
    // The range is tested before the cast, so "40000" gives no value instead of wrapping to a
    // negative one.
    if (!n || *n < INT16_MIN || *n > INT16_MAX) return std::nullopt;
    return static_cast<int16_t>(*n);
}

}  // namespace tmk
