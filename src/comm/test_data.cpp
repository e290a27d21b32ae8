#include "comm/test_data.h"

#include <algorithm>

#include "data/fixed_text.h"
#include "platform/ascii_case.h"
#include "platform/file_io.h"
#include "platform/record_file.h"

namespace tmk {

void InitTestMode(Document& doc, const std::filesystem::path& markerFile, std::string_view marker) {
    doc.gTestData.fill(0);
    doc.gTestDataFile = doc.gTestData;
    doc.gTestMode = false;
    // Bytes missing at the end of a short file read as zeros.
    const auto record = ReadRecord(markerFile.string(), 128, Missing::Fail);
    if (!record) return;
    // The marker may be followed by blanks and by the zeros of a short file in
    // any order: cut at the first NUL and drop the blanks before it as well.
    std::string text = TrimNullStr(std::string_view(reinterpret_cast<const char*>(record->data()), record->size()));
    while (!text.empty() && text.back() == ' ') text.pop_back();
    doc.gTestMode = text == marker;
}

std::optional<std::string> CompanionTedPath(const std::string& dataPath) {
    // Only the file's own name counts: a dot in a folder's name is no suffix,
    // nor is the dot that starts a hidden file's name.
    const std::size_t slash = dataPath.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::string_view name = std::string_view(dataPath).substr(nameStart);
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    const std::size_t dot = name.rfind('.');
    const bool noSuffix = dot == std::string_view::npos || dot == 0;
    // A data file that itself ends in ".ted" (in any letter case, as a
    // folder on a case-blind disk would match it) keeps its name whole:
    // its companion is never the data file itself.
    const bool tedSuffix = !noSuffix && EqualNoCase(name.substr(dot), ".ted");
    const std::size_t keep = noSuffix || tedSuffix ? dataPath.size() : nameStart + dot;
    return dataPath.substr(0, keep) + ".ted";
}

bool LoadTedFile(const std::filesystem::path& path, TestDataBlock& buffer) {
    const auto bytes = ReadRecord(path.string(), buffer.size(), Missing::Fail, RecordOf::Document);
    if (!bytes) return false;
    std::copy(bytes->begin(), bytes->end(), buffer.begin());
    return true;
}

bool SaveTedFile(const std::filesystem::path& path, const TestDataBlock& buffer) {
    return WriteRecord(path.string(), Bytes(buffer.begin(), buffer.end()), RecordOf::Document);
}

void LoadTestDataFile(const std::string& dataPath, TestDataBlock& buffer) {
    if (const auto ted = CompanionTedPath(dataPath)) LoadTedFile(*ted, buffer);
}

bool MaySaveTestDataFile(const std::string& dataPath) {
    const auto ted = CompanionTedPath(dataPath);
    return !ted || MayWriteFile(*ted);
}

bool SaveTestDataFile(const std::string& dataPath, const TestDataBlock& buffer) {
    const auto ted = CompanionTedPath(dataPath);
    return !ted || SaveTedFile(*ted, buffer);
}

}  // namespace tmk
