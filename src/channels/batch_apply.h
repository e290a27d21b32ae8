#pragma once
// Batch apply: fills a range of channels in one pass from the batch editor's
// values. Each edit item chosen in the BatchFun record writes its channel
// field; the RX frequency item also creates the missing channels of the
// range, and the channels outside the range can be deleted first.
// Frequencies, tones and names are the same for the whole range or stepped
// by channel number; tones can also be drawn at random.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "channels/batch_fun.h"
#include "channels/channel_context.h"

namespace tmk {

// How the TX frequency item sets the TX frequency.
enum class BatchTxMode : int { Default = 0, Offset = 1, StartFrequency = 2 };

// The values of the batch editor's inputs, as texts where the window shows
// a text box. Apply normalises the boxes of the applied items in place (the
// window then shows the normalised texts).
struct BatchValues {
    // Range: all channels 1 to 128, or firstCh to lastCh (swapped when the
    // first is greater). clearOutside deletes the channels outside it.
    bool allChannels = true;
    std::string firstCh = "1";
    std::string lastCh = "128";
    bool clearOutside = false;

    // RX frequency: start (MHz), step (kHz), falling instead of rising.
    std::string rxStart;
    std::string rxStep = "0";
    bool rxDown = false;

    // TX frequency.
    BatchTxMode txMode = BatchTxMode::Default;
    std::string offset = "0.00000";  // MHz
    bool offsetMinus = false;        // TX below RX
    std::string txStart;             // MHz
    std::string txStep = "0";        // kHz
    bool txDown = false;

    // CTCSS/DCS decode: start position in the tone list, random, interval
    // (list positions per channel), falling.
    int decStart = 0;
    bool decRandom = false;
    std::string decStep = "0";
    bool decDown = false;

    // CTCSS/DCS encode; encFollowsDec takes each channel's decode tone.
    int encStart = 0;
    bool encFollowsDec = true;
    bool encRandom = false;
    std::string encStep = "0";
    bool encDown = false;

    // Channel name: fixed text, or the text followed by a number as wide as
    // nameFirst, stepped by nameStep.
    bool nameNumbered = false;
    std::string nameText;  // record bytes
    std::string nameFirst = "0";
    std::string nameStep = "0";
    bool nameDown = false;

    // List positions and check boxes: the values stored.
    int16_t txPower = 0;
    int16_t spacing = 0;
    int16_t pttId = 0;
    int16_t busyLock = 0;
    bool scanAdd = false;
    bool txInhibit = false;
    bool talkAround = false;
    bool reverse = false;
};

// The random tone draws of one Apply: reseed() once per Apply that applies a
// tone item, then next() gives numbers uniform in [0, 1).
class BatchRandom {
public:
    virtual ~BatchRandom() = default;
    virtual void reseed() = 0;
    virtual double next() = 0;
};

// What an Apply changed, by channel number, in the order it happened.
struct BatchChanges {
    std::vector<int16_t> deleted;  // removed as outside the range
    std::vector<int16_t> added;    // created by the RX frequency item
    std::vector<int16_t> changed;  // every channel of the range that exists afterwards
};

// Box normalisers of the batch editor (also run when a box is left).
// A text that reads as a number unchanged (leading zeros stay), else def.
std::string DefaultData(std::string_view data, std::string_view def);
// A number in its shortest decimal form ("012.50" gives "12.5"), else "0".
std::string StepData(std::string_view data);
// A range box while it is typed: a whole channel number 1 to 128 ("1" for a
// text that is no number).
std::string RangeBoxText(std::string_view text);
// A step box (kHz) while it is typed: a number above 1000 becomes "1000".
std::string StepBoxText(std::string_view text);
// The number step of a name on leaving its box: DefaultData, then no more
// characters than the first number has.
std::string NameStepText(std::string_view step, std::string_view first);

// Runs Apply over the working record of ctx.doc with the items chosen in
// batchFun, then RefreshScanPriority. Shows no message (frequencies are held
// in the band silently). The windows are not refreshed here.
BatchChanges BatchApply(ChannelContext& ctx, const BatchFunRec& batchFun, BatchValues& values,
                        BatchRandom& random);

}  // namespace tmk
