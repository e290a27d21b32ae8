#pragma once
// The key assignment record as its window edits it: the function lists of
// the PF keys and the value each list shows and stores.
#include <cstdint>

#include "data/list_helpers.h"
#include "data/radio_data.h"
#include "lang/lang_text.h"

namespace tmk {

// Combo1(0) PF1Long, Combo1(1) PF2, Combo1(2) PF1Short.
inline constexpr int kKeyLists = 3;

int16_t KeyAssignRec::*KeyField(int index);
ListItems KeyFunctionItems(int index, Language lang);
// The item that shows the field: its value, or the first item when the
// value is outside the list.
int KeyShowIndex(const KeyAssignRec& rec, int index);
// Stores the picked position into the list's field; other indexes nothing.
void SaveKeyAssign(KeyAssignRec& rec, int index, int position);

}  // namespace tmk
