#pragma once
// The program's one top-level window: menus, toolbar, the navigation tree,
// the status bar and the editor windows in its MDI area.
#include <QMainWindow>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "shell/app_state.h"
#include "shell/document_commands.h"
#include "shell/document_store.h"
#include "shell/menu_captions.h"

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QSplitter;
class QStatusBar;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class QFrame;

namespace tmk {

class FileDialogs;
class Prompter;
class SettingsStore;

// Names of the editor windows, as the menu commands reach them.
inline constexpr const char* kFrmCommChInfo = "frmCommChInfo";
inline constexpr const char* kFrmCHInfoEdit = "FrmCHInfoEdit";
inline constexpr const char* kFrmOptFeatures = "FrmOptFeatures";
inline constexpr const char* kFrmKeyAssignm = "FrmKeyAssignm";
inline constexpr const char* kFrmRadio = "FrmRadio";
inline constexpr const char* kFrmDTMF = "FrmDTMF";
inline constexpr const char* kFrmEmbMsg = "FrmEmbMsg";

class MainWindow : public QMainWindow, private DocumentHost, public DocumentWindows {
public:
    MainWindow(AppState& state, Prompter& prompter, FileDialogs& dialogs, SettingsStore& store,
               DocumentStore& documents);
    ~MainWindow() override;

    // The window's load: placement from the settings store, the captions and
    // the first document with its channel grid. Runs once, before it is shown.
    void load();

    // Editor windows by name: the factory builds the window when it is not
    // open. A menu item or tree node whose window has no factory is disabled.
    using ChildFactory = std::function<QWidget*(MainWindow&)>;
    void registerChildForm(const std::string& name, ChildFactory factory);
    // Commands that other windows provide (the radio commands, the port,
    // password, test-data and batch dialogs); an item without one is disabled.
    void setCommand(MenuItem item, std::function<void()> command);

    // Public operations of the window.
    void Change_Language() override;
    void CloseCurAllWindows() override;
    void LoadTree();
    void LoadNewDoc(bool isNew) override;
    void ReadRMGDataFromRadio();
    // Opens a child window once: an open one only gets the focus.
    QWidget* ShowChildForm(const std::string& name);
    QWidget* findChildForm(const std::string& name) const;
    void cascade();
    // The window caption for the current document and language.
    void SetMainCaption();
    // Status panel 3: the port caption and number.
    void ShowComPort();
    // DTMF and Batch ChannelEdit exist only outside the band "476 - 477.995 MHz".
    void SetBandItemsVisible(bool visible);
    // Every open editor window stores the edit the user made in it and
    // nothing else (before a save, a write, the batch editor and the
    // question whether to save).
    void commitUserEdits() override;
    // Applies a language change made while the window was not active.
    void applyLanguageChange();

    AppState& state() { return state_; }
    Prompter& prompter() { return prompter_; }
    QMdiArea* mdiArea() const { return mdi_; }
    DocumentCommands& documentCommands() { return docCommands_; }
    QAction* action(MenuItem item) const { return actions_[static_cast<int>(item)]; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // DocumentHost
    bool IsDataChanged() override;
    bool OpenDataFile(const std::string& path) override;
    // DocumentWindows
    void ShowChannelGrid() override;
    void SetCaption() override;
    void CascadeChildren() override;
    bool SaveDataFile() override;
    void CloseMainWindow() override;

    void buildMenus();
    void buildToolbar();
    void buildPanel();
    void buildStatusBar();
    // Widens the navigation panel where the tree it shows needs more room
    // than the tree it was last fitted to.
    void fitPanelToTree();
    void ChangShowByLanguage();
    void restorePlacement();
    void runMenuItem(MenuItem item);
    void openLanguageDialog();
    void openModelInfoDialog();
    void openAbout();
    void fillWindowMenu();
    void updateClock();
    void onTreeNodeClicked(QTreeWidgetItem* node);
    void updateCommandAvailability();

    AppState& state_;
    Prompter& prompter_;
    FileDialogs& dialogs_;
    SettingsStore& store_;
    DocumentStore& documents_;
    DocumentCommands docCommands_;

    std::map<std::string, ChildFactory> factories_;
    std::map<MenuItem, std::function<void()>> commands_;

    QAction* actions_[kMenuItemCount] = {};
    QMenu* menus_[kMenuItemCount] = {};
    QMenu* windowMenu_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    std::map<std::string, QAction*> toolButtons_;
    QFrame* panel_ = nullptr;
    QLabel* panelTitle_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QMdiArea* mdi_ = nullptr;
    QLabel* panels_[5] = {};
    int treeLoads_ = 0;  // counts LoadTree runs, so that a new document builds the tree once
    // The width the tree needed when the panel was last fitted to it; none
    // before the window's load has placed the panel.
    std::optional<int> fittedTreeWidth_;
};

}  // namespace tmk
