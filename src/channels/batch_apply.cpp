/*
 * Applies the batch editor's chosen items to a range of channels in the working record. BatchApply
 * fixes the range and normalises the inputs, deletes outside channels if asked, then walks the
 * range once and writes the chosen fields. Stepped values come from the start value and the
 * channel's distance k from the start of the range, not from the previous channel. Frequencies are
 * calculated in whole millihertz and stored in 10 Hz units, so steps do not build up rounding
 * errors. Table indices count from 1, and 0 means not found.
 */
#include "channels/batch_apply.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "channels/channel_freq.h"
#include "channels/channel_table.h"
#include "channels/tone_list.h"
#include "data/channel_lookup.h"
#include "data/fixed_text.h"
#include "platform/number_text.h"
#include "data/scan_info.h"

namespace tmk {

namespace {

// The flag bytes of the edit items that Apply writes.
enum BatchByte : int {
    kRxFre = 0, kTxFre = 1, kDecode = 2, kEncode = 3, kName = 4, kTxPower = 5, kPttId = 7,
    kSpacing = 8, kBusyLock = 9, kScanAdd = 14, kTxInhibit = 16, kTalkAround = 17, kReverse = 18,
};

constexpr int kFirstChannel = 1;
constexpr int kLastChannel = 128;
constexpr int kNameWidth = 6;
// The largest step a step box takes, kHz.
constexpr int64_t kMaxStepKHz = 1000;
constexpr int64_t kMilliHzPerKHz = 1'000'000;
constexpr int64_t kMilliHzPer10Hz = 10'000;

int64_t WholeNumber(std::string_view text) { return ParseScaled(text, 0).value_or(0); }

// a modulo m, always 0 to m - 1.
int64_t Wrap(int64_t a, int64_t m) {
    const int64_t r = a % m;
    return r < 0 ? r + m : r;
}

// start +/- step * k, held in the band (no message), as "#0.00000".
std::string SteppedFre(const ChannelContext& ctx, std::string_view start, std::string_view stepKHz,
                       bool down, int k) {
    const auto s = ReadFreMilliHz(start);
    if (!s) return CheckFre(ctx, start, false);
    // The step in kHz is read with six decimals, which gives millihertz: "12.5" becomes
    // 12,500,000, and k = 2 moves the frequency by 25 kHz. The limit holds in both directions, as
    // a step may be negative.
    const int64_t stepMilliHz =
        std::clamp<int64_t>(ParseScaled(stepKHz, 6).value_or(0), -kMaxStepKHz * kMilliHzPerKHz,
                            kMaxStepKHz * kMilliHzPerKHz);
    const int64_t delta = stepMilliHz * k;
    return FreText(CheckFre10Hz(ctx, down ? *s - delta : *s + delta, false));
}

// The tone list position start +/- step * k, wrapped round the list.
int16_t SteppedTone(int start, std::string_view step, bool down, int k) {
    const int64_t c = std::clamp(start, 0, kToneCount - 1);
    // Reducing the step first keeps the product small and turns a negative step into the equal
    // upward one: -1 becomes kToneCount - 1.
    const int64_t t = Wrap(WholeNumber(step), kToneCount);
    return static_cast<int16_t>(Wrap(down ? c - t * k : c + t * k, kToneCount));
}

int16_t RandomTone(BatchRandom& random) {
    const double r = random.next();
    return static_cast<int16_t>(std::clamp(static_cast<int>(std::floor(r * kToneCount)), 0, kToneCount - 1));
}

// The name of the channel k places into the range.
std::string BatchName(const BatchValues& v, int k) {
    if (!v.nameNumbered) return v.nameText;
    // The number is as wide as nameFirst, at most six digits, and wraps at that width. With
    // nameText "CHAN", nameFirst "098", nameStep "1" and k = 2 the number is 100 and the text is
    // cut to three characters, giving "CHA100". With nameFirst "98" the number wraps to "00",
    // giving "CHAN00".
    const int w = static_cast<int>(std::min<size_t>(v.nameFirst.size(), kNameWidth));
    int64_t modulus = 1;
    for (int i = 0; i < w; ++i) modulus *= 10;
    const int64_t a = Wrap(WholeNumber(v.nameFirst), modulus);
    const int64_t b = Wrap(WholeNumber(v.nameStep), modulus);
    const int64_t m = Wrap(v.nameDown ? a - b * k : a + b * k, modulus);
    std::string digits = std::to_string(m);
    if (static_cast<int>(digits.size()) < w) digits.insert(0, w - digits.size(), '0');
    const std::string prefix = v.nameText.substr(0, std::min<size_t>(v.nameText.size(), kNameWidth - w));
    return prefix + digits;
}

// Sets the TX frequency of one channel by the TX mode. A channel whose RX
// frequency is no number keeps its TX settings.
void ApplyTxFre(const ChannelContext& ctx, const BatchValues& v, CHInfoRec& ch, int k) {
    if (v.txMode == BatchTxMode::Default) {
        ch.Offset.assign("0.00000");
        return;
    }
    const auto rx = ReadFreMilliHz(TrimNullStr(ch.RxFre));
    if (!rx) return;
    int64_t tx10Hz = 0;
    if (v.txMode == BatchTxMode::Offset) {
        const int64_t o = ReadFreMilliHz(v.offset).value_or(0);
        const int64_t t = v.offsetMinus ? *rx - o : *rx + o;
        tx10Hz = CheckFre10Hz(ctx, MilliHzTo10Hz(t) * kMilliHzPer10Hz, false);
    } else {
        const auto t = ReadFreMilliHz(SteppedFre(ctx, v.txStart, v.txStep, v.txDown, k));
        tx10Hz = MilliHzTo10Hz(t.value_or(0));
    }
    // The difference is taken after the band limit, so it can differ from the offset entered. RX
    // 476.425 MHz with TX 477.175 MHz gives Duplex 2 and "0.75000"; TX below RX gives 1, equal
    // frequencies give 0.
    const int64_t d = tx10Hz * kMilliHzPer10Hz - *rx;
    ch.Duplex = d > 0 ? 2 : (d < 0 ? 1 : 0);
    ch.Offset.assign(FreText(MilliHzTo10Hz(std::llabs(d))));
}

// The range of channel numbers, start not above end.
std::pair<int, int> BatchRange(const BatchValues& v) {
    if (v.allChannels) return {kFirstChannel, kLastChannel};
    int first = static_cast<int>(WholeNumber(RangeBoxText(v.firstCh)));
    int last = static_cast<int>(WholeNumber(RangeBoxText(v.lastCh)));
    if (first > last) std::swap(first, last);
    return {first, last};
}

// Brings the boxes of the applied items into their normal form.
void NormaliseInputs(const ChannelContext& ctx, const BatchFunRec& fun, BatchValues& v) {
    if (fun[kRxFre]) {
        v.rxStart = CheckFre(ctx, v.rxStart, false);
        v.rxStep = StepData(v.rxStep);
    }
    if (fun[kTxFre]) {
        if (v.txMode == BatchTxMode::Offset) v.offset = StepData(v.offset);
        if (v.txMode == BatchTxMode::StartFrequency) {
            v.txStart = CheckFre(ctx, v.txStart, false);
            v.txStep = StepData(v.txStep);
        }
    }
    if (fun[kDecode]) v.decStep = DefaultData(v.decStep, "0");
    if (fun[kEncode]) v.encStep = DefaultData(v.encStep, "0");
}

}  // namespace

std::string DefaultData(std::string_view data, std::string_view def) {
    return std::string(ParseNumber(data) ? data : def);
}

std::string StepData(std::string_view data) {
    const auto d = ParseNumber(data);
    if (!d) return "0";
    std::string text;
    if (const auto scaled = ParseScaled(data, 9)) {
        text = FormatScaled(*scaled, 9);
    } else {
        text = FormatDecimal(*d, 0);
    }
    // Only zeros after a decimal point may go: "12.500" becomes "12.5", and "100.000" becomes
    // "100." and then "100", while a plain "100" stays whole.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    return text;
}

std::string RangeBoxText(std::string_view text) {
    const auto d = ParseNumber(text);
    // The limits are tested before the conversion to int, so a huge number never reaches the cast.
    // "0" gives "1", "200" gives "128" and "12.9" gives "12".
    if (!d || *d < kFirstChannel) return std::to_string(kFirstChannel);
    if (*d > kLastChannel) return std::to_string(kLastChannel);
    return std::to_string(static_cast<int>(std::trunc(*d)));
}

std::string StepBoxText(std::string_view text) {
    const auto d = ParseNumber(text);
    if (d && *d > kMaxStepKHz) return std::to_string(kMaxStepKHz);
    return std::string(text);
}

std::string NameStepText(std::string_view step, std::string_view first) {
    // The cut drops characters from the right: step "125" with first number "01" becomes "12".
    std::string s = DefaultData(step, "0");
    if (s.size() > first.size()) s.resize(first.size());
    return s;
}

BatchChanges BatchApply(ChannelContext& ctx, const BatchFunRec& fun, BatchValues& v, BatchRandom& random) {
    BatchChanges changes;
    RadioDataRec& data = ctx.doc.gRadioData;
    const auto [start, end] = BatchRange(v);

    NormaliseInputs(ctx, fun, v);
    if (fun[kDecode] || fun[kEncode]) random.reseed();

    if (v.clearOutside) {
        int index = 1;
        while (index <= ValidCHCount(data)) {
            const int16_t number = data.CH[index - 1].No;
            if (number >= start && number <= end) {
                ++index;
                continue;
            }
            const int before = ValidCHCount(data);
            DeleteCh(ctx, index);
            // After a deletion the next channel takes this index, so index stays. When the count
            // is unchanged it must advance, or the loop would never end.
            if (ValidCHCount(data) == before) {
                ++index;  // not deletable here: passed over
            } else {
                changes.deleted.push_back(number);
            }
        }
    }

    if (fun[kName] && v.nameNumbered) {
        // BatchName takes its width from nameFirst, so a text that is no number is replaced first
        // and the step is then cut to that width.
        v.nameFirst = DefaultData(v.nameFirst, "0");
        v.nameStep = NameStepText(v.nameStep, v.nameFirst);
    }

    for (int n = start; n <= end; ++n) {
        // k counts channel numbers, not existing channels: in a range from 5, channel 8 has k = 3
        // even if 6 and 7 are missing.
        const int k = n - start;
        const auto number = static_cast<int16_t>(n);
        int index = FindChIndex(data, number);
        if (fun[kRxFre]) {
            const std::string f = SteppedFre(ctx, v.rxStart, v.rxStep, v.rxDown, k);
            if (index == 0) {
                AddCh(ctx, n, f);
                index = FindChIndex(data, number);  // stays 0 when the table is full
                if (index != 0) changes.added.push_back(number);
            } else {
                data.CH[index - 1].RxFre.assign(FormatFre(f).value_or(f));
            }
        }
        if (index == 0) continue;
        CHInfoRec& ch = data.CH[index - 1];
        // Needs the RX frequency already written above, because the offset is measured from it.
        if (fun[kTxFre]) ApplyTxFre(ctx, v, ch, k);
        if (fun[kDecode]) ch.DecCode = v.decRandom ? RandomTone(random) : SteppedTone(v.decStart, v.decStep, v.decDown, k);
        if (fun[kEncode]) {
            if (v.encFollowsDec) {
                // Takes the decode tone just written, or the stored one when the decode item is
                // not chosen.
                ch.EncCode = ch.DecCode;
            } else {
                ch.EncCode = v.encRandom ? RandomTone(random) : SteppedTone(v.encStart, v.encStep, v.encDown, k);
            }
        }
        if (fun[kName]) ch.CHName.assign(BatchName(v, k));
        if (fun[kTxPower]) ch.TxPower = v.txPower;
        if (fun[kSpacing]) ch.Spacing = v.spacing;
        if (fun[kScanAdd]) ch.ScanAdd = v.scanAdd ? 1 : 0;
        if (fun[kTalkAround]) ch.TalkAround = v.talkAround ? 1 : 0;
        if (fun[kReverse]) ch.Reverse = v.reverse ? 1 : 0;
        if (fun[kBusyLock]) {
            ch.BusyLock = v.busyLock;
            // Must run after the tone and reverse items, whose results it reads. With Reverse set
            // the encode tone counts as the receive tone; without a receive tone, busy lock 2 is
            // stored as 1.
            const int16_t rxTone = ch.Reverse != 0 ? ch.EncCode : ch.DecCode;
            if (rxTone == 0 && ch.BusyLock == 2) ch.BusyLock = 1;
        }
        if (fun[kPttId]) ch.PTTID = v.pttId;
        if (fun[kTxInhibit]) ch.TxInhibit = v.txInhibit ? 1 : 0;
        changes.changed.push_back(number);
    }

    // Runs once at the end, when deletions, additions and scan flags are all in place.
    RefreshScanPriority(data);
    return changes;
}

}  // namespace tmk
