#include "shell/newdoc/ted_files.h"

#include "comm/test_data.h"

namespace tmk {

void CompanionTedFiles::LoadTestDataFile(const std::string& dataPath, TestDataBlock& buffer) {
    if (const auto ted = CompanionTedPath(dataPath)) LoadTedFile(*ted, buffer);
}

bool CompanionTedFiles::SaveTestDataFile(const std::string& dataPath, const TestDataBlock& buffer) {
    const auto ted = CompanionTedPath(dataPath);
    return !ted || SaveTedFile(*ted, buffer);
}

}  // namespace tmk
