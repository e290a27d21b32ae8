/*
 * Converts the DCS code table between 16-bit codes and a file form with one byte per code. The
 * ninth bit is not stored but follows from the position in the table, so the order of the codes
 * matters.
 */
#include "channels/dec_tbl.h"

#include <algorithm>

#include "platform/record_file.h"

namespace tmk {

DecTblBytes MakeDecTbl() {
    DecTblBytes bytes{};
    for (int i = 0; i < kDCSCodeCount; ++i) bytes[i] = static_cast<uint8_t>(kStandardDCSCodes[i] & 0xFF);
    return bytes;
}

DCSCodeTable DecodeDecTbl(const DecTblBytes& bytes) {
    DCSCodeTable table{};
    // A stored 18 becomes 274 from position kDecTblHighFirst on, and stays 18 before it.
    for (int i = 0; i < kDCSCodeCount; ++i)
        table[i] = static_cast<int16_t>(bytes[i] + (i >= kDecTblHighFirst ? 256 : 0));
    return table;
}

bool ReadDecTbl(const std::filesystem::path& file, Prompter& prompter, DCSCodeTable& gDCSCode) {
    const auto length = FileLength(file.string());
    const auto record = length && *length >= kDecTblSize ? ReadRecord(file.string(), kDecTblSize, Missing::Fail)
                                                          : std::nullopt;
    // A short or unreadable file leaves gDCSCode untouched.
    if (!record) {
        prompter.ask("Read dec.TBL File Error!", PromptButtons::OK, PromptIcon::None);
        return false;
    }
    DecTblBytes bytes{};
    std::copy(record->begin(), record->end(), bytes.begin());
    gDCSCode = DecodeDecTbl(bytes);
    return true;
}

}  // namespace tmk
