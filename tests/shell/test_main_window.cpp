// The main window driven as a user would: start-up in both languages,
// captions, tree, status bar, view commands and child windows.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QSplitterHandle>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include "platform/twips.h"
#include "main_window_fixture.h"
#include "shell/menu_captions.h"
#include "splitter_drag.h"

namespace tmk::test {
namespace {

// The root's caption comes first, then its direct children from top to bottom; deeper levels are
// not visited. The tree must already be built, because the root is used without a null check.
std::vector<std::string> TreeTexts(MainWindow& w) {
    auto* tree = w.findChild<QTreeWidget*>("TreeView1");
    std::vector<std::string> texts;
    QTreeWidgetItem* root = tree->topLevelItem(0);
    texts.push_back(root->text(0).toStdString());
    for (int i = 0; i < root->childCount(); ++i) texts.push_back(root->child(i)->text(0).toStdString());
    return texts;
}

// The labels are found by object name, so 3 looks up "Panel3". That label has to exist, as its
// text is read straight away.
std::string PanelText(MainWindow& w, int n) {
    return w.findChild<QLabel*>(QString("Panel%1").arg(n))->text().toStdString();
}

// Clicks a node the way the mouse does. The text is the caption on screen, so it depends on the
// language the window started in. The ASSERT leaves this helper alone when the caption is missing
// or ambiguous; the calling test carries on after it.
void ClickTreeNode(MainWindow& w, const QString& text) {
    auto* tree = w.findChild<QTreeWidget*>("TreeView1");
    const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    // The node must be inside the visible part of the tree before its rectangle is taken, or the
    // click would land outside the viewport.
    tree->scrollToItem(found.first());
    const QRect r = tree->visualItemRect(found.first());
    // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
    // tree widget around it.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, r.center());
}

TEST_F(MainWindowTest, StartsInEnglishWithCaptionsTreeAndStatus) {
    start(Language::English);
    window->show();
    EXPECT_EQ(window->windowTitle().toStdString(),
              "TMK27P[TMK27P:476 - 477.995 MHz][File Name:new.dat]");
    EXPECT_EQ(PanelText(*window, 1), "");
    EXPECT_EQ(PanelText(*window, 2), "TMK27P[476 - 477.995 MHz]");
    EXPECT_EQ(PanelText(*window, 3), "COM3");
    EXPECT_EQ(TreeTexts(*window),
              (std::vector<std::string>{"TMK27P", "Channel Information", "Function Setup",
                                        "Key Setting", "Radio Setting", "Embedded Message",
                                        "Local Message"}));
    // Going through the caption table itself means that an entry added there is checked here
    // without a change to the test.
    for (const MenuCaption& c : kMenuCaptions)
        EXPECT_EQ(window->action(c.item)->text().toStdString(), c.text.english) << c.name;
    // The band "476 - 477.995 MHz" has neither DTMF nor the batch editor; no test mode.
    EXPECT_FALSE(window->action(MenuItem::mnuDTMF)->isVisible());
    EXPECT_FALSE(window->action(MenuItem::MnuBatch)->isVisible());
    EXPECT_FALSE(window->action(MenuItem::mnuTestData)->isVisible());
    // Tooltips carry the ampersand; the panel's close button reads 关闭 always.
    auto tip = [&](const char* key) {
        // The keys are object names. Some are Chinese even in an English window, hence the UTF-8
        // conversion before the lookup.
        return window->findChild<QAction*>(QString::fromUtf8(key))->toolTip().toStdString();
    };
    EXPECT_EQ(tip("新建"), "&New");
    EXPECT_EQ(tip("打开"), "&Open");
    EXPECT_EQ(tip("保存"), "&Save");
    EXPECT_EQ(tip("ReadRadio"), "&Read from Radio");
    EXPECT_EQ(tip("CommSet"), "Set &COM");
    EXPECT_EQ(tip("WriteRadio"), "&Write to Radio");
    EXPECT_EQ(tip("About"), "&About TMK27P");
    EXPECT_EQ(window->findChild<QToolButton*>("Toolbar1")->toolTip().toStdString(), "关闭");
    // The channel grid opened once on the new document.
    EXPECT_EQ(gridOpens, 1);
    // The count above proves that the grid was opened; this proves that it is still registered as
    // an open child form.
    EXPECT_NE(window->findChildForm(kFrmCommChInfo), nullptr);
}

TEST_F(MainWindowTest, StartsInChineseWithCaptionsTreeAndStatus) {
    start(Language::Chinese);
    EXPECT_EQ(window->windowTitle().toStdString(),
              "TMK27P[TMK27P:476 - 477.995 MHz][文件名:new.dat]");
    EXPECT_EQ(PanelText(*window, 3), "通信口3");
    EXPECT_EQ(TreeTexts(*window),
              (std::vector<std::string>{"TMK27P", "信道信息(C)", "功能设定(O)", "键设置(K)",
                                        "收音机设置(R)", "嵌入信息(M)", "本机信息(L)"}));
    for (const MenuCaption& c : kMenuCaptions)
        EXPECT_EQ(window->action(c.item)->text().toStdString(), c.text.chinese) << c.name;
    // The button is found under the same object name as in the English test; its tooltip is what
    // changes with the language.
    EXPECT_EQ(window->findChild<QAction*>(QString::fromUtf8("新建"))->toolTip().toStdString(),
              "新建(&N)");
}

// Builds a window for each pairing of two bands with test mode off and on, and compares the node
// keys and the menu items that depend on them. Against the 476 band, 400 - 480 MHz adds N5 between
// N7 and N8; test mode adds N10 just before N9.
TEST_F(MainWindowTest, TreeAndMenusFollowBandAndTestMode) {
    struct Case {
        const char* band;
        bool testMode;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"476 - 477.995 MHz", false, {"N0", "N1", "N2", "N3", "N7", "N8", "N9"}},
        {"476 - 477.995 MHz", true, {"N0", "N1", "N2", "N3", "N7", "N8", "N10", "N9"}},
        {"400 - 480 MHz", false, {"N0", "N1", "N2", "N3", "N7", "N5", "N8", "N9"}},
        {"400 - 480 MHz", true, {"N0", "N1", "N2", "N3", "N7", "N5", "N8", "N10", "N9"}},
    };
    for (const Case& c : cases) {
        // Band and test mode go into the document before start, so that the window is built from
        // them.
        state.doc.gBandStr = c.band;
        state.doc.gTestMode = c.testMode;
        start(Language::English);
        auto* tree = window->findChild<QTreeWidget*>("TreeView1");
        // The expected lists begin with N0 for the root, so this one does too. The children's keys
        // are then read from their UserRole data, which does not depend on the captions.
        std::vector<std::string> keys{"N0"};
        QTreeWidgetItem* root = tree->topLevelItem(0);
        EXPECT_TRUE(root->isExpanded());
        for (int i = 0; i < root->childCount(); ++i)
            keys.push_back(root->child(i)->data(0, Qt::UserRole).toString().toStdString());
        EXPECT_EQ(keys, c.keys) << c.band << " " << c.testMode;
        // One side is made a std::string so that the characters are compared; two plain C strings
        // would compare their addresses.
        const bool outside476 = std::string(c.band) != "476 - 477.995 MHz";
        // An action's visibility is its own property, so it can be checked here although the
        // window has not been shown.
        EXPECT_EQ(window->action(MenuItem::mnuDTMF)->isVisible(), outside476);
        EXPECT_EQ(window->action(MenuItem::MnuBatch)->isVisible(), outside476);
        EXPECT_EQ(window->action(MenuItem::mnuTestData)->isVisible(), c.testMode);
        // The window is destroyed before the next pass changes the band and test mode in the
        // document it was built from.
        window.reset();
    }
}

TEST_F(MainWindowTest, TreeNodeOpensItsWindowOnceAndRootDoesNothing) {
    start(Language::English);
    window->show();
    window->CloseCurAllWindows();
    EXPECT_TRUE(window->mdiArea()->subWindowList().isEmpty());
    // The one close is that of the grid which start had opened, so the clicks below begin with an
    // empty MDI area.
    EXPECT_EQ(closes, 1);
    ClickTreeNode(*window, "TMK27P");
    EXPECT_TRUE(window->mdiArea()->subWindowList().isEmpty());
    ClickTreeNode(*window, "Channel Information");
    EXPECT_EQ(window->mdiArea()->subWindowList().size(), 1);
    // One opening came from start and the second from this click; the click on the root added
    // none.
    EXPECT_EQ(gridOpens, 2);
    // A window that is open only gets the focus.
    trigger("mnuChannelInfo");
    EXPECT_EQ(window->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(gridOpens, 2);
}

// An item stays disabled until there is something for it to run. The test first checks the
// disabled items, then supplies two commands and runs them from the toolbar, the menu and the
// tree.
TEST_F(MainWindowTest, ItemsWithoutTheirWindowOrCommandAreDisabled) {
    start(Language::English);
    for (MenuItem item : {MenuItem::mnuOptFeature, MenuItem::mnuKeyAssignm, MenuItem::mnuRadioSet,
                          MenuItem::mnuEmbeddedMsg, MenuItem::mnuReadFromRadio,
                          MenuItem::mnuWriteToRadio, MenuItem::mnuEMG, MenuItem::mnuComm})
        EXPECT_FALSE(window->action(item)->isEnabled()) << MenuCaptionOf(item).name;
    EXPECT_TRUE(window->action(MenuItem::mnuChannelInfo)->isEnabled());
    int reads = 0;
    // The command arrives after the window has loaded, and the item must be enabled at once. The
    // lambda holds a reference to a local counter, so it must not run after the test body ends.
    window->setCommand(MenuItem::mnuReadFromRadio, [&] { ++reads; });
    EXPECT_TRUE(window->action(MenuItem::mnuReadFromRadio)->isEnabled());
    window->findChild<QAction*>("ReadRadio")->trigger();
    trigger("mnuReadFromRadio");
    // One run came from the toolbar button and one from the menu item, so both lead to the same
    // command.
    EXPECT_EQ(reads, 2);
    // Local Message from its tree node, once its command exists.
    int infoReads = 0;
    window->setCommand(MenuItem::mnuEMG, [&] { ++infoReads; });
    // The click below needs a tree that is on screen, whereas triggering an action, as above, does
    // not.
    window->show();
    ClickTreeNode(*window, "Local Message");
    EXPECT_EQ(infoReads, 1);
}

TEST_F(MainWindowTest, ViewCommandsAndPanelCloseButton) {
    start(Language::English);
    // A child widget counts as visible only while its window is shown, so the isVisible checks on
    // the panel and the bars depend on this.
    window->show();
    auto* panel = window->findChild<QWidget*>("Picture1");
    auto* toolbar = window->findChild<QToolBar*>("tbToolBar");
    for (const char* name : {"mnuTreeView", "mnuViewToolbar", "mnuViewStatusBar"})
        EXPECT_TRUE(window->findChild<QAction*>(name)->isChecked()) << name;

    // The panel's own close button must also clear the check mark in the View menu. Otherwise the
    // next trigger of mnuTreeView would uncheck the item instead of bringing the panel back.
    window->findChild<QToolButton*>("Toolbar1")->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(window->action(MenuItem::mnuTreeView)->isChecked());
    trigger("mnuTreeView");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(window->action(MenuItem::mnuTreeView)->isChecked());

    trigger("mnuViewToolbar");
    EXPECT_FALSE(toolbar->isVisible());
    trigger("mnuViewToolbar");
    EXPECT_TRUE(toolbar->isVisible());
    trigger("mnuViewStatusBar");
    EXPECT_FALSE(window->statusBar()->isVisible());
    trigger("mnuViewStatusBar");
    EXPECT_TRUE(window->statusBar()->isVisible());

    // The splitter keeps the panel at least 300 twips wide and the MDI area visible.
    auto* splitter = window->findChild<QSplitter*>("CommandMove");
    // Asks for a panel one pixel wide; the splitter must hold it at its minimum. At 15 twips to
    // the pixel, 300 twips are 20 pixels.
    splitter->setSizes({1, 2000});
    EXPECT_GE(splitter->sizes()[0], Twips(300));
    // A QSplitter lets a collapsible child shrink to nothing when it is given size 0, so a result
    // above 0 shows that the MDI area cannot be collapsed.
    splitter->setSizes({5000, 0});
    EXPECT_GT(splitter->sizes()[1], 0);

    // The Window menu lists the open editor windows after its own items.
    QMenu* windowMenu = window->findChild<QMenu*>("mnuWindow");
    // The menu is not really opened here, so the signal that makes it refresh its window list is
    // sent by hand.
    emit windowMenu->aboutToShow();
    EXPECT_EQ(windowMenu->actions().size(), 5);  // Cascade, separator, Close All, separator, the grid
    trigger("mnuCloseAll");
    EXPECT_TRUE(window->mdiArea()->subWindowList().isEmpty());
    emit windowMenu->aboutToShow();
    // With no editor window left, the second separator goes as well, leaving Cascade, a separator
    // and Close All. The refresh must therefore remove the entries that the earlier one added.
    EXPECT_EQ(windowMenu->actions().size(), 3);
}

// The panel starts fitted to its tree; while the tree stays the same, only
// the splitter changes its width.
TEST_F(MainWindowTest, TreePanelKeepsTheUsersWidthForTheSameTree) {
    // The captions differ in length between the languages, so the fitted starting width is checked
    // for both.
    for (Language lang : {Language::English, Language::Chinese}) {
        start(lang);
        window->show();
        // Widths are final once the window is exposed and laid out; measured earlier, they could
        // still change.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        auto* splitter = window->findChild<QSplitter*>("CommandMove");
        auto* panel = window->findChild<QWidget*>("Picture1");
        // It starts at its designed width, wider where a node would be cut.
        auto* tree = window->findChild<QTreeWidget*>("TreeView1");
        EXPECT_GE(panel->width(), Twips(2565));
        // itemBelow walks the displayed rows from the root downwards and returns null after the
        // last. For each row, the left edge plus the width of its text must fit in the viewport.
        for (QTreeWidgetItem* node = tree->topLevelItem(0); node; node = tree->itemBelow(node))
            EXPECT_LE(tree->visualItemRect(node).left() + tree->fontMetrics().horizontalAdvance(node->text(0)),
                      tree->viewport()->width())
                << node->text(0).toStdString();
        // The second drag starts from the width the first one left. A panel that began at 171
        // pixels would go to 111 and then to 201, so both a narrower and a wider panel than the
        // fitted one are tried.
        for (int dx : {-60, 90}) {
            const int dragged = panel->width() + dx;
            DragSplitter(splitter, dx);
            // Makes sure the drag moved the splitter by the full distance, so that the check after
            // the rebuilds compares with a width the user really set.
            ASSERT_EQ(panel->width(), dragged);
            // The same tree is rebuilt when the channel grid opens, after File >
            // New and when the captions are applied again: the panel keeps the
            // user's width.
            window->LoadTree();
            trigger("mnuFileNew");
            window->Change_Language();
            EXPECT_EQ(panel->width(), dragged);
        }
        window.reset();
    }
}

// QMainWindow by default answers a right click on its toolbars or menu bar with a menu that can
// hide toolbars. The test sends such clicks and expects no popup, with the toolbar and its check
// mark unchanged.
TEST_F(MainWindowTest, ToolbarAndMenuBarHaveNoContextMenu) {
    start(Language::English);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    auto* toolbar = window->findChild<QToolBar*>("tbToolBar");
    // The targets are the toolbar itself, the button of its first action and the menu bar, as a
    // click on a button reaches a different widget from a click beside it.
    QWidget* const targets[] = {toolbar, toolbar->widgetForAction(toolbar->actions().first()),
                                window->menuBar()};
    for (QWidget* target : targets) {
        const QPoint at(target->width() - 4, target->height() / 2);
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        // sendEvent returns after the event has been handled, so a popup opened by it would
        // already be active on the next line.
        QApplication::sendEvent(target, &click);
        QWidget* popup = QApplication::activePopupWidget();
        EXPECT_EQ(popup, nullptr) << target->metaObject()->className();
        // A popup left open would be found again for the next target and blamed on it.
        if (popup) popup->close();
    }
    EXPECT_TRUE(toolbar->isVisible());
    EXPECT_TRUE(window->action(MenuItem::mnuViewToolbar)->isChecked());
}

// One menu as shown: its items' captions in order, "-" for a separator.
std::vector<std::string> MenuTexts(QMenu* menu) {
    std::vector<std::string> texts;
    // Hidden actions are listed too. That is why the expected Edit menu holds DTMF, Test Data
    // Information and Batch ChannelEdit, although the default band without test mode hides them.
    for (QAction* a : menu->actions()) texts.push_back(a->isSeparator() ? "-" : a->text().toStdString());
    return texts;
}

TEST_F(MainWindowTest, MenuBarAndToolbarInTheirOrderInBothLanguages) {
    struct Menu {
        const char* name;
        std::vector<std::string> english, chinese;
    };
    const Menu menus[] = {
        {"mnuFile", {"&New", "&Open", "&Save", "Save &As", "-", "E&xit"},
         {"新建(&N)", "打开(&O)", "保存(&S)", "另存为(&A)", "-", "退出(&X)"}},
        {"mnuModel", {"&Model Information"}, {"机型信息(&M)"}},
        {"mnuEdit",
         {"&Channel Information", "-", "&Function Setup", "&Key Setting", "&Radio Setting", "-", "&DTMF", "-",
          "Embedded &Message", "&Local Message", "Test Data &Information", "-", "&Batch ChannelEdit"},
         {"信道信息(&C)", "-", "功能设定(&O)", "键设置(&K)", "收音机设置(&R)", "-", "DTMF(双音多频)(&D)", "-",
          "嵌入信息(&M)", "本机信息(&L)", "测试数据(&I)", "-", "批信道编辑(&B)"}},
        {"mnuProgram", {"&Read from Radio", "&Write to Radio", "-", "&PassWord"},
         {"从对讲机读取数据(&R)", "向对讲机写入数据(&W)", "-", "密码(&P)"}},
        {"mnuSet", {"Set &COM", "Set &Language"}, {"串口设置(&C)", "语言设置(&L)"}},
        {"mnuView", {"Tree &View", "-", "&Toolbar", "&Status Bar"}, {"树视图(&V)", "-", "工具栏(&T)", "状态栏(&S)"}},
        {"mnuWindow", {"&Cascade", "-", "Close All &Windows"}, {"层叠(&C)", "-", "关闭所有窗口(&W)"}},
        {"mnuHelp", {"&About TMK27P"}, {"关于 TMK27P(&A)"}},
    };
    for (Language lang : {Language::English, Language::Chinese}) {
        start(lang);
        const bool english = lang == Language::English;
        std::vector<std::string> bar;
        for (QAction* a : window->menuBar()->actions()) bar.push_back(a->text().toStdString());
        EXPECT_EQ(bar, english ? (std::vector<std::string>{"&File", "&Model", "&Edit", "&Program", "&Setting",
                                                           "&View", "&Window", "&Help"})
                               : (std::vector<std::string>{"文件&F", "机型(&M)", "编辑(E)", "编程(&P)", "设置(&S)",
                                                           "视图(&V)", "窗口(&W)", "帮助(&H)"}));
        // The Window menu is compared without its aboutToShow signal, so its list has the three
        // fixed items even though the channel grid is open.
        for (const Menu& m : menus)
            EXPECT_EQ(MenuTexts(window->findChild<QMenu*>(m.name)), english ? m.english : m.chinese) << m.name;
        // The shortcuts are the same in both languages, whatever letter the caption marks.
        EXPECT_EQ(window->action(MenuItem::mnuFileNew)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
        EXPECT_EQ(window->action(MenuItem::mnuFileOpen)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        // The toolbar: keys left to right, a bar between the groups, each
        // tooltip the caption of its menu item.
        std::vector<std::string> keys, tips;
        for (QAction* a : window->findChild<QToolBar*>("tbToolBar")->actions()) {
            // Separators enter the keys as "-" but are left out of the tooltips, which gives nine
            // keys and seven tooltips.
            keys.push_back(a->isSeparator() ? "-" : a->objectName().toStdString());
            if (!a->isSeparator()) tips.push_back(a->toolTip().toStdString());
        }
        EXPECT_EQ(keys, (std::vector<std::string>{"新建", "打开", "保存", "-", "ReadRadio", "CommSet", "WriteRadio",
                                                  "-", "About"}));
        EXPECT_EQ(tips, english ? (std::vector<std::string>{"&New", "&Open", "&Save", "&Read from Radio", "Set &COM",
                                                            "&Write to Radio", "&About TMK27P"})
                                : (std::vector<std::string>{"新建(&N)", "打开(&O)", "保存(&S)", "从对讲机读取数据(&R)",
                                                            "串口设置(&C)", "向对讲机写入数据(&W)",
                                                            "关于 TMK27P(&A)"}));
        window.reset();
    }
}

TEST_F(MainWindowTest, PlacementDefaultsAndIsKeptUnlessMinimised) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    start(Language::English);
    // The default place, cut to the screen where the screen is smaller; left
    // and top are those of the window's frame, its title bar included.
    EXPECT_EQ(window->pos(),
              QPoint(std::min(Twips(100), screen.width() - std::min(Twips(14500), screen.width())), Twips(100)));
    // 14500 twips are about 966 pixels. A screen 1920 wide keeps that width and the default left;
    // on one 800 wide the window is 800 wide and its left becomes 0.
    EXPECT_EQ(window->geometry().width(), std::min(Twips(14500), screen.width()));
    window->show();
    // move places the frame while resize sets the size inside it, so the kept left and top include
    // the title bar and the kept width and height do not.
    window->move(30, 40);
    window->resize(900, 600);
    trigger("mnuFileExit");
    // Pixels are kept as twips, 15 to each: 30 becomes 450, 40 becomes 600, 900 becomes 13500 and
    // 600 becomes 9000.
    EXPECT_EQ(store.values["MainLeft"], "450");
    EXPECT_EQ(store.values["MainTop"], "600");
    EXPECT_EQ(store.values["MainWidth"], "13500");
    EXPECT_EQ(store.values["MainHeight"], "9000");
    EXPECT_EQ(documents.settingSaves, 1);
    window.reset();

    // Read back at 15 twips to the pixel, 1500 gives a left of 100 and 6000 a width of 400. The
    // unreadable height falls back to 10500 twips, which is 700 pixels or the screen's height if
    // that is less.
    store.values["MainLeft"] = "1500";
    store.values["MainWidth"] = "6000";
    store.values["MainHeight"] = "tall";  // not a number: its default
    start(Language::English);
    EXPECT_EQ(window->pos().x(), 100);
    EXPECT_EQ(window->geometry().width(), 400);
    EXPECT_EQ(window->geometry().height(), std::min(10500 / 15, screen.height()));
    window->showMinimized();
    window->close();
    EXPECT_EQ(store.values["MainLeft"], "1500");
}

TEST_F(MainWindowTest, AKeptPlaceOffOrLargerThanTheScreenIsFittedToIt) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The first two values are the ends of the 32-bit integer range, where adding a width to the
    // left edge in int could overflow. The zero is an ordinary place with a size that is far too
    // large.
    for (const char* left : {"-2147483648", "2147483647", "0"}) {
        store.values["MainLeft"] = left;
        store.values["MainTop"] = left;
        store.values["MainWidth"] = "2147483647";
        store.values["MainHeight"] = "2147483647";
        start(Language::English);
        EXPECT_TRUE(screen.contains(window->geometry())) << left;
        EXPECT_EQ(window->geometry().topLeft(), screen.topLeft()) << left;  // a window the size of the screen
        window->show();
        trigger("mnuFileExit");
        for (const char* key : {"MainLeft", "MainTop"}) {  // what is kept is on the screen
            // What is kept must be a whole number, as stoi throws on text that does not start with
            // one.
            const int twips = std::stoi(store.values[key]);
            EXPECT_GE(twips, 0) << key;
            EXPECT_LT(twips, (screen.x() + screen.width()) * 15) << key;
        }
        // On a screen 1920 pixels wide this allows up to 28800 twips, so the huge width read at
        // start must have been replaced by the fitted one.
        EXPECT_LE(std::stoi(store.values["MainWidth"]), screen.width() * 15);
        window.reset();
    }
}

}  // namespace
}  // namespace tmk::test
