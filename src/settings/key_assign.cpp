/*
 * Connects three key lists to their record fields. The stored value is the item's position, so
 * reordering a caption table changes what existing records mean.
 */
#include "settings/key_assign.h"

#include "settings/opt_feat_captions.h"

namespace tmk {

int16_t KeyAssignRec::*KeyField(int index) {
    switch (index) {
        case 0: return &KeyAssignRec::PF1Long;
        case 1: return &KeyAssignRec::PF2;
        case 2: return &KeyAssignRec::PF1Short;
        default: return nullptr;
    }
}

ListItems KeyFunctionItems(int index, Language lang) {
    ListItems items;
    if (index == 1)
        for (const LangText& t : gCapPF2Function) items.push_back(t(lang));
    else if (index == 0 || index == 2)
        for (const LangText& t : gCapPF1Function) items.push_back(t(lang));
    return items;
}

int KeyShowIndex(const KeyAssignRec& rec, int index) {
    const auto field = KeyField(index);
    if (!field) return -1;
    const int value = rec.*field;
    // Any language would do for the count, because the items come from the same table.
    const int count = static_cast<int>(KeyFunctionItems(index, Language::English).size());
    // A value beyond the list shows the first item; the record keeps it until a selection is
    // saved.
    return value >= 0 && value < count ? value : 0;
}

void SaveKeyAssign(KeyAssignRec& rec, int index, int position) {
    const auto field = KeyField(index);
    // An unknown key or a negative position leaves the record unchanged.
    if (!field || position < 0) return;
    rec.*field = static_cast<int16_t>(position);
}

}  // namespace tmk
