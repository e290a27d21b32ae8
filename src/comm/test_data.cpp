#include "comm/test_data.h"

#include <fstream>

#include "data/fixed_text.h"

namespace tmk {

void InitTestMode(Document& doc, const std::filesystem::path& markerFile, std::string_view marker) {
    doc.gTestData.fill(0);
    doc.gTestDataFile = doc.gTestData;
    doc.gTestMode = false;
    std::ifstream in(markerFile, std::ios::binary);
    if (!in) return;
    char record[128] = {};  // bytes missing at the end of a short file read as zeros
    in.read(record, sizeof record);
    if (in.bad()) return;
    // The marker may be followed by blanks and by the zeros of a short file in
    // any order: cut at the first NUL and drop the blanks before it as well.
    std::string text = TrimNullStr(std::string_view(record, sizeof record));
    while (!text.empty() && text.back() == ' ') text.pop_back();
    doc.gTestMode = text == marker;
}

std::optional<std::string> CompanionTedPath(const std::string& dataPath) {
    if (dataPath.size() <= 3) return std::nullopt;
    return dataPath.substr(0, dataPath.size() - 4) + ".ted";
}

bool LoadTedFile(const std::filesystem::path& path, TestDataBlock& buffer) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    char bytes[16] = {};
    in.read(bytes, sizeof bytes);
    if (in.bad()) return false;
    for (std::size_t i = 0; i < buffer.size(); ++i) buffer[i] = static_cast<uint8_t>(bytes[i]);
    return true;
}

bool SaveTedFile(const std::filesystem::path& path, const TestDataBlock& buffer) {
    std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!f) f.open(path, std::ios::binary | std::ios::out);  // created when missing
    if (!f) return false;
    f.seekp(0);
    f.write(reinterpret_cast<const char*>(buffer.data()), static_cast<std::streamsize>(buffer.size()));
    f.flush();
    return static_cast<bool>(f);
}

void LoadTestDataFile(const std::string& dataPath, TestDataBlock& buffer) {
    if (const auto ted = CompanionTedPath(dataPath)) LoadTedFile(*ted, buffer);
}

bool SaveTestDataFile(const std::string& dataPath, const TestDataBlock& buffer) {
    const auto ted = CompanionTedPath(dataPath);
    return !ted || SaveTedFile(*ted, buffer);
}

}  // namespace tmk
