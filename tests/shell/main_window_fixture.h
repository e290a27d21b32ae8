#pragma once
// A real main window, offscreen, with scripted prompts, fake file dialogs,
// a settings store in memory and a document store that records its calls.
#include <QApplication>
#include <QCloseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

#include "shell/app_state.h"
#include "widgets/editor_window.h"
#include "shell/ui/main_window.h"
#include "shell_fakes.h"

namespace tmk::test {

// QApplication keeps references to argc and argv, so they are static too; the one instance is
// shared by all tests of the process and never deleted.
inline QApplication& App() {
    static int argc = 1;
    static char arg0[] = "tmk27p-test";
    static char* argv[] = {arg0, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// The document operations of the data layer, recorded.
class RecordingDocumentStore : public DocumentStore {
public:
    int newData = 0, opens = 0, saves = 0, settingSaves = 0;
    bool changed = false, openSucceeds = true, saveSucceeds = true;
    std::vector<std::string> openedNames, savedNames;

    void NewData(AppState& s, Prompter&) override {
        ++newData;
        s.doc.gFileName = "new.dat";
        s.doc.gIsNewFile = true;
        changed = false;
    }
    // The attempt is recorded before the outcome is decided, so a failed open still counts, but it
    // leaves the document's name and both flags as they were.
    bool OpenDataFile(AppState& s, Prompter& p, DocumentWindows& w, const std::string& path) override {
        ++opens;
        openedNames.push_back(path);
        if (!openSucceeds) {
            p.tell("file error.");
            return false;
        }
        s.doc.gFileName = path;
        w.ShowChannelGrid();
        w.SetCaption();
        w.Change_Language();
        w.CascadeChildren();
        s.doc.gIsNewFile = false;
        changed = false;
        return true;
    }
    // A failed save keeps `changed` and gIsNewFile, so the document still counts as unsaved.
    bool SaveDataFile(AppState& s, Prompter& p, DocumentWindows& w) override {
        ++saves;
        savedNames.push_back(s.doc.gFileName);
        if (!saveSucceeds) {
            p.tell("file error.");
            return false;
        }
        s.doc.gIsNewFile = false;
        w.SetCaption();
        changed = false;
        return true;
    }
    bool IsDataChanged(const AppState&) override { return changed; }
    void SaveSetting(const AppState&) override { ++settingSaves; }
};

// An editor window holding an edit of the user's, that counts its commits;
// closing it commits too.
class CountingEditor : public QWidget, public EditorWindow {
public:
    explicit CountingEditor(int* commits, int* closes) : commits_(commits), closes_(closes) {}
    void commitPendingEdit() override { ++*commits_; }
    bool holdsUserEdit() const override { return true; }

protected:
    // One explicit commit followed by a close gives commits 2 and closes 1.
    void closeEvent(QCloseEvent* e) override {
        ++*closes_;
        commitPendingEdit();
        e->accept();
    }

private:
    int* commits_;
    int* closes_;
};

class MainWindowTest : public ::testing::Test {
protected:
    AppState state;
    ScriptedPrompter prompter;
    FakeFileDialogs dialogs;
    MemorySettingsStore store;
    RecordingDocumentStore documents;
    std::unique_ptr<MainWindow> window;
    int gridOpens = 0, commits = 0, closes = 0;

    void SetUp() override {
        App();
        state.comm.gComPort = 3;
    }
    // The editors hold pointers to the counters, so the window goes while the fixture is still
    // whole.
    void TearDown() override { window.reset(); }

    void start(Language lang, bool registerGrid = true) {
        state.setLanguage(lang);
        state.gStartLanguage = state.gShowLanguage = lang;
        // The window's load opens the grid, so a grid must be known before.
        window = std::make_unique<MainWindow>(state, prompter, dialogs, store, documents);
        if (registerGrid) window->registerChildForm(kFrmCommChInfo, gridFactory());
        window->load();
    }
    MainWindow::ChildFactory gridFactory() {
        return [this](MainWindow&) -> QWidget* {
            ++gridOpens;
            return new CountingEditor(&commits, &closes);
        };
    }
    // A disabled action would ignore trigger() silently, hence the check. A failed ASSERT leaves
    // only this function; the calling test runs on.
    void trigger(const char* name) {
        auto* a = window->findChild<QAction*>(name);
        ASSERT_NE(a, nullptr) << name;
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
    }
};

}  // namespace tmk::test
