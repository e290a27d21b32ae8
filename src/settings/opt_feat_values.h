#pragma once
// The function setup record as its window edits it: one entry per control
// (the id its change passes to SaveOptFeat, the field, the store rule and
// when it is shown), the items of every list, the item that shows a stored
// value, and the store rules themselves.
#include <cstdint>
#include <span>
#include <string>

#include "data/list_helpers.h"
#include "data/radio_data.h"
#include "lang/lang_text.h"

namespace tmk {

enum class OptStoreRule {
    Position,        // 0-based position of the selected item
    PositionPlusOne,
    NumberMinusOne,  // the selected text as a number, minus 1
    Number,          // the selected text as a number
    Tick,            // 1 ticked, 0 clear
    None,            // filled and shown, never stored
};

enum class OptShown { Always, Band400, Never };

// Control ids: Combo1(i) is i (0..19), Check1(i) 100 + i, Check2(i) 200 + i,
// Combo3(i) 300 + i; Text1 is 400.
inline constexpr int kOptCheck1 = 100;
inline constexpr int kOptCheck2 = 200;
inline constexpr int kOptCombo3 = 300;
inline constexpr int kOptText1 = 400;

struct OptFeatControl {
    int id;
    int16_t OptFeatRec::*field;  // null for Text1 (StartDisplayChar)
    OptStoreRule rule;
    OptShown shown;
};

// Every control of the window, in the order the record is shown.
std::span<const OptFeatControl> OptFeatControls();
const OptFeatControl* FindOptFeatControl(int id);

// The items of a list control (Combo1(0..19), Combo3(0..1)) as the window
// fills them; the channel and autodial lists come from the record.
ListItems OptFeatListItems(int id, Language lang, const RadioDataRec& data);
// The call responses offered to the user: "Off", and "Vibration" only while
// the radio feature flag 3 is set.
ListItems CallResponseOffered(Language lang, int16_t radioFlag3);

// The item a list selects to show the record: the position rules take the
// first item for a value outside the list; the number rules the item with
// the value's text, else the first; -1 (nothing) for an empty list.
int OptFeatShowIndex(int id, const OptFeatRec& rec, const ListItems& items);

// What a control holds when its value is stored.
struct OptControlState {
    int selectedIndex = -1;    // lists: -1 when nothing is selected
    std::string selectedText;  // lists: the selected item's text
    bool ticked = false;       // boxes
};

// Writes the one field of the control with that id by its rule; every other
// field stays. Ids without a rule, and lists with nothing selected, write
// nothing.
void SaveOptFeat(OptFeatRec& rec, int id, const OptControlState& state);
// Text1's rule: the text cut at its first NUL, spaces padded or cut to 6.
void SaveStartDisplayChar(OptFeatRec& rec, const std::string& bytes);

// A flag box shows ticked for any value but 0. Only 0 and 1 are stored back
// when the window shows the record: another value (a radio byte) stays as it
// is until the user clicks the box.
inline bool OptFlagTicked(int16_t value) { return value != 0; }
inline bool OptFlagStoredOnShow(int16_t value) { return value == 0 || value == 1; }

}  // namespace tmk
