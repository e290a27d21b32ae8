#pragma once
// Message boxes as the logic sees them. Texts are UTF-8. The window layer
// shows them with QMessageBox; tests script the answers and keep a log.
#include <string>

namespace tmk {

enum class PromptButtons { OK, OKCancel, YesNoCancel, YesNo, RetryCancel };
enum class PromptIcon { None, Information, Question, Warning, Critical };
enum class PromptAnswer { OK, Cancel, Yes, No, Retry };

class Prompter {
public:
    virtual ~Prompter() = default;
    // Shows a modal message and returns the button the user chose. An empty
    // title means the program's own title.
    virtual PromptAnswer ask(const std::string& text, PromptButtons buttons,
                             PromptIcon icon = PromptIcon::None,
                             const std::string& title = {}) = 0;

    void tell(const std::string& text, PromptIcon icon = PromptIcon::None) {
        ask(text, PromptButtons::OK, icon);
    }
};

}  // namespace tmk
