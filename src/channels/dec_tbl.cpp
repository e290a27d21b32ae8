#include "channels/dec_tbl.h"

#include <fstream>

namespace tmk {

DecTblBytes MakeDecTbl() {
    DecTblBytes bytes{};
    for (int i = 0; i < kDCSCodeCount; ++i) bytes[i] = static_cast<uint8_t>(kStandardDCSCodes[i] & 0xFF);
    return bytes;
}

DCSCodeTable DecodeDecTbl(const DecTblBytes& bytes) {
    DCSCodeTable table{};
    for (int i = 0; i < kDCSCodeCount; ++i)
        table[i] = static_cast<int16_t>(bytes[i] + (i >= kDecTblHighFirst ? 256 : 0));
    return table;
}

bool ReadDecTbl(const std::filesystem::path& file, Prompter& prompter, DCSCodeTable& gDCSCode) {
    DecTblBytes bytes{};
    std::ifstream in(file, std::ios::binary);
    if (in) in.read(reinterpret_cast<char*>(bytes.data()), kDecTblSize);
    if (!in || in.gcount() != kDecTblSize) {
        prompter.ask("Read dec.TBL File Error!", PromptButtons::OK, PromptIcon::None);
        return false;
    }
    gDCSCode = DecodeDecTbl(bytes);
    return true;
}

}  // namespace tmk
