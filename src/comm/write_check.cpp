/*
 * Looks for the first value in a record that would not fit its place in the radio image.
 * ValidateForWrite goes through the VFO, the channels and then the settings tables, and stops at
 * the first problem; WriteProblemMessage turns that into text. The record itself is never changed.
 */
#include "comm/write_check.h"

#include <array>

#include "comm/image_map.h"
#include "data/fixed_text.h"
#include "platform/number_text.h"

namespace tmk {
namespace {

using namespace image;

bool FitsByte(int v) { return v >= 0 && v <= 255; }

// The value must convert to Hz and fit 32 unsigned bits, so 4294.967295 MHz is the highest
// accepted.
bool FrequencyFits(std::string_view field) {
    const std::string text = TrimNullStr(field);
    if (text.empty()) return true;  // reads as 0
    const auto hz = MHzTextToHz(text);
    return hz && *hz >= 0 && *hz <= INT64_C(0xFFFFFFFF);
}

std::optional<std::string> CheckChannel(const CHInfoRec& ch) {
    if (!FrequencyFits(ch.RxFre.view())) return "RxFre";
    if (!FrequencyFits(ch.Offset.view())) return "Offset";
    if (ch.DecCode < 0 || ch.DecCode > kToneLast) return "DecCode";
    if (ch.EncCode < 0 || ch.EncCode > kToneLast) return "EncCode";
    for (const SlotField& f : kSlotFields) {
        const int v = ch.*f.field;
        // A field of width 2 bits takes 0 to 3; 4 is refused.
        if (v < 0 || v >= (1 << f.width)) return std::string(f.name);
    }
    if (ch.Duplex < 0 || ch.Duplex > 2) return "Duplex";
    if (ch.TalkAround < 0 || ch.TalkAround > 1) return "TalkAround";
    if (ch.Reverse < 0 || ch.Reverse > 1) return "Reverse";
    return std::nullopt;
}

}  // namespace

std::optional<WriteProblem> ValidateForWrite(const RadioDataRec& d) {
    // The builder places a record by its number: a VFO numbered like a
    // channel would land in that channel's slot and add it to the radio.
    if (d.VFO.No != 0) return WriteProblem{0, 0, "No"};
    if (auto f = CheckChannel(d.VFO)) return WriteProblem{0, 0, *f};
    // Must come before the loop, which uses the count to index the table.
    if (d.CHCount < 0 || d.CHCount > kMaxChannels) return WriteProblem{-1, 0, "CHCount"};
    // One entry more than the channels, so that numbers 1 to 128 index it directly.
    std::array<bool, kMaxChannels + 1> seen{};
    for (int i = 0; i < d.CHCount; ++i) {
        const CHInfoRec& ch = d.CH[i];
        // The range tests must stay ahead of seen[ch.No], which they keep within the array. A
        // repeated number is reported as "No" too.
        if (ch.No < 1 || ch.No > kMaxChannels || seen[ch.No]) return WriteProblem{ch.No, i + 1, "No"};
        seen[ch.No] = true;
        if (auto f = CheckChannel(ch)) return WriteProblem{ch.No, i + 1, *f};
    }
    for (const OptFeatField& f : kOptFeatFields) {
        const int v = d.OptFeat.*f.field;
        // A OneMinus field is checked as 1 - v: 0 and 1 give 1 and 0, while 2 gives -1 and is
        // refused.
        if (!FitsByte(f.enc == OptEnc::OneMinus ? 1 - v : v)) return WriteProblem{-1, 0, f.name};
    }
    if (!FitsByte(d.OptFeat.AutodialMem - 1)) return WriteProblem{-1, 0, "AutodialMem"};
    for (const KeyField& k : kKeyFields)
        if (!FitsByte(d.KeyAssign.*k.field)) return WriteProblem{-1, 0, k.name};
    for (const DTMFField& f : kDTMFFields)
        if (!FitsByte(d.DTMF.*f.field)) return WriteProblem{-1, 0, f.name};
    for (const FMField& f : kFMFields)
        if (!FitsByte(d.FM.*f.field)) return WriteProblem{-1, 0, f.name};
    if (!FitsByte(d.Model.BandIndex)) return WriteProblem{-1, 0, "BandIndex"};
    return std::nullopt;
}

std::string WriteProblemMessage(const WriteProblem& p, Language lang) {
    const bool zh = lang == Language::Chinese;
    std::string where;
    // The position is tested too, so a table entry wrongly numbered 0 reads "Channel 0", not
    // "VFO".
    if (p.channel > 0 || p.position > 0)
        where = (zh ? "信道" : "Channel ") + std::to_string(p.channel) + (zh ? "，字段 " : ", field ");
    else if (p.channel == 0)
        where = zh ? "VFO，字段 " : "VFO, field ";
    else
        where = zh ? "字段 " : "Field ";
    return where + p.field + (zh ? "：" : ": ") + gMsgWriteRefused(lang);
}

}  // namespace tmk
