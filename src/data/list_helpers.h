#pragma once
// The rules of the drop-down list helpers, over a list's item texts; the
// window helpers apply them to real lists. Items count from 0; -1 selects
// nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/radio_data.h"

namespace tmk {

using ListItems = std::vector<std::string>;

// The first item equal to the text (case-sensitive); else the first item;
// "" for an empty list.
std::string FindComboItem(const ListItems& items, std::string_view text);
// The index SetComboText selects: that of FindComboItem's result; -1 when
// that result is "" (an empty list, or an empty item found).
int SetComboTextIndex(const ListItems& items, std::string_view text);
// The item at the index; the first item for an index outside the list; ""
// for an empty list.
std::string GetComboItem(const ListItems& items, int index);
// The list's text as a whole number (rounded, a half to even) when an item is
// selected and the text is a number that fits; otherwise the default.
int16_t GetComboValue(std::string_view text, int selectedIndex, int16_t defaultValue);
// The channel list: the numbers of CH(1)..CH(CHCount) in table order, then
// sorted ascending by value.
ListItems SetCHComboList(const RadioDataRec& data);

}  // namespace tmk
