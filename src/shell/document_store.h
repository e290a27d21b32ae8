#pragma once
// The document's files as the main window uses them: a new document, the
// data file's open and save, the modified test, and Setting.ini at close.
#include <functional>
#include <string>

#include "data/data_file.h"
#include "platform/folders.h"
#include "platform/prompter.h"
#include "shell/app_state.h"
#include "shell/newdoc/ted_files.h"

namespace tmk {

class DocumentStore {
public:
    virtual ~DocumentStore() = default;
    // A new untitled document for the current model and band.
    virtual void NewData(AppState& state, Prompter& prompter) = 0;
    // Opens `path` as the document and refreshes the windows; on failure
    // reports it and changes nothing of the document.
    virtual bool OpenDataFile(AppState& state, Prompter& prompter, DocumentWindows& windows,
                              const std::string& path) = 0;
    // Saves the document to gFileName; on failure reports it.
    virtual bool SaveDataFile(AppState& state, Prompter& prompter, DocumentWindows& windows) = 0;
    virtual bool IsDataChanged(const AppState& state) = 0;
    // Writes Setting.ini (the main window's close); a failure is reported
    // only as settings that cannot be kept (once per run).
    virtual void SaveSetting(const AppState& state) = 0;
};

// The program's own files under its program and settings folders.
class ProgramDocumentStore : public DocumentStore {
public:
    explicit ProgramDocumentStore(const Folders& folders) : folders_(folders) {}

    // Ends a running radio session before a new or opened document replaces
    // the working data.
    std::function<void()> resetSession;
    // Clears the channel windows' shared state of a new document.
    std::function<void()> resetChannelViews;

    void NewData(AppState& state, Prompter& prompter) override;
    bool OpenDataFile(AppState& state, Prompter& prompter, DocumentWindows& windows,
                      const std::string& path) override;
    bool SaveDataFile(AppState& state, Prompter& prompter, DocumentWindows& windows) override;
    bool IsDataChanged(const AppState& state) override;
    void SaveSetting(const AppState& state) override;

private:
    const Folders& folders_;
    CompanionTedFiles ted_;
};

}  // namespace tmk
