#pragma once
// Fakes for the shell's window tests: file dialogs answered from a script
// and a settings store in memory.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_dialogs.h"
#include "platform/settings_store.h"
#include "support/scripted_prompter.h"

namespace tmk::test {

class FakeFileDialogs : public FileDialogs {
public:
    std::deque<std::optional<std::string>> openAnswers, saveAnswers;
    // The answers to the dialog's question before it replaces a file (none
    // left: Yes). After No the user leaves the dialog.
    std::deque<bool> replaceAnswers;
    std::vector<std::string> proposedNames;
    std::vector<std::string> replaceAsked;  // files the dialog asked about
    std::vector<FileFilter> filters;
    std::vector<std::string> remembered;  // files whose folder the next dialog starts in
    int opens = 0;
    // Runs while a dialog is shown (as a real one is, before its answer).
    std::function<void()> whileShown;

    std::optional<std::string> openFile(const FileFilter& filter) override {
        ++opens;
        if (whileShown) whileShown();
        filters.push_back(filter);
        if (openAnswers.empty()) return std::nullopt;
        auto a = openAnswers.front();
        openAnswers.pop_front();
        return a;
    }
    std::optional<std::string> saveFile(const std::string& fileName, const FileFilter& filter,
                                        const ReplaceQuestion& question) override {
        proposedNames.push_back(fileName);
        filters.push_back(filter);
        if (whileShown) whileShown();
        if (saveAnswers.empty()) return std::nullopt;
        auto a = saveAnswers.front();
        saveAnswers.pop_front();
        if (a && AsksBeforeReplacing(question, *a)) {
            replaceAsked.push_back(*a);
            const bool yes = replaceAnswers.empty() || replaceAnswers.front();
            if (!replaceAnswers.empty()) replaceAnswers.pop_front();
            if (!yes) return std::nullopt;
        }
        return a;
    }
    void remember(const std::string& path) override { remembered.push_back(path); }
};

class MemorySettingsStore : public SettingsStore {
public:
    std::map<std::string, std::string> values;
    std::optional<std::string> value(const std::string& key) const override {
        auto it = values.find(key);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    void setValue(const std::string& key, const std::string& text) override { values[key] = text; }
};

}  // namespace tmk::test
