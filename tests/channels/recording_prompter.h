#pragma once
// A prompter for tests: answers OK and keeps every message shown.
#include <string>
#include <vector>

#include "platform/prompter.h"

namespace tmk::test {

struct ShownMessage {
    std::string text;
    PromptButtons buttons;
    PromptIcon icon;
};

class RecordingPrompter : public Prompter {
public:
    std::vector<ShownMessage> shown;
    PromptAnswer ask(const std::string& text, PromptButtons buttons, PromptIcon icon,
                     const std::string& title) override {
        shown.push_back({text, buttons, icon});
        return PromptAnswer::OK;
    }
};

}  // namespace tmk::test
