#pragma once
// Setting.ini and Habit.ini: despite their names, one binary record each of
// little-endian int16 values, no header.
#include <array>
#include <cstdint>
#include <string>

#include "data/byte_layout.h"

namespace tmk {

// Radio feature flags learnt from radios that were read (0 or 1 each).
struct SettingRec {
    std::array<int16_t, 6> RadioFlag{};
    bool operator==(const SettingRec&) const = default;
};

// User habits: 0 off, any other value on (-1 is the usual on).
struct HabitRec {
    int16_t PasteNoPrompt = 0;
    int16_t PasteInsert = 0;
    int16_t DeleteNoPrompt = 0;
    int16_t DeleteChannel = 0;
    int16_t UseOffsetTx = 0;
    bool operator==(const HabitRec&) const = default;
};

namespace records {
using namespace layout;
inline constexpr Field kSettingFields[] = {
    I16<&SettingRec::RadioFlag>("RadioFlag", 0),  // flags 0 to 5
};
inline constexpr Layout kSetting{"SettingRec", 12, kSettingFields};

inline constexpr Field kHabitFields[] = {
    I16<&HabitRec::PasteNoPrompt>("PasteNoPrompt", 0),
    I16<&HabitRec::PasteInsert>("PasteInsert", 2),
    I16<&HabitRec::DeleteNoPrompt>("DeleteNoPrompt", 4),
    I16<&HabitRec::DeleteChannel>("DeleteChannel", 6),
    I16<&HabitRec::UseOffsetTx>("UseOffsetTx", 8),
};
inline constexpr Layout kHabit{"HabitRec", 10, kHabitFields};
}  // namespace records

// Reads Setting.ini. A missing file is created empty and gives zeros, as do
// bytes missing at the end; on any failure all six flags are 0.
SettingRec ReadSettingFile(const std::string& path);
// Writes the record at the start of Setting.ini (created when missing, a
// longer file keeps its tail). False on failure; callers report nothing.
bool WriteSettingFile(const std::string& path, const SettingRec& setting);

// Reads Habit.ini. A missing file is created empty and gives five zero flags;
// a file that cannot be opened or read gives 0, 0, 0, 0 and UseOffsetTx on (-1).
HabitRec LoadHabit(const std::string& path);

}  // namespace tmk
