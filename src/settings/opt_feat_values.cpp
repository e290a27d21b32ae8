/*
 * Translates between the function setup record and the controls that edit it, driven by one
 * constant table that ties each control id to a field, a store rule and a show condition. To show
 * a value, the items from OptFeatListItems go to OptFeatShowIndex, which turns the field into a
 * position. SaveOptFeat goes the other way, from the control's state to the field. For the storing
 * rules the two switches must stay inverse to each other, or showing a record and storing it again
 * would shift its values. No state is kept here; the record belongs to the caller.
 */
#include "settings/opt_feat_values.h"

#include <array>

#include "data/fixed_text.h"
#include "channels/autodial.h"
#include "settings/opt_feat_captions.h"

namespace tmk {
namespace {

using R = OptStoreRule;
using S = OptShown;
using F = OptFeatRec;

// Rows are found by id and not by position, since the VOX rows follow their own order. The array
// size has to match the rows: one too many does not compile, but one too few leaves a zeroed entry
// with id 0 and a null field.
constexpr std::array<OptFeatControl, 35> kControls{{
    {0, &F::SquelchLevel, R::Position, S::Always},
    {1, &F::RxStep, R::Position, S::Always},
    {2, &F::OffsetStep, R::None, S::Never},
    {3, &F::PriorityCH, R::NumberMinusOne, S::Always},
    {4, &F::CHShowType, R::Position, S::Always},
    {5, &F::BacklightColor, R::Position, S::Always},
    {6, &F::Backlight, R::Position, S::Always},
    {7, &F::VoicePrompt, R::Position, S::Never},
    {8, &F::CallResponse, R::Position, S::Never},  // the user picks in Combo2
    {9, &F::TOT, R::Position, S::Always},
    {10, &F::TOTWarning, R::Position, S::Always},
    {11, &F::TOTRepressKey, R::Position, S::Always},
    {12, &F::TOTReset, R::Position, S::Always},
    {13, &F::StartDisplay, R::Position, S::Never},
    {14, &F::WorkMode, R::Position, S::Band400},
    {15, &F::TailEliminator, R::Position, S::Never},
    {16, &F::ScanDwell, R::Position, S::Always},
    {17, &F::TBSTFre, R::Position, S::Band400},
    {18, &F::WorkCH, R::NumberMinusOne, S::Always},
    {19, &F::AutodialMem, R::Number, S::Band400},
    {kOptCheck2 + 0, &F::VOXOn, R::Tick, S::Never},
    {kOptCombo3 + 0, &F::VOXLevel, R::Position, S::Always},
    {kOptCombo3 + 1, &F::VOXDelay, R::PositionPlusOne, S::Always},
    {kOptCheck2 + 1, &F::CancelOperation, R::Tick, S::Always},
    {kOptCheck2 + 2, &F::VOXProceedTone, R::Tick, S::Always},
    {kOptCheck1 + 0, &F::BatterySave, R::Tick, S::Always},
    {kOptCheck1 + 1, &F::Beep, R::Tick, S::Always},
    {kOptCheck1 + 2, &F::InhibitInit, R::Tick, S::Never},
    {kOptCheck1 + 3, &F::AlertUnlocked, R::Tick, S::Always},
    {kOptCheck1 + 4, &F::KeyLocked, R::Tick, S::Always},
    {kOptCheck1 + 5, &F::BandExtension, R::Tick, S::Band400},
    {kOptCheck1 + 6, &F::CHLocked, R::Tick, S::Never},
    {kOptCheck1 + 7, &F::EliminateSqTail, R::Tick, S::Always},
    {kOptCheck1 + 8, &F::ResetAllowed, R::Tick, S::Always},
    {kOptText1, nullptr, R::None, S::Never},
}};

// N is deduced from the table, so the list always has as many items as the table has rows, and
// item n is row n.
template <std::size_t N>
ListItems Texts(const LangText (&table)[N], Language lang) {
    ListItems items;
    for (const LangText& t : table) items.push_back(t(lang));
    return items;
}

template <std::size_t N>
ListItems Texts(const char* const (&table)[N]) {
    return ListItems(std::begin(table), std::end(table));
}

// "Off", then the numbers first, first + step, ... for count items.
ListItems OffThenNumbers(Language lang, int count, int step) {
    // "Off" takes position 0, so position n stands for n * step. With count 12 and step 15 there
    // are 13 items, and position 4 reads "60", the last one "180".
    ListItems items{gCapOff(lang)};
    for (int n = 1; n <= count; ++n) items.push_back(std::to_string(n * step));
    return items;
}

// All six responses in stored order. A record holding 3 is thus shown as "Chord2" even though
// CallResponseOffered would not offer it.
ListItems CallResponseFull(Language lang) {
    ListItems items{gCapOff(lang)};
    for (const LangText& t : gCapCallResponse) items.push_back(t(lang));
    return items;
}

// 0.5, 1.0, ... 5.0: the VOX delay times.
ListItems VoxDelayTimes() {
    ListItems items;
    // j counts half seconds: j = 3 gives 1 and ".5", j = 10 gives 5 and ".0". Position p holds j =
    // p + 1, which is why this list needs the PositionPlusOne rule.
    for (int j = 1; j <= 10; ++j) items.push_back(std::to_string(j / 2) + (j % 2 ? ".5" : ".0"));
    return items;
}

}  // namespace

// The span points at the constant table, so it stays valid for the whole run of the program.
std::span<const OptFeatControl> OptFeatControls() { return kControls; }

// Returns null for an unknown id, so callers must test the result before using it.
const OptFeatControl* FindOptFeatControl(int id) {
    for (const OptFeatControl& c : kControls)
        if (c.id == id) return &c;
    return nullptr;
}

ListItems OptFeatListItems(int id, Language lang, const RadioDataRec& data) {
    switch (id) {
        case 0: {
            ListItems items;
            for (int n = 0; n <= 9; ++n) items.push_back(std::to_string(n));
            return items;
        }
        case 1:
        case 2: return Texts(gOptStepText);
        // These items depend on the record and a position may not match a channel number. Their
        // fields are therefore stored from the item's text, by the NumberMinusOne rule.
        case 3:
        case 18: return SetCHComboList(data);
        case 4: return Texts(gCapCHShowType, lang);
        case 5: return Texts(gCapBacklightColor, lang);
        case 6: return Texts(gCapBacklight, lang);
        case 7: return Texts(gCapVoicePrompt, lang);
        case 8: return CallResponseFull(lang);
        case 9: return OffThenNumbers(lang, 12, 15);
        case 10: return OffThenNumbers(lang, 15, 1);
        case 11: return OffThenNumbers(lang, 60, 1);
        case 12: return OffThenNumbers(lang, 30, 1);
        case 13: return Texts(gCapStartDisplay, lang);
        case 14: return Texts(gCapWorkMode, lang);
        case 15: return Texts(gCapTailEliminator, lang);
        case 16: return Texts(gOptScanDwellText);
        case 17: return Texts(gOptTBSTText);
        case 19: return FillAutodialCombo(data);
        case kOptCombo3 + 0: return OffThenNumbers(lang, 9, 1);
        case kOptCombo3 + 1: return VoxDelayTimes();
        // Boxes and Text1 have no list; the empty result makes OptFeatShowIndex answer -1 for
        // them.
        default: return {};
    }
}

// The offered items are the start of the full list in the same order, so positions 0 and 1 mean
// the same stored value in both.
ListItems CallResponseOffered(Language lang, int16_t radioFlag3) {
    const ListItems full = CallResponseFull(lang);
    ListItems items{full[0]};
    if (radioFlag3 > 0) items.push_back(full[1]);
    return items;
}

// Reads only. A value outside a position list is shown as the first item but stays in the record
// until something is stored: TOT 20 in a list of 13 items shows "Off", and storing that selection
// would write 0.
int OptFeatShowIndex(int id, const OptFeatRec& rec, const ListItems& items) {
    const OptFeatControl* c = FindOptFeatControl(id);
    if (!c || !c->field || items.empty()) return -1;
    const int value = rec.*(c->field);
    switch (c->rule) {
        case R::Position:
        case R::None: return value >= 0 && value < static_cast<int>(items.size()) ? value : 0;
        // A stored 4 selects position 3, "2.0" in the VOX delay list. A stored 0 would give -1 and
        // takes position 0 instead.
        case R::PositionPlusOne: return value - 1 >= 0 && value - 1 < static_cast<int>(items.size()) ? value - 1 : 0;
        // The field is one less than the number shown: a stored 4 looks for the text "5".
        case R::NumberMinusOne: return SetComboTextIndex(items, std::to_string(value + 1));
        case R::Number: return SetComboTextIndex(items, std::to_string(value));
        case R::Tick: return -1;
    }
    return -1;
}

void SaveOptFeat(OptFeatRec& rec, int id, const OptControlState& state) {
    const OptFeatControl* c = FindOptFeatControl(id);
    if (!c || !c->field) return;
    int16_t& field = rec.*(c->field);
    // Boxes come before the selection test because their selectedIndex stays at -1, which would
    // otherwise drop the store.
    if (c->rule == R::Tick) {
        field = state.ticked ? 1 : 0;
        return;
    }
    // Without a selection the field keeps its value; a -1 must not be written as a position.
    if (c->rule == R::None || state.selectedIndex < 0) return;
    switch (c->rule) {
        case R::Position: field = static_cast<int16_t>(state.selectedIndex); break;
        case R::PositionPlusOne: field = static_cast<int16_t>(state.selectedIndex + 1); break;
        case R::NumberMinusOne:
        case R::Number: {
            // The numbers in these lists always read as numbers; a text that
            // did not would keep the field.
            const int16_t kNoNumber = INT16_MIN;
            // INT16_MIN is passed as the value for unreadable text, so it can be told apart from
            // the numbers these lists hold, 0 included.
            const int16_t n = GetComboValue(state.selectedText, state.selectedIndex, kNoNumber);
            if (n == kNoNumber) return;
            // For NumberMinusOne the text "5" is stored as 4, the reverse of the lookup in
            // OptFeatShowIndex.
            field = static_cast<int16_t>(c->rule == R::Number ? n : n - 1);
            break;
        }
        default: break;
    }
}

void SaveStartDisplayChar(OptFeatRec& rec, const std::string& bytes) {
    rec.StartDisplayChar.assign(TrimNullStr(bytes));
}

}  // namespace tmk
