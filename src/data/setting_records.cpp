/*
 * Moves the two settings records between their files and structs through byte buffers of the size
 * and field offsets given by the tables in records.
 */
#include "data/setting_records.h"

#include "platform/record_file.h"

namespace tmk {

SettingRec ReadSettingFile(const std::string& path) {
    SettingRec setting;
    const auto bytes = ReadRecord(path, records::kSetting.size, Missing::Create);
    if (bytes) layout::Decode(records::kSetting, &setting, bytes->data());
    return setting;
}

bool WriteSettingFile(const std::string& path, const SettingRec& setting) {
    Bytes bytes(records::kSetting.size, 0);
    layout::Encode(records::kSetting, &setting, bytes.data());
    return WriteRecord(path, bytes);
}

HabitRec LoadHabit(const std::string& path) {
    HabitRec habit;
    const auto bytes = ReadRecord(path, records::kHabit.size, Missing::Create);
    if (!bytes) {
        // No bytes means the read failed, since a missing file yields zeros instead; only this
        // flag then departs from the struct's defaults.
        habit.UseOffsetTx = -1;
        return habit;
    }
    layout::Decode(records::kHabit, &habit, bytes->data());
    return habit;
}

}  // namespace tmk
