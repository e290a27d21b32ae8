/*
 * Translates between the small integers of the DTMF record and the lists and code boxes that show
 * them. For a list id, DTMFListItems builds the texts, DTMFShowIndex finds the item for the stored
 * value, and SaveDTMFSetting turns the selection back into a value. These share their ids and
 * units, so a change of item order or step in one has to be matched in the others. Codes take a
 * separate path: SaveDTMFCode converts and stores, and DTMFCodeShown converts back.
 */
#include "settings/dtmf_values.h"

#include "data/fixed_text.h"
#include "data/text_helpers.h"
#include "platform/number_text.h"
#include "settings/opt_feat_captions.h"

namespace tmk {
namespace {

constexpr const char* kIntervalChars[16] = {"0", "1", "2", "3", "4", "5", "6", "7",
                                            "8", "9", "A", "B", "C", "D", "*", "#"};
constexpr const char* kGroupLetters[6] = {"A", "B", "C", "D", "*", "#"};

template <std::size_t N>
ListItems Texts(const LangText (&table)[N], Language lang) {
    ListItems items;
    for (const LangText& t : table) items.push_back(t(lang));
    return items;
}

// "Off", then 100, 150 ... 1000.
ListItems OffThenTimes(Language lang) {
    ListItems items{gCapOff(lang)};
    for (int k = 1; k <= 19; ++k) items.push_back(std::to_string(50 * (k + 1)));
    return items;
}

// The list's text as a whole number; 0 when it is no number ("Off").
int NumberOf(const std::string& text) {
    const auto value = ParseNumber(text);
    return value ? static_cast<int>(RoundHalfEven(*value)) : 0;
}

// One mapping serves both showing and saving, so the two cannot pick different fields for an id.
// An id outside both groups, such as 5, gives nullptr, which callers test before use.
int16_t DTMFRec::*FieldOf(int id) {
    switch (id) {
        case 0: return &DTMFRec::Speed;
        case 1: return &DTMFRec::FirstDigitTime;
        case 2: return &DTMFRec::FirstDigitDelay;
        case 3: return &DTMFRec::StarHashTone;
        case 4: return &DTMFRec::DCodeAssign;
        case kDTMFCombo2 + 0: return &DTMFRec::DecodeType;
        case kDTMFCombo2 + 1: return &DTMFRec::DecodeResponse;
        case kDTMFCombo2 + 2: return &DTMFRec::AutoAnswer;
        case kDTMFCombo2 + 3: return &DTMFRec::IntervalChar;
        case kDTMFCombo2 + 4: return &DTMFRec::GroupCode;
        case kDTMFCombo2 + 5: return &DTMFRec::AutoResetTimer;
        default: return nullptr;
    }
}

// Index of the item with this text; the first item when there is none.
int ItemOrFirst(const ListItems& items, const std::string& text) {
    // An empty list has no first item to fall back on, so the result is -1, no selection.
    if (items.empty()) return -1;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == text) return static_cast<int>(i);
    return 0;
}

}  // namespace

ListItems DTMFListItems(int id, Language lang) {
    switch (id) {
        case 0: {
            ListItems items;
            for (int k = 1; k <= 10; ++k) items.push_back(std::to_string(50 * k));
            return items;
        }
        case 1:
        case 2:
        case 3: return OffThenTimes(lang);
        case 4: {
            ListItems items{gCapDCode(lang)};
            for (int n = 1; n <= 16; ++n) items.push_back(std::to_string(n) + gCapDCodeSeconds(lang));
            return items;
        }
        case kDTMFCombo2 + 0: return Texts(gCapDecodeType, lang);
        case kDTMFCombo2 + 1: return Texts(gCapDecodeResponse, lang);
        case kDTMFCombo2 + 2: return Texts(gCapAutoAnswer, lang);
        case kDTMFCombo2 + 3: return ListItems(std::begin(kIntervalChars), std::end(kIntervalChars));
        case kDTMFCombo2 + 4: {
            ListItems items{gCapOff(lang)};
            items.insert(items.end(), std::begin(kGroupLetters), std::end(kGroupLetters));
            return items;
        }
        case kDTMFCombo2 + 5: {
            ListItems items{gCapOff(lang)};
            for (int n = 1; n <= 15; ++n) items.push_back(std::to_string(n));
            return items;
        }
        default: return {};
    }
}

int DTMFShowIndex(int id, const DTMFRec& rec, const ListItems& items) {
    const auto field = FieldOf(id);
    if (!field || items.empty()) return -1;
    const int value = rec.*field;
    switch (id) {
        // Speed is stored in steps of 50 ms: a stored 3 looks for "150".
        case 0: return ItemOrFirst(items, std::to_string(value * 50));
        case 1:
        case 2:
        // These times are stored in steps of 5 ms: a stored 20 looks for "100". A stored 0 looks
        // for "0", which no item has, so the fallback lands on "Off".
        case 3: return ItemOrFirst(items, std::to_string(value * 5));
        case kDTMFCombo2 + 4: {
            // Letters are stored as 10 to 15. A stored 14 becomes 'E', which DTMFCodeToStr turns
            // into "*", the text of item 5. Other values show "Off".
            if (value < 10 || value > 15) return 0;
            return ItemOrFirst(items, DTMFCodeToStr(std::string(1, static_cast<char>('A' + value - 10))));
        }
        // The stored value is itself the index here; one beyond the list shows the first item and
        // leaves the record unchanged.
        default: return value >= 0 && value < static_cast<int>(items.size()) ? value : 0;
    }
}

void SaveDTMFSetting(DTMFRec& rec, int id, int selectedIndex, const std::string& selectedText) {
    const auto field = FieldOf(id);
    // A negative index means nothing is selected, and the stored value is kept.
    if (!field || selectedIndex < 0) return;
    switch (id) {
        case 0: rec.*field = static_cast<int16_t>(NumberOf(selectedText) / 50); break;
        case 1:
        case 2:
        // "Off" is no number, so NumberOf gives 0 and 0 is stored; "100" is stored as 20.
        case 3: rec.*field = static_cast<int16_t>(NumberOf(selectedText) / 5); break;
        // Items 1 to 6 are stored as 10 to 15, the inverse of the conversion in DTMFShowIndex.
        case kDTMFCombo2 + 4: rec.*field = static_cast<int16_t>(selectedIndex == 0 ? 0 : selectedIndex + 9); break;
        default: rec.*field = static_cast<int16_t>(selectedIndex); break;
    }
}

std::string SaveDTMFCode(DTMFCodeRec& code, const std::string& text) {
    code.Code.assign(DTMFStrToCode(text));
    // The length is taken from the field after the store, not from the typed text, so dropped
    // characters are not counted.
    code.Len = static_cast<int16_t>(TrimNullStr(code.Code).size());
    return DTMFCodeShown(code);
}

std::string DTMFCodeShown(const DTMFCodeRec& code) { return DTMFCodeToStr(TrimNullStr(code.Code)); }

std::optional<char> DTMFKeyChar(char32_t c) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'D') || c == '*' || c == '#') return static_cast<char>(c);
    if (c >= 'a' && c <= 'd') return static_cast<char>(c - 'a' + 'A');
    return std::nullopt;
}

std::optional<char> DTMFPastedChar(char32_t c) {
    // E and F are translated first because DTMFKeyChar would drop them.
    if (c == 'E' || c == 'e') return '*';
    if (c == 'F' || c == 'f') return '#';
    return DTMFKeyChar(c);
}

}  // namespace tmk
