#pragma once
// A prompter for window tests: answers from a script and keeps a log of every
// message shown.
#include <deque>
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
    };
    std::vector<Shown> log;
    std::deque<PromptAnswer> answers;  // used in order; OK (or Yes) when empty

    PromptAnswer ask(const std::string& text, PromptButtons buttons, PromptIcon icon,
                     const std::string&) override {
        log.push_back({text, buttons, icon});
        if (!answers.empty()) {
            PromptAnswer a = answers.front();
            answers.pop_front();
            return a;
        }
        return buttons == PromptButtons::YesNo || buttons == PromptButtons::YesNoCancel ? PromptAnswer::Yes
                                                                                           : PromptAnswer::OK;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> t;
        for (const Shown& s : log) t.push_back(s.text);
        return t;
    }
};

}  // namespace tmk::test
