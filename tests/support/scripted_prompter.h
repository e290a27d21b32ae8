#pragma once
// A Prompter for tests: answers from a queue (OK, or the first button of the
// kind, when the queue is empty) and keeps a log of every message shown.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/prompter.h"

namespace tmk::test {

class ScriptedPrompter : public Prompter {
public:
    struct Shown {
        std::string text;
        PromptButtons buttons;
        PromptIcon icon;
        std::string title;
    };

    std::deque<PromptAnswer> answers;
    std::vector<Shown> log;
    // Runs while a message is shown: where a test needs it, the stand-in for
    // the message's own window taking the focus.
    std::function<void()> whileShown;

    PromptAnswer ask(const std::string& text, PromptButtons buttons, PromptIcon icon = PromptIcon::None,
                     const std::string& title = {}) override {
        log.push_back({text, buttons, icon, title});
        if (whileShown) whileShown();
        if (!answers.empty()) {
            const PromptAnswer a = answers.front();
            answers.pop_front();
            return a;
        }
        switch (buttons) {
            case PromptButtons::YesNoCancel:
            case PromptButtons::YesNo: return PromptAnswer::Yes;
            case PromptButtons::RetryCancel: return PromptAnswer::Retry;
            default: return PromptAnswer::OK;
        }
    }

    // The texts shown, in order.
    std::vector<std::string> texts() const {
        std::vector<std::string> t;
        for (const auto& s : log) t.push_back(s.text);
        return t;
    }
};

}  // namespace tmk::test
