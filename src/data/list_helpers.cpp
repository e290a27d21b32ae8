/*
 * Looks up texts, positions and numbers for drop-down lists, falling back to the first item or the
 * caller's default when nothing fits. SetComboTextIndex builds on FindComboItem, so both settle on
 * the same item, while SetCHComboList makes its items from the channel table.
 */
#include "data/list_helpers.h"

#include <utility>

#include "data/channel_lookup.h"
#include "platform/number_text.h"

namespace tmk {

std::string FindComboItem(const ListItems& items, std::string_view text) {
    if (items.empty()) return {};
    for (const auto& item : items)
        if (item == text) return item;
    return items.front();
}

int SetComboTextIndex(const ListItems& items, std::string_view text) {
    const std::string found = FindComboItem(items, text);
    if (found.empty()) return -1;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == found) return static_cast<int>(i);
    return 0;
}

std::string GetComboItem(const ListItems& items, int index) {
    if (items.empty()) return {};
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return items.front();
    return items[static_cast<std::size_t>(index)];
}

int16_t GetComboValue(std::string_view text, int selectedIndex, int16_t defaultValue) {
    if (selectedIndex < 0) return defaultValue;
    const auto value = ParseNumber(text);
    if (!value) return defaultValue;
    // Rounding comes before the range check: 32767.4 becomes 32767 and is accepted, 32767.5
    // becomes 32768 and yields the default.
    const double rounded = RoundHalfEven(*value);
    if (rounded < -32768 || rounded > 32767) return defaultValue;
    return static_cast<int16_t>(rounded);
}

ListItems SetCHComboList(const RadioDataRec& data) {
    std::vector<int> numbers;
    const int count = ValidCHCount(data);
    for (int i = 0; i < count; ++i) numbers.push_back(data.CH[static_cast<std::size_t>(i)].No);
    // Sorts while the entries are still integers, since as texts "10" would come before "9".
    // Duplicate numbers are kept.
    for (std::size_t j = 0; j + 1 < numbers.size(); ++j)
        for (std::size_t k = j + 1; k < numbers.size(); ++k)
            if (numbers[k] < numbers[j]) std::swap(numbers[j], numbers[k]);
    ListItems items;
    for (int n : numbers) items.push_back(std::to_string(n));
    return items;
}

}  // namespace tmk
