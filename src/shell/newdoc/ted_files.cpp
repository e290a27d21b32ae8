#include "shell/newdoc/ted_files.h"

#include "comm/test_data.h"

namespace tmk {

// The data file's companion .ted file, through the test-data file rules.
void CompanionTedFiles::LoadTestDataFile(const std::string& dataPath, TestDataBlock& buffer) {
    tmk::LoadTestDataFile(dataPath, buffer);
}

bool CompanionTedFiles::MaySaveTestDataFile(const std::string& dataPath) {
    return tmk::MaySaveTestDataFile(dataPath);
}

bool CompanionTedFiles::SaveTestDataFile(const std::string& dataPath, const TestDataBlock& buffer) {
    return tmk::SaveTestDataFile(dataPath, buffer);
}

}  // namespace tmk
