// File > New, Open, Save, Save As and Exit on the real main window, with the
// questions answered by a script and the file dialogs by a fake.
#include <QAction>
#include <QMdiArea>

#include <unistd.h>

#include <optional>

#include "main_window_fixture.h"
#include "support/temp_folder.h"

namespace tmk::test {
namespace {

using A = PromptAnswer;

// Tests script the answers in prompter and dialogs, trigger a menu or toolbar action, then read
// what the fakes recorded together with state.doc and the window title. A script has to be set
// before its trigger, because the questions are answered while the action runs.
class DocumentCommandsTest : public MainWindowTest {
protected:
    // Turns the freshly started document into one that has a file. The name and the new-file flag
    // are written directly into the state, past the commands that normally change them, so the
    // caption is refreshed explicitly; tests that compare the title depend on that.
    void startTitled(Language lang, const std::string& path) {
        start(lang);
        state.doc.gFileName = path;
        state.doc.gIsNewFile = false;
        window->SetMainCaption();
    }
};

TEST_F(DocumentCommandsTest, NewAsksFirstAndToolbarNewDoesNot) {
    start(Language::English);
    // Baseline count, so the checks measure only what each New adds and not what start did.
    const int built = documents.newData;
    prompter.answers = {A::Cancel};
    trigger("mnuFileNew");
    // ASSERT rather than EXPECT, because the next lines index log[0] and must not run on an empty
    // log.
    ASSERT_EQ(prompter.log.size(), 1u);
    EXPECT_EQ(prompter.log[0].text, "All data will be cleared.");
    EXPECT_EQ(prompter.log[0].buttons, PromptButtons::OKCancel);
    EXPECT_EQ(prompter.log[0].icon, PromptIcon::Warning);
    EXPECT_EQ(prompter.log[0].title, "");
    EXPECT_EQ(documents.newData, built);
    EXPECT_EQ(window->mdiArea()->subWindowList().size(), 1);

    prompter.answers = {A::OK};
    trigger("mnuFileNew");
    EXPECT_EQ(documents.newData, built + 1);

    // The toolbar action is looked up by its object name, which is Chinese even though the window
    // was started in English.
    window->findChild<QAction*>(QString::fromUtf8("新建"))->trigger();
    EXPECT_EQ(documents.newData, built + 2);
    // The two entries come from the two menu commands, Cancel and OK. The toolbar's New added
    // none, although the data was built again.
    EXPECT_EQ(prompter.log.size(), 2u);
    EXPECT_EQ(window->windowTitle().toStdString(),
              "TMK27P[TMK27P:476 - 477.995 MHz][File Name:new.dat]");
}

TEST_F(DocumentCommandsTest, NewInChineseAsksInChinese) {
    start(Language::Chinese);
    prompter.answers = {A::OK};
    trigger("mnuFileNew");
    // Comparing the whole list also proves that exactly one question was asked.
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"所有数据将被清空。"});
    EXPECT_EQ(window->windowTitle().toStdString(),
              "TMK27P[TMK27P:476 - 477.995 MHz][文件名:new.dat]");
}

TEST_F(DocumentCommandsTest, OpenUnmodifiedAsksNothingAndCancelKeepsWindows) {
    start(Language::English);
    trigger("mnuFileOpen");  // the dialog is cancelled
    EXPECT_TRUE(prompter.log.empty());
    EXPECT_EQ(dialogs.opens, 1);
    EXPECT_EQ(dialogs.filters.back().description, "Data File (*.dat)");
    EXPECT_EQ(window->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(documents.opens, 0);

    // The script holds one answer, so this second Open gets a path where the first one was
    // cancelled.
    dialogs.openAnswers = {"/data/radios/b.dat"};
    window->findChild<QAction*>(QString::fromUtf8("打开"))->trigger();
    EXPECT_EQ(documents.openedNames, std::vector<std::string>{"/data/radios/b.dat"});
    EXPECT_EQ(state.doc.gFileName, "/data/radios/b.dat");
    EXPECT_EQ(window->windowTitle().toStdString(),
              "TMK27P[TMK27P:476 - 477.995 MHz][File Name:b.dat]");
    EXPECT_EQ(window->mdiArea()->subWindowList().size(), 1);  // the grid, reopened
    // The window count is 1 whether the grid was closed and reopened or never touched; only the
    // second opening tells these apart.
    EXPECT_EQ(gridOpens, 2);
}

TEST_F(DocumentCommandsTest, FailedOpenKeepsTheCurrentFileName) {
    startTitled(Language::English, "/data/a.dat");
    documents.openSucceeds = false;
    dialogs.openAnswers = {"/data/broken.dat"};
    trigger("mnuFileOpen");
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"file error."});
    // The name must change only after the load succeeds. Otherwise a later Save would write the
    // old data over the file that could not be read.
    EXPECT_EQ(state.doc.gFileName, "/data/a.dat");
    EXPECT_EQ(window->windowTitle().toStdString(),
              "TMK27P[TMK27P:476 - 477.995 MHz][File Name:a.dat]");
    // A later Save asks about the file the document came from.
    prompter.answers = {A::Cancel};
    trigger("mnuFileSave");
    // Looks at the last entry, because the log already holds "file error." from the failed open.
    EXPECT_EQ(prompter.log.back().text, "\"a.dat\"file will be Overwrite,Continue?");
}

TEST_F(DocumentCommandsTest, OpenModifiedAnswers) {
    // One row for each path through the question that Open asks on modified data. An empty
    // saveAsAnswer means the Save As dialog is cancelled, or is not expected at all.
    struct Case {
        const char* what;
        bool untitled;
        A answer;
        bool saveSucceeds;
        std::optional<std::string> saveAsAnswer;
        int saves;           // data file writes
        int saveDialogs;     // Save As dialogs shown
        bool openDialog;     // the Open dialog follows
    };
    // The saves column counts attempts, not successes: a failing save on a titled document still
    // expects 1, and then no Open dialog. A cancelled Save As expects 0 saves but 1 save dialog.
    const Case cases[] = {
        {"Yes on a titled document saves, then opens", false, A::Yes, true, {}, 1, 0, true},
        {"Yes whose save fails stops", false, A::Yes, false, {}, 1, 0, false},
        {"Yes on an untitled document runs Save As", true, A::Yes, true, "/d/new1.dat", 1, 1, true},
        {"Save As cancelled stops", true, A::Yes, true, std::nullopt, 0, 1, false},
        {"No drops the changes", false, A::No, true, {}, 0, 0, true},
        {"Cancel does nothing", false, A::Cancel, true, {}, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompter.log.clear();
        // Fresh fakes bring the counters back to zero, so each row can compare absolute numbers.
        dialogs = FakeFileDialogs{};
        documents = RecordingDocumentStore{};
        if (c.untitled)
            start(Language::English);
        else
            startTitled(Language::English, "/d/a.dat");
        // Has to come after the store was replaced above, which would wipe the flag.
        documents.changed = true;
        documents.saveSucceeds = c.saveSucceeds;
        // Scripts one answer in every row; in rows without a Save As dialog it is left unused.
        dialogs.saveAnswers = {c.saveAsAnswer};
        prompter.answers = {c.answer};
        trigger("mnuFileOpen");
        ASSERT_GE(prompter.log.size(), 1u);
        EXPECT_EQ(prompter.log[0].text, "File has been modify,save it now?");
        EXPECT_EQ(prompter.log[0].buttons, PromptButtons::YesNoCancel);
        EXPECT_EQ(prompter.log[0].icon, PromptIcon::Warning);
        EXPECT_EQ(documents.saves, c.saves);
        EXPECT_EQ(static_cast<int>(dialogs.proposedNames.size()), c.saveDialogs);
        // No open answer is scripted, so the dialog ends as cancelled. The row only checks whether
        // the command got as far as showing it.
        EXPECT_EQ(dialogs.opens, c.openDialog ? 1 : 0);
        if (c.saveDialogs) {
            EXPECT_EQ(dialogs.proposedNames[0], "new.dat");
        }
        // Ends this row's window before the next pass replaces the fakes it works with.
        window.reset();
    }
}

TEST_F(DocumentCommandsTest, SaveOfANewDocumentRunsSaveAs) {
    start(Language::English);
    trigger("mnuFileSave");  // cancelled
    EXPECT_EQ(dialogs.proposedNames, std::vector<std::string>{"new.dat"});
    // An untitled document goes straight to the Save As dialog, without the overwrite question
    // that a titled one gets.
    EXPECT_TRUE(prompter.log.empty());
    EXPECT_EQ(documents.saves, 0);
    EXPECT_EQ(state.doc.gFileName, "new.dat");

    dialogs.saveAnswers = {"/d/typed"};  // no suffix is added
    window->findChild<QAction*>(QString::fromUtf8("保存"))->trigger();
    EXPECT_EQ(documents.savedNames, std::vector<std::string>{"/d/typed"});
    EXPECT_EQ(state.doc.gFileName, "/d/typed");
    // With the flag cleared the document counts as titled, so the next Save would ask to overwrite
    // instead of running Save As.
    EXPECT_FALSE(state.doc.gIsNewFile);
    EXPECT_EQ(window->windowTitle().toStdString(),
              "TMK27P[TMK27P:476 - 477.995 MHz][File Name:typed]");
}

TEST_F(DocumentCommandsTest, SaveAsksToOverwriteInBothLanguages) {
    const struct {
        Language lang;
        const char* question;
    } cases[] = {
        {Language::English, "\"a.dat\"file will be Overwrite,Continue?"},
        {Language::Chinese, "\"a.dat\"文件将被覆盖，是否继续？"},
    };
    for (const auto& c : cases) {
        prompter.log.clear();
        documents = RecordingDocumentStore{};
        startTitled(c.lang, "/home/user/radios/a.dat");
        // Answers are used in order: the first Save takes Cancel and must write nothing, the
        // second takes OK and writes. The question shows only the base name, a.dat, while the
        // store receives the full path.
        prompter.answers = {A::Cancel, A::OK};
        trigger("mnuFileSave");
        EXPECT_EQ(documents.saves, 0);
        trigger("mnuFileSave");
        EXPECT_EQ(documents.savedNames, std::vector<std::string>{"/home/user/radios/a.dat"});
        ASSERT_EQ(prompter.log.size(), 2u);
        EXPECT_EQ(prompter.log[0].text, c.question);
        EXPECT_EQ(prompter.log[0].buttons, PromptButtons::OKCancel);
        EXPECT_EQ(prompter.log[0].icon, PromptIcon::Question);
        window.reset();
    }
}

// Save As asks before it replaces an existing file other than the
// document's own; a new name, or the document's own file, is taken without
// a question, exactly as typed. No keeps every file and the document as
// they were.
TEST_F(DocumentCommandsTest, SaveAsAsksBeforeReplacingAnotherFile) {
    TempFolder dir;
    // Real files are needed here, since the question depends on what exists on disk. The link has
    // another name but leads to own.dat, so comparing the path strings alone would wrongly ask
    // about it.
    const std::string own = dir.write("own.dat", "own"), other = dir.write("other.dat", "other");
    ::symlink(own.c_str(), (dir / "link.dat").c_str());
    const struct {
        const char* name;
        bool titled;
        std::string chosen;
        // Empty means that no question may appear. It does not stand for a No.
        std::optional<bool> answer;  // the answer to the question, when it is asked
    } cases[] = {
        {"another file, No", true, other, false},
        {"another file, Yes", true, other, true},
        {"the document's own file", true, own, std::nullopt},
        {"a link to the document's own file", true, dir / "link.dat", std::nullopt},
        {"a new name", true, dir / "new", std::nullopt},
        {"an untitled document onto a file", false, own, true},
        {"an untitled document, a new name", false, dir / "new.dat", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        documents = RecordingDocumentStore{};
        dialogs = FakeFileDialogs{};
        if (c.titled)
            startTitled(Language::English, own);
        else
            start(Language::English);
        // Kept for the row answered No, where the name has to stay as it was.
        const std::string before = state.doc.gFileName;
        dialogs.saveAnswers = {c.chosen};
        if (c.answer) dialogs.replaceAnswers = {*c.answer};
        trigger("mnuFileSaveAs");
        // The question must name the chosen path exactly, and must be absent in rows without an
        // answer.
        EXPECT_EQ(dialogs.replaceAsked, c.answer ? std::vector<std::string>{c.chosen} : std::vector<std::string>{});
        // No question counts as saved: an empty answer gives true, Yes gives true, No gives false.
        const bool saved = !c.answer || *c.answer;
        EXPECT_EQ(documents.savedNames, saved ? std::vector<std::string>{c.chosen} : std::vector<std::string>{});
        EXPECT_EQ(state.doc.gFileName, saved ? c.chosen : before);
        // The replace question goes through the file dialogs, so the prompter must stay silent.
        EXPECT_TRUE(prompter.log.empty());
        window.reset();
    }
    // Checked after all rows, including those answered Yes: asking and agreeing must not by
    // themselves truncate or remove the target.
    EXPECT_EQ(TempFolder::read(own), "own");
    EXPECT_EQ(TempFolder::read(other), "other");
}

TEST_F(DocumentCommandsTest, FailedSaveAsKeepsTheFileName) {
    startTitled(Language::English, "/d/a.dat");
    documents.saveSucceeds = false;
    dialogs.saveAnswers = {"/readonly/b.dat"};
    trigger("mnuFileSaveAs");
    // A titled document proposes its full path, unlike an untitled one, which proposes new.dat.
    EXPECT_EQ(dialogs.proposedNames, std::vector<std::string>{"/d/a.dat"});
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"file error."});
    EXPECT_EQ(state.doc.gFileName, "/d/a.dat");
    EXPECT_EQ(window->windowTitle().toStdString(),
              "TMK27P[TMK27P:476 - 477.995 MHz][File Name:a.dat]");
}

// Only a file that was opened or saved moves where the next dialog starts.
TEST_F(DocumentCommandsTest, OnlyAFileOpenedOrSavedIsRememberedForTheNextDialog) {
    startTitled(Language::English, "/d/a.dat");
    documents.saveSucceeds = false;
    dialogs.saveAnswers = {"/proc/b.dat"};
    trigger("mnuFileSaveAs");
    documents.openSucceeds = false;
    dialogs.openAnswers = {"/proc/kmsg"};
    trigger("mnuFileOpen");
    // Checked between the failures and the successes, so a path remembered too early cannot hide
    // among the later ones.
    EXPECT_TRUE(dialogs.remembered.empty());
    documents.saveSucceeds = true;
    dialogs.saveAnswers = {"/d/c.dat"};
    trigger("mnuFileSaveAs");
    documents.openSucceeds = true;
    dialogs.openAnswers = {"/d/e.dat"};
    trigger("mnuFileOpen");
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(dialogs.remembered, (std::vector<std::string>{"/d/c.dat", "/d/e.dat"}));
}

TEST_F(DocumentCommandsTest, OpenEditorsCommitBeforeSaveAndOpen) {
    startTitled(Language::English, "/d/a.dat");
    // Only growth is checked, against a baseline, so the test does not depend on how many commits
    // one command makes.
    const int before = commits;
    prompter.answers = {A::OK};
    trigger("mnuFileSave");
    EXPECT_GT(commits, before);
    const int afterSave = commits;
    trigger("mnuFileOpen");  // dialog cancelled: the editor stays open, its edit committed
    EXPECT_GT(commits, afterSave);
    EXPECT_EQ(window->mdiArea()->subWindowList().size(), 1);
}

// Closing the program, by File > Exit or by the window's close box, with
// modified data asks the question of Open; it closes only when the data was
// saved or the user answered No.
TEST_F(DocumentCommandsTest, ClosingWithModifiedDataAsksToSave) {
    // The saved field lists the names handed to the store, including those whose write fails,
    // which is why a failed save still has an entry.
    struct Case {
        const char* name;
        bool titled, byMenu;
        A answer;
        std::optional<std::string> saveAsAnswer;  // untitled: the Save As dialog
        bool saveSucceeds, closes;
        std::vector<std::string> saved;
    };
    const Case cases[] = {
        {"yes saves and closes", true, true, A::Yes, {}, true, true, {"/d/a.dat"}},
        {"yes by the close box", true, false, A::Yes, {}, true, true, {"/d/a.dat"}},
        {"failed save keeps it open", true, true, A::Yes, {}, false, false, {"/d/a.dat"}},
        {"no closes unsaved", true, false, A::No, {}, true, true, {}},
        {"cancel keeps it open", true, true, A::Cancel, {}, true, false, {}},
        {"cancel by the close box", true, false, A::Cancel, {}, true, false, {}},
        {"untitled: save as, then close", false, true, A::Yes, "/d/b.dat", true, true, {"/d/b.dat"}},
        {"untitled: save as cancelled", false, false, A::Yes, std::nullopt, true, false, {}},
        {"untitled: save as failed", false, true, A::Yes, "/ro/b.dat", false, false, {"/ro/b.dat"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.titled)
            startTitled(Language::English, "/d/a.dat");
        else
            start(Language::English);
        // A window that was never shown is already invisible, so without this the visibility check
        // below would mean nothing.
        window->show();
        documents.changed = true;
        documents.saveSucceeds = c.saveSucceeds;
        // This loop keeps the same fakes for all rows, so each record it compares is cleared by
        // hand.
        prompter.log.clear();
        prompter.answers = {c.answer};
        dialogs.saveAnswers = {c.saveAsAnswer};
        dialogs.proposedNames.clear();
        documents.savedNames.clear();
        if (c.byMenu)
            trigger("mnuFileExit");
        else
            window->close();
        ASSERT_FALSE(prompter.log.empty());
        EXPECT_EQ(prompter.log[0].text, "File has been modify,save it now?");
        EXPECT_EQ(prompter.log[0].buttons, PromptButtons::YesNoCancel);
        EXPECT_EQ(prompter.log[0].icon, PromptIcon::Warning);
        EXPECT_EQ(documents.savedNames, c.saved);
        // The condition groups as (titled or not Yes) ? 0 : 1. An untitled document answered Yes
        // gives 1, even when the dialog is then cancelled or the save fails.
        EXPECT_EQ(dialogs.proposedNames.size(), c.titled || c.answer != A::Yes ? 0u : 1u);
        EXPECT_EQ(window->isVisible(), !c.closes);
        // A program that stays open keeps its editors and its settings unsaved.
        EXPECT_EQ(documents.settingSaves, c.closes ? 1 : 0);
        EXPECT_EQ(window->mdiArea()->subWindowList().size(), c.closes ? 0 : 1);
        window.reset();
        // Cleared once the window is gone, so the next row counts its setting saves from zero.
        documents.settingSaves = 0;
    }
}

TEST_F(DocumentCommandsTest, ClosingUnmodifiedDataAsksNothing) {
    startTitled(Language::English, "/d/a.dat");
    window->show();
    trigger("mnuFileExit");
    EXPECT_TRUE(prompter.log.empty());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(documents.saves, 0);
}

// An editor's edit that was not yet committed makes the data modified: it is
// committed before the question is decided.
TEST_F(DocumentCommandsTest, ClosingCountsAnEditorsPendingEdit) {
    class PendingEdit : public QWidget, public EditorWindow {
    public:
        explicit PendingEdit(RecordingDocumentStore& d) : d_(d) {}
        void commitPendingEdit() override { d_.changed = true; }
        bool holdsUserEdit() const override { return true; }

    private:
        RecordingDocumentStore& d_;
    };
    start(Language::English);
    window->registerChildForm(kFrmCHInfoEdit, [this](MainWindow&) -> QWidget* {
        return new PendingEdit(documents);
    });
    window->ShowChildForm(kFrmCHInfoEdit);
    window->show();
    // Cancel leaves the window open, which the last check relies on.
    prompter.answers = {A::Cancel};
    trigger("mnuFileExit");
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"File has been modify,save it now?"});
    EXPECT_TRUE(window->isVisible());
}

}  // namespace
}  // namespace tmk::test
