#pragma once
// Message boxes on the screen: the Prompter as a QMessageBox.
#include <string>

#include "platform/prompter.h"

class QWidget;

namespace tmk {

class QtPrompter : public Prompter {
public:
    // `programTitle` is the title of a message that names none of its own.
    explicit QtPrompter(std::string programTitle = "TMK27P") : title_(std::move(programTitle)) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    PromptAnswer ask(const std::string& text, PromptButtons buttons, PromptIcon icon,
                     const std::string& title) override;

private:
    std::string title_;
    QWidget* parent_ = nullptr;
};

}  // namespace tmk
