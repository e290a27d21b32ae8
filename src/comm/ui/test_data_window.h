#pragma once
// FrmTestData: the factory test data (16 bytes), of which bytes 0 to 10 are
// edited in boxes; loaded from and saved to *.ted files. OK takes the values
// into gTestData, Cancel leaves it as it was.
#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "data/document.h"
#include "platform/prompter.h"
#include "lang/lang_text.h"

class QLineEdit;
class QLabel;
class QPushButton;

namespace tmk {


struct TestDataServices {
    // The open and save dialogs; `filter` is "<file type> (*.ted)", `preset`
    // the file name the save dialog proposes. Empty when cancelled.
    std::function<std::optional<std::string>(const std::string& filter)> openFile;
    std::function<std::optional<std::string>(const std::string& filter, const std::string& preset)> saveFile;
    // The *.ted file operations: a missing file leaves the buffer unchanged.
    std::function<bool(const std::string& path, TestDataBlock& buffer)> loadTed;
    std::function<bool(const std::string& path, const TestDataBlock& buffer)> saveTed;
    // The companion *.ted path of a data file ("" when it has none).
    std::function<std::string(const std::string& dataPath)> companionPath;
};

class TestDataWindow : public QDialog {
public:
    TestDataWindow(Language language, TestDataBlock& testData, const std::string& fileName,
                   Prompter& prompter, TestDataServices services, QWidget* parent = nullptr);

    void Command1_Click(int index);  // 0 load, 1 save
    const TestDataBlock& workingCopy() const { return work_; }

    std::array<QLineEdit*, 11> Text1{};
    std::array<QLabel*, 11> Label1{};
    std::array<QPushButton*, 2> Command1{};
    QPushButton* CommandOK;
    QPushButton* CommandCANCEL;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowTestData();
    void ReadTestDataBoxes();
    void Text1_Change(int index);
    std::string filter() const;

    Language language_;
    TestDataBlock& testData_;
    std::string fileName_;
    Prompter& prompter_;
    TestDataServices services_;
    TestDataBlock work_{};
};

}  // namespace tmk
