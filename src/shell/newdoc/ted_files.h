#pragma once
// The test-data companion (*.ted) of data files, as the data-file operations
// use it in factory test mode.
#include "data/data_file.h"

namespace tmk {

class CompanionTedFiles : public TestDataFiles {
public:
    void LoadTestDataFile(const std::string& dataPath, TestDataBlock& buffer) override;
    bool MaySaveTestDataFile(const std::string& dataPath) override;
    bool SaveTestDataFile(const std::string& dataPath, const TestDataBlock& buffer) override;
};

}  // namespace tmk
