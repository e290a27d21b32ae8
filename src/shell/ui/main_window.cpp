/*
 * Runs the main window: menus, toolbar, navigation tree and status bar around an area of editor
 * windows. Menu items, most toolbar buttons and tree nodes all end in runMenuItem, which opens an
 * editor through a registered factory, calls a command set from outside, or handles the item here.
 * The shared state supplies language, document and port, and the captions are refreshed from it.
 * The constructor only builds the widgets; load() then fills them and opens the channel editor, so
 * that editor's factory must be registered before load(). Editors are closed before the document
 * is replaced, because closing commits their edits.
 */
#include "shell/ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <optional>
#include <vector>

#include "data/band_rules.h"
#include "platform/prompter.h"
#include "platform/qt/qt_translations.h"
#include "platform/qt/screen_place_qt.h"
#include "platform/settings_store.h"
#include "platform/twips.h"
#include "shell/main_view.h"
#include "shell/ui/about_dialog.h"
#include "widgets/editor_window.h"
#include "widgets/window_focus.h"
#include "shell/ui/language_dialog.h"
#include "shell/ui/model_info_dialog.h"

namespace tmk {
namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The panel width at which every node of the tree shows whole.
int PanelWidthForTree(const QTreeWidget* tree, const QWidget* panel) {
    const QTreeWidgetItem* root = tree->topLevelItem(0);
    // An empty tree needs no width, so callers fall back on their own minimum or leave the panel
    // alone.
    if (!root) return 0;
    const QFontMetrics metrics = tree->fontMetrics();
    int text = metrics.horizontalAdvance(root->text(0));
    for (int i = 0; i < root->childCount(); ++i)
        text = std::max(text, metrics.horizontalAdvance(root->child(i)->text(0)) + tree->indentation());
    const QMargins margins = panel->layout() ? panel->layout()->contentsMargins() : QMargins();
    // The root is indented one step and its children two, which is why the loop adds one
    // indentation and this line the other. With indentation 20, root text 60, longest child 100,
    // frame 1 and margins 4 and 4, the loop gives 120 and the result is 120 + 20 + 2 + 8 + 16 =
    // 166.
    return text + tree->indentation() + 2 * tree->frameWidth() + margins.left() + margins.right() + 16;
}

// The item data under this role holds the node's key, by which a click finds its menu item again;
// the visible text changes with the language and can't serve for that.
constexpr int kNodeKeyRole = Qt::UserRole;

// The editor window each Edit item and tree node opens.
const char* ChildFormOf(MenuItem item) {
    switch (item) {
        case MenuItem::mnuChannelInfo: return kFrmCommChInfo;
        case MenuItem::mnuOptFeature: return kFrmOptFeatures;
        case MenuItem::mnuKeyAssignm: return kFrmKeyAssignm;
        case MenuItem::mnuRadioSet: return kFrmRadio;
        case MenuItem::mnuDTMF: return kFrmDTMF;
        case MenuItem::mnuEmbeddedMsg: return kFrmEmbMsg;
        default: return nullptr;
    }
}

// Commands that other windows provide through setCommand.
bool IsProvidedCommand(MenuItem item) {
    // Both callers ask ChildFormOf first, so an item belongs in one of the two lists only. An item
    // in neither is always enabled and has to be handled in the switch of runMenuItem.
    switch (item) {
        case MenuItem::mnuReadFromRadio:
        case MenuItem::mnuWriteToRadio:
        case MenuItem::mnuEMG:
        case MenuItem::MnuProPassWord:
        case MenuItem::mnuTestData:
        case MenuItem::mnuComm:
        case MenuItem::MnuBatch: return true;
        default: return false;
    }
}

// A null key marks a separator, whose icon and item are not used. Otherwise the key is both the
// action's object name and its key in toolButtons_.
struct ToolButton {
    const char* key;
    QStyle::StandardPixmap icon;
    MenuItem item;
};
constexpr ToolButton kToolButtons[] = {
    {"新建", QStyle::SP_FileIcon, MenuItem::mnuFileNew},
    {"打开", QStyle::SP_DialogOpenButton, MenuItem::mnuFileOpen},
    {"保存", QStyle::SP_DialogSaveButton, MenuItem::mnuFileSave},
    {nullptr, {}, {}},
    {"ReadRadio", QStyle::SP_ArrowDown, MenuItem::mnuReadFromRadio},
    {"CommSet", QStyle::SP_ComputerIcon, MenuItem::mnuComm},
    {"WriteRadio", QStyle::SP_ArrowUp, MenuItem::mnuWriteToRadio},
    {nullptr, {}, {}},
    {"About", QStyle::SP_MessageBoxInformation, MenuItem::mnuHelpAbout},
};

}  // namespace

MainWindow::MainWindow(AppState& state, Prompter& prompter, FileDialogs& dialogs,
                       SettingsStore& store, DocumentStore& documents)
    : state_(state),
      prompter_(prompter),
      dialogs_(dialogs),
      store_(store),
      documents_(documents),
      docCommands_(state.doc, state.gLanguage, prompter, dialogs, *this) {
    setObjectName("frmMain");
    buildMenus();
    buildToolbar();
    buildPanel();
    buildStatusBar();
    // This comes last because it uses the actions of the menus and of the toolbar, which must
    // exist by then.
    updateCommandAvailability();
}

// Must run after the first document has its band and test mode, since both decide which menu items
// and tree nodes appear.
void MainWindow::load() {
    restorePlacement();
    action(MenuItem::mnuTestData)->setVisible(state_.doc.gTestMode);
    ChangShowByLanguage();
    LoadNewDoc(false);
    // The panel starts at its designed width, or wider when the first tree's
    // longest node needs more at the current font.
    const int need = PanelWidthForTree(tree_, panel_);
    const int width = std::max(Twips(2565), need);
    const QList<int> sizes = splitter_->sizes();
    const int total = sizes.size() == 2 ? sizes[0] + sizes[1] : 0;
    // The editor area gets the rest of the room: of 1200 pixels with a panel of 250 it keeps 950.
    // The 0 guards against a negative size while the splitter is still narrower than the panel.
    splitter_->setSizes({width, std::max(0, total - width)});
    // From here on fitPanelToTree acts; the tree loaded by LoadNewDoc above was not fitted because
    // this value was still empty.
    fittedTreeWidth_ = need;
}

void MainWindow::fitPanelToTree() {
    // Before the load has placed the panel, and while it is hidden, nothing
    // is fitted (a hidden panel is fitted when it is shown again).
    if (!fittedTreeWidth_ || !panel_->isVisibleTo(this)) return;
    const int need = PanelWidthForTree(tree_, panel_);
    // A tree that needs more room than the last one (other captions after a
    // language switch, another band's nodes) widens the panel as at start;
    // the same tree again keeps whatever width the user set.
    const QList<int> sizes = splitter_->sizes();
    // Both tests are needed. If the need grows from 180 to 220, a panel the user set to 300 stays,
    // and one of 200 becomes 220. If the need stays 180, a panel narrowed to 150 is left alone.
    if (need > *fittedTreeWidth_ && sizes.size() == 2 && sizes[0] < need)
        splitter_->setSizes({need, std::max(0, sizes[0] + sizes[1] - need)});
    // The need is stored even when it shrinks, so a tree that goes from 220 to 180 and back to 220
    // counts as growing again.
    fittedTreeWidth_ = need;
}

MainWindow::~MainWindow() {
    // The editor windows go first, while what they call back into (the
    // factories' shared views, the commands) still exists; they store
    // nothing as they go.
    for (QMdiSubWindow* sw : mdi_->subWindowList()) delete sw;
}

void MainWindow::buildMenus() {
    using M = MenuItem;
    // The action gets no text here; ChangShowByLanguage sets it. The item is captured by value
    // because the connection outlives this function.
    auto makeAction = [this](M item) {
        auto* a = new QAction(this);
        a->setObjectName(MenuCaptionOf(item).name);
        actions_[static_cast<int>(item)] = a;
        connect(a, &QAction::triggered, this, [this, item] { runMenuItem(item); });
        return a;
    };
    auto makeMenu = [this](M item) {
        QMenu* m = menuBar()->addMenu(QString());
        m->setObjectName(MenuCaptionOf(item).name);
        menus_[static_cast<int>(item)] = m;
        // The menu's own action goes into the same table as the items, so the loops that set
        // captions and availability cover the top menus too.
        actions_[static_cast<int>(item)] = m->menuAction();
        return m;
    };
    const std::nullopt_t sep = std::nullopt;  // a separator in the lists below
    // Every MenuItem must appear here once, as a menu or as an entry: updateCommandAvailability
    // walks the whole enum and uses the action of each value without a null test.
    const std::pair<M, std::vector<std::optional<M>>> layout[] = {
        {M::mnuFile, {M::mnuFileNew, M::mnuFileOpen, M::mnuFileSave, M::mnuFileSaveAs, sep,
                      M::mnuFileExit}},
        {M::mnuModel, {M::mnuModelInfo}},
        {M::mnuEdit, {M::mnuChannelInfo, sep, M::mnuOptFeature, M::mnuKeyAssignm, M::mnuRadioSet,
                      sep, M::mnuDTMF, sep, M::mnuEmbeddedMsg, M::mnuEMG, M::mnuTestData, sep,
                      M::MnuBatch}},
        {M::mnuProgram, {M::mnuReadFromRadio, M::mnuWriteToRadio, sep, M::MnuProPassWord}},
        {M::mnuSet, {M::mnuComm, M::mnuLanguage}},
        {M::mnuView, {M::mnuTreeView, sep, M::mnuViewToolbar, M::mnuViewStatusBar}},
        {M::mnuWindow, {M::mnuWindowCascade, sep, M::mnuCloseAll}},
        {M::mnuHelp, {M::mnuHelpAbout}},
    };
    for (const auto& [top, items] : layout) {
        QMenu* menu = makeMenu(top);
        for (const std::optional<M>& item : items) {
            if (!item)
                menu->addSeparator();
            else
                menu->addAction(makeAction(*item));
        }
    }
    action(M::mnuFileNew)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    action(M::mnuFileOpen)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    for (M item : {M::mnuTreeView, M::mnuViewToolbar, M::mnuViewStatusBar}) {
        action(item)->setCheckable(true);
        action(item)->setChecked(true);
    }
    EscapeReturnsFromMenus(menuBar());
    // The end of the Window menu lists the open editor windows.
    windowMenu_ = menus_[static_cast<int>(M::mnuWindow)];
    // The list is filled just before the menu shows, so nothing has to update it when an editor
    // opens, closes or changes its title.
    connect(windowMenu_, &QMenu::aboutToShow, this, [this] { fillWindowMenu(); });
}

void MainWindow::buildToolbar() {
    toolbar_ = addToolBar(QString());
    toolbar_->setObjectName("tbToolBar");
    toolbar_->setMovable(false);
    // The window has no context menu of its own: none over the toolbar or the
    // menu bar (where one would hide the toolbar behind View > Toolbar's back).
    setContextMenuPolicy(Qt::PreventContextMenu);
    for (const ToolButton& b : kToolButtons) {
        if (!b.key) {
            toolbar_->addSeparator();
            continue;
        }
        // The toolbar has its own actions, not those of the menus. Their tooltips and enabled
        // state are therefore copied from the menu items in ChangShowByLanguage and
        // updateCommandAvailability.
        QAction* a = toolbar_->addAction(style()->standardIcon(b.icon), QString());
        a->setObjectName(QString::fromUtf8(b.key));
        toolButtons_[b.key] = a;
        const MenuItem item = b.item;
        // The toolbar's New calls a different document command than File > New, so it must not be
        // routed through runMenuItem like the other buttons.
        if (item == MenuItem::mnuFileNew)
            connect(a, &QAction::triggered, this, [this] { docCommands_.NewWithoutQuestion(); });
        else
            connect(a, &QAction::triggered, this, [this, item] { runMenuItem(item); });
    }
}

void MainWindow::buildPanel() {
    panel_ = new QFrame;
    panel_->setObjectName("Picture1");
    panel_->setMinimumWidth(Twips(300));
    auto* frameLayout = new QVBoxLayout(panel_);
    frameLayout->setContentsMargins(4, 4, 4, 4);
    auto* head = new QHBoxLayout;
    panelTitle_ = new QLabel(kProgramTitle);
    panelTitle_->setObjectName("Label1");
    auto* close = new QToolButton;
    close->setObjectName("Toolbar1");
    close->setAutoRaise(true);
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    close->setToolTip(QString::fromUtf8("关闭"));
    // The check mark is cleared by hand to match the hidden panel. setChecked doesn't emit
    // triggered, so runMenuItem isn't called and the panel isn't shown again.
    connect(close, &QToolButton::clicked, this, [this] {
        panel_->hide();
        action(MenuItem::mnuTreeView)->setChecked(false);
    });
    head->addWidget(panelTitle_);
    head->addStretch();
    head->addWidget(close);
    frameLayout->addLayout(head);
    tree_ = new QTreeWidget;
    tree_->setObjectName("TreeView1");
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    connect(tree_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* node, int) { onTreeNodeClicked(node); });
    frameLayout->addWidget(tree_);

    mdi_ = new QMdiArea;
    mdi_->setObjectName("MDIClient");
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    splitter_ = new QSplitter(Qt::Horizontal);
    splitter_->setObjectName("CommandMove");
    splitter_->setHandleWidth(Twips(90));
    splitter_->addWidget(panel_);
    splitter_->addWidget(mdi_);
    // Neither side can be dragged shut: the panel disappears only through its close button or Tree
    // View, which also handle the check mark.
    splitter_->setCollapsible(0, false);
    splitter_->setCollapsible(1, false);
    // Only the editor area has a stretch factor, so the room gained by enlarging the window goes
    // there and the panel keeps its width.
    splitter_->setStretchFactor(1, 1);
    splitter_->setSizes({Twips(2565), Twips(14500)});
    setCentralWidget(splitter_);
}

void MainWindow::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("sbStatusBar");
    // The index is the panel's meaning elsewhere: 1 shows model and band, 2 the port, 3 the date
    // and 4 the time. Panel 0 takes the free space, and the others sit at the right.
    for (int i = 0; i < 5; ++i) {
        panels_[i] = new QLabel;
        panels_[i]->setObjectName(QString("Panel%1").arg(i + 1));
        panels_[i]->setFrameShape(QFrame::Panel);
        panels_[i]->setFrameShadow(QFrame::Sunken);
        panels_[i]->setContentsMargins(4, 0, 4, 0);
        if (i == 0)
            bar->addWidget(panels_[i], 1);
        else
            bar->addPermanentWidget(panels_[i]);
    }
    // The first call fills date and time at once; the timer would leave them blank for its first
    // second.
    updateClock();
    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, [this] { updateClock(); });
    clock->start(1000);
}

void MainWindow::updateClock() {
    // Date and time come from one reading, so they agree at midnight. The C locale keeps the
    // digits independent of the system's settings.
    const QDateTime now = QDateTime::currentDateTime();
    panels_[3]->setText(QLocale::c().toString(now.date(), "yyyy-MM-dd"));
    panels_[4]->setText(QLocale::c().toString(now.time(), "HH:mm:ss"));
}

// A second registration under the same name replaces the factory. The name must be one that
// ChildFormOf returns for a menu item to open it.
void MainWindow::registerChildForm(const std::string& name, ChildFactory factory) {
    factories_[name] = std::move(factory);
    updateCommandAvailability();
}

void MainWindow::setCommand(MenuItem item, std::function<void()> command) {
    commands_[item] = std::move(command);
    updateCommandAvailability();
}

// An editor item needs its factory and a provided command its entry in commands_; both may arrive
// after construction, so this runs again at each registration.
void MainWindow::updateCommandAvailability() {
    for (int i = 0; i < kMenuItemCount; ++i) {
        const auto item = static_cast<MenuItem>(i);
        bool available = true;
        if (const char* form = ChildFormOf(item))
            available = factories_.count(form) > 0;
        else if (IsProvidedCommand(item))
            available = commands_.count(item) > 0;
        actions_[i]->setEnabled(available);
    }
    // The buttons copy the state of the menu actions, so this loop has to follow the one that sets
    // them.
    for (const ToolButton& b : kToolButtons)
        if (b.key) toolButtons_[b.key]->setEnabled(action(b.item)->isEnabled());
}

void MainWindow::runMenuItem(MenuItem item) {
    using M = MenuItem;
    if (const char* form = ChildFormOf(item)) {
        ShowChildForm(form);
        return;
    }
    if (IsProvidedCommand(item)) {
        // An entry may hold an empty function, and calling that would throw, so the function is
        // tested as well as the entry.
        if (auto it = commands_.find(item); it != commands_.end() && it->second) it->second();
        return;
    }
    switch (item) {
        case M::mnuFileNew: docCommands_.New(); break;
        case M::mnuFileOpen: docCommands_.Open(); break;
        case M::mnuFileSave: docCommands_.Save(); break;
        case M::mnuFileSaveAs: docCommands_.SaveAs(); break;
        case M::mnuFileExit: docCommands_.Exit(); break;
        case M::mnuModelInfo: openModelInfoDialog(); break;
        case M::mnuLanguage: openLanguageDialog(); break;
        case M::mnuHelpAbout: openAbout(); break;
        // Qt flips a checkable action's mark before it emits triggered. For the toolbar and status
        // bar below, isChecked() is therefore already the wanted state.
        case M::mnuTreeView:
            // Tree View inverts the panel and, separately, its check mark.
            panel_->setVisible(!panel_->isVisibleTo(this));
            // A tree loaded while the panel was hidden is fitted now. If the panel has just been
            // hidden, the call returns at once.
            fitPanelToTree();
            break;
        case M::mnuViewToolbar:
            toolbar_->setVisible(action(M::mnuViewToolbar)->isChecked());
            break;
        case M::mnuViewStatusBar:
            statusBar()->setVisible(action(M::mnuViewStatusBar)->isChecked());
            break;
        case M::mnuWindowCascade: cascade(); break;
        case M::mnuCloseAll: CloseCurAllWindows(); break;
        default: break;
    }
}

// Goes the same way as the menu item, so it does nothing while no command has been set for it.
void MainWindow::ReadRMGDataFromRadio() { runMenuItem(MenuItem::mnuEMG); }

void MainWindow::onTreeNodeClicked(QTreeWidgetItem* node) {
    if (!node || !node->parent()) return;  // the root does nothing
    // The key is copied before anything runs, and the node isn't used afterwards: opening the
    // channel editor can reload the tree, which deletes its nodes.
    const std::string key = node->data(0, kNodeKeyRole).toString().toStdString();
    for (const TreeNode& n : TreeNodes(state_.doc.gBandStr, state_.doc.gTestMode))
        if (key == n.key) {
            // A click obeys the menu's availability, so a node whose editor or command isn't
            // registered does nothing.
            if (action(n.item)->isEnabled()) runMenuItem(n.item);
            return;
        }
}

// Refreshes what depends on the document and the port as well as the language, so it also runs for
// a new document. The tree isn't touched; Change_Language loads it separately.
void MainWindow::ChangShowByLanguage() {
    const Language lang = state_.gLanguage;
    panels_[1]->setText(qs(ModelBandPanel(state_.doc)));
    ShowComPort();
    SetMainCaption();
    for (const MenuCaption& c : kMenuCaptions) actions_[static_cast<int>(c.item)]->setText(qs(c.text(lang)));
    for (const ToolButton& b : kToolButtons)
        if (b.key) toolButtons_[b.key]->setToolTip(qs(MenuCaptionOf(b.item).text(lang)));
    SetBandItemsVisible(BandHasDTMF(state_.doc.gBandStr));
}

void MainWindow::Change_Language() {
    ChangShowByLanguage();
    LoadTree();
}

void MainWindow::LoadTree() {
    // The count lets LoadNewDoc see whether opening the channel editor has already rebuilt the
    // tree, which saves a second build.
    ++treeLoads_;
    const Language lang = state_.gLanguage;
    tree_->clear();
    auto* root = new QTreeWidgetItem(tree_, {panelTitle_->text()});
    root->setData(0, kNodeKeyRole, "N0");
    for (const TreeNode& n : TreeNodes(state_.doc.gBandStr, state_.doc.gTestMode)) {
        auto* child = new QTreeWidgetItem(root, {qs(TreeText(n.item, lang))});
        child->setData(0, kNodeKeyRole, QString::fromLatin1(n.key));
    }
    root->setExpanded(true);
    fitPanelToTree();
}

void MainWindow::SetMainCaption() { setWindowTitle(qs(MainCaption(state_.doc, state_.gLanguage))); }

void MainWindow::ShowComPort() { panels_[2]->setText(qs(ComPortPanel(state_.comm.gComPort, state_.gLanguage))); }

// Visibility follows the band, while the enabled state follows what is registered; the two are set
// independently.
void MainWindow::SetBandItemsVisible(bool visible) {
    action(MenuItem::mnuDTMF)->setVisible(visible);
    action(MenuItem::MnuBatch)->setVisible(visible);
}

void MainWindow::LoadNewDoc(bool /*isNew*/) {
    // Closing commits the open edits, so it must come before NewData; later, an edit of the old
    // document would land in the new one.
    CloseCurAllWindows();
    ChangShowByLanguage();
    documents_.NewData(state_, prompter_);
    const int treeLoads = treeLoads_;
    ShowChildForm(kFrmCommChInfo);
    if (treeLoads_ == treeLoads) LoadTree();  // the channel grid's load builds it otherwise
    // The caption was already set above, but from the document as it stood before NewData.
    SetMainCaption();
    cascade();
}

// Editors are recognised by their object name, which ShowChildForm sets; a factory's widget must
// not be renamed afterwards.
QWidget* MainWindow::findChildForm(const std::string& name) const {
    for (QMdiSubWindow* sw : mdi_->subWindowList())
        if (sw->widget() && sw->widget()->objectName() == qs(name)) return sw->widget();
    return nullptr;
}

// Keeps at most one window per name: an open one is brought forward and returned, otherwise the
// factory makes it. The result is null when no factory is registered or the factory returns none.
QWidget* MainWindow::ShowChildForm(const std::string& name) {
    if (QWidget* open = findChildForm(name)) {
        if (auto* sw = qobject_cast<QMdiSubWindow*>(open->parentWidget())) BringToFront(mdi_, sw);
        return open;
    }
    auto it = factories_.find(name);
    if (it == factories_.end()) return nullptr;
    QWidget* w = it->second(*this);
    if (!w) return nullptr;
    w->setObjectName(qs(name));
    KeepSelectionWhileAway(w);
    QMdiSubWindow* sw = mdi_->addSubWindow(w);
    // An editor closed by the user is deleted with its window, so the next call builds a fresh one
    // from the current state.
    sw->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    cascade();
    return w;
}

void MainWindow::cascade() { mdi_->cascadeSubWindows(); }

void MainWindow::CloseCurAllWindows() {
    for (QMdiSubWindow* sw : mdi_->subWindowList(QMdiArea::CreationOrder)) {
        // The window's own close handling runs (an editor commits the edit
        // the user made in it).
        sw->setAttribute(Qt::WA_DeleteOnClose, false);
        // The answer of close() isn't used: an editor can commit its edit here but can't keep its
        // window open. Deletion on close is switched off above so that the window still exists for
        // the two lines below.
        sw->close();
        mdi_->removeSubWindow(sw);
        // Deleted at once, not later, so that a ShowChildForm right after this can't find the old
        // editor and return it.
        delete sw;
    }
}

void MainWindow::commitUserEdits() {
    // The windows stay open, unlike in CloseCurAllWindows. Children that are not EditorWindows
    // have nothing to commit and are skipped by the cast.
    for (QMdiSubWindow* sw : mdi_->subWindowList(QMdiArea::CreationOrder))
        if (auto* editor = dynamic_cast<EditorWindow*>(sw->widget())) editor->commitUserEdit();
}

void MainWindow::applyLanguageChange() {
    if (state_.gLanguage == state_.gShowLanguage) return;
    // Set before the work starts, so a further call, from changeEvent or after the language
    // dialog, finds both languages equal and returns.
    state_.gShowLanguage = state_.gLanguage;
    // Qt's own texts first: the windows opened again take them.
    UseQtLanguage(state_.gLanguage == Language::Chinese);
    Change_Language();
    // The editors are closed and not retitled in place; only the channel editor is opened again,
    // in the new language.
    CloseCurAllWindows();
    ShowChildForm(kFrmCommChInfo);
    cascade();
}

void MainWindow::fillWindowMenu() {
    for (QAction* a : windowMenu_->actions())
        if (a->property("windowListEntry").toBool()) {
            windowMenu_->removeAction(a);
            a->deleteLater();
        }
    const auto windows = mdi_->subWindowList();
    if (windows.isEmpty()) return;
    QAction* separator = windowMenu_->addSeparator();
    separator->setProperty("windowListEntry", true);
    int n = 1;
    for (QMdiSubWindow* sw : windows) {
        // The number is the entry's access key: the first window reads "&1" followed by its title.
        QAction* a = windowMenu_->addAction(QString("&%1 %2").arg(n++).arg(sw->windowTitle()));
        a->setProperty("windowListEntry", true);
        a->setCheckable(true);
        a->setChecked(sw == mdi_->activeSubWindow());
        // The entry holds a plain pointer to the window, which is why the list is built anew at
        // each opening of the menu.
        connect(a, &QAction::triggered, this, [this, sw] { BringToFront(mdi_, sw); });
    }
}

void MainWindow::openLanguageDialog() {
    LanguageDialog dlg(state_, this);
    dlg.exec();
    // The window applies the change as it becomes active again.
    applyLanguageChange();
}

void MainWindow::openModelInfoDialog() {
    // The editors commit to the current document before the dialog can change the model. Unless
    // the dialog asks for a new document, they stay closed afterwards.
    CloseCurAllWindows();
    ModelInfoDialog dlg(state_, prompter_, this);
    dlg.exec();
    if (dlg.newDocumentNeeded()) LoadNewDoc(false);
}

void MainWindow::openAbout() {
    AboutDialog dlg(state_.gLanguage, prompter_, this);
    dlg.exec();
}

void MainWindow::restorePlacement() {
    // Placements are stored in twips and turned into pixels here; closeEvent does the reverse with
    // TwipsOf.
    const auto pixels = [](const Placement& p) {
        return QRect(Twips(p.left), Twips(p.top), Twips(p.width), Twips(p.height));
    };
    // The kept place, fitted to the screen: never larger than it, never off it.
    // Left and top place the window's frame, its title bar included, as the
    // place is kept (pos() below); width and height are the window's own.
    const QRect place = PlaceOnScreen(pixels(ReadPlacement(store_)), pixels(Placement{}));
    resize(place.size());
    move(place.topLeft());
}

bool MainWindow::IsDataChanged() { return documents_.IsDataChanged(state_); }

bool MainWindow::OpenDataFile(const std::string& path) {
    return documents_.OpenDataFile(state_, prompter_, *this, path);
}

bool MainWindow::SaveDataFile() { return documents_.SaveDataFile(state_, prompter_, *this); }

void MainWindow::ShowChannelGrid() { ShowChildForm(kFrmCommChInfo); }

void MainWindow::SetCaption() { SetMainCaption(); }

void MainWindow::CascadeChildren() { cascade(); }

// close() leads to closeEvent, so this request can still be cancelled by the user there.
void MainWindow::CloseMainWindow() { close(); }

void MainWindow::closeEvent(QCloseEvent* event) {
    // Modified data is saved, or dropped on the user's word, before the
    // program ends; Cancel or a failed save keeps it running.
    if (!docCommands_.CanClose()) {
        event->ignore();
        return;
    }
    CloseCurAllWindows();
    // A minimized window stores no placement, so the one kept earlier remains for the next start.
    if (!isMinimized()) {
        const QRect g(pos(), size());
        WritePlacement(store_, {TwipsOf(g.x()), TwipsOf(g.y()), TwipsOf(g.width()), TwipsOf(g.height())});
    }
    documents_.SaveSetting(state_);
    event->accept();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The event comes both when the window gains and when it loses activation; only the gain
    // applies a language change.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) applyLanguageChange();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    // The layout follows the window; a resize never touches a radio session.
    QMainWindow::resizeEvent(event);
}

}  // namespace tmk
