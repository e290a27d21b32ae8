#pragma once
// The Open and Save As dialogs on QFileDialog. The name in the dialog
// persists from one use to the next, as the program's one file dialog does.
#include <string>

#include "platform/file_dialogs.h"

class QWidget;

namespace tmk {

class QtFileDialogs : public FileDialogs {
public:
    void setParent(QWidget* parent) { parent_ = parent; }
    std::optional<std::string> openFile(const FileFilter& filter) override;
    std::optional<std::string> saveFile(const std::string& fileName,
                                        const FileFilter& filter) override;

private:
    QWidget* parent_ = nullptr;
    std::string lastPath_;
};

}  // namespace tmk
