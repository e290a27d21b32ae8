#pragma once
// Channel frequencies: checking against the band, the 250 Hz raster, the
// "#0.00000" MHz text, and TX frequency versus offset and duplex direction.
// Numbers are read from text exactly and computed in integer units, never
// in binary floating point.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "channels/channel_context.h"
#include "data/band_table.h"

namespace tmk {

// Band texts the channel rules single out.
inline constexpr std::string_view kBand400Text = kBandTexts[2];  // "400 - 480 MHz"

// Upper limit of "400 - 480 MHz" while the band extension is on, in 10 Hz.
inline constexpr int64_t kBandExtensionHigh10Hz = 52000000;

// A number read from text (ParseNumber's rules), in units of 1e-9 MHz
// (millihertz), halves to even past the ninth decimal. Magnitudes too large
// to hold are capped far outside every band. No value when the text is not
// a number, the empty text included.
std::optional<int64_t> ReadFreMilliHz(std::string_view text);

// Millihertz to 10 Hz units, halves to even.
int64_t MilliHzTo10Hz(int64_t milliHz);

// A frequency in 10 Hz units as "#0.00000" MHz ("145.50000").
std::string FreText(int64_t units10Hz);

// The frequency as entered, held in the band and moved down onto the 250 Hz
// raster that starts at the band's lower edge; "#0.00000". A text that is
// not a number gives the lower edge, one below it the lower edge, one above
// the upper limit the limit itself (520 MHz in "400 - 480 MHz" with the
// band extension on). With showMessage each of those is reported first.
std::string CheckFre(const ChannelContext& ctx, std::string_view value, bool showMessage);
// The same for a frequency that is already a number (in millihertz).
int64_t CheckFre10Hz(const ChannelContext& ctx, std::optional<int64_t> milliHz, bool showMessage);

// The text (through TrimNullStr) as "#0.00000"; no value when it is not a
// number.
std::optional<std::string> FormatFre(std::string_view text);

// The TX frequency: duplex 0 the RX, 1 RX - offset, 2 RX + offset, any other
// value the offset itself; "#0.00000". No value when a text is not a number.
std::optional<std::string> GetTxFre(std::string_view rxText, std::string_view offsetText,
                                    int duplex);

// The offset that results when the TX frequency formed from RX, duplex and
// offset is held inside the band (out of band: reported, and the offset
// shrinks to what reaches the edge). An offset that is not a number counts
// as 0. No value when the RX text is not a number.
std::optional<std::string> GetOffsetFromTx(const ChannelContext& ctx, std::string_view rxText,
                                           int duplex, std::string_view offsetText);

// "VFO" for 0, else the number as decimal text.
std::string ChNoToStr(int number);
// 0 for "VFO", else the text's number (0 when it is none).
int16_t ChStrToNo(std::string_view text);

// A list position or check-box value passed as text, as int16 (halves to
// even); no value when it is not a number or does not fit.
std::optional<int16_t> ValueToInt16(std::string_view text);

}  // namespace tmk
