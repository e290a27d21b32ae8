// Where the keyboard focus goes between controls and editor windows: the one
// rule that tells a leave for another control of the same window, and an
// editor window brought to the front getting its focus control back.
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

#include "main_window_fixture.h"
#include "support/user_events.h"
#include "widgets/window_focus.h"

namespace tmk::test {
namespace {

// What the rule said each time the control lost the focus.
class LeaveSpy : public QObject {
public:
    explicit LeaveSpy(QWidget* control) { control->installEventFilter(this); }
    std::vector<FocusMove> leaves;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut)
            leaves.push_back(WhereFocusWent(static_cast<QWidget*>(watched),
                                            static_cast<QFocusEvent*>(event)->reason(), QApplication::focusWidget()));
        return false;
    }
};

// A main window with a menu bar, a box outside its MDI area (as the tree
// is) and two editor windows of two boxes each in the area.
struct Desk {
    QMainWindow main;
    QLineEdit* outside = new QLineEdit;
    QMdiArea* area = new QMdiArea;
    QWidget* editors[2];
    QLineEdit* boxes[2][2];
    QMdiSubWindow* frames[2];
    int saves = 0;

    Desk() {
        QMenu* file = main.menuBar()->addMenu("&File");
        QObject::connect(file->addAction("&Save"), &QAction::triggered, [this] { ++saves; });
        main.menuBar()->addMenu("&Edit")->addAction("&Copy");
        auto* split = new QSplitter;
        split->addWidget(outside);
        split->addWidget(area);
        main.setCentralWidget(split);
        for (int e = 0; e < 2; ++e) {
            editors[e] = new QWidget;
            auto* layout = new QVBoxLayout(editors[e]);
            for (int b = 0; b < 2; ++b) layout->addWidget(boxes[e][b] = new QLineEdit("88.80"));
            frames[e] = area->addSubWindow(editors[e]);
            editors[e]->show();
        }
        main.resize(800, 600);
        main.show();
        QApplication::setActiveWindow(&main);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
    }
};

TEST(WindowFocus, TheRuleTellsWhereTheFocusWent) {
    App();
    const struct {
        const char* name;
        std::function<void(Desk&)> move;
        FocusMove went;
    } cases[] = {
        {"Tab to the other box of the window", [](Desk&) { PressKey(Qt::Key_Tab); }, FocusMove::AnotherControl},
        {"a click on the other box", [](Desk& d) { ClickAt(d.boxes[0][1]); }, FocusMove::AnotherControl},
        {"the window itself", [](Desk& d) { d.editors[0]->setFocus(); }, FocusMove::Nowhere},
        {"its frame", [](Desk& d) { d.frames[0]->setFocus(Qt::MouseFocusReason); }, FocusMove::Nowhere},
        {"no widget", [](Desk& d) { d.boxes[0][0]->clearFocus(); }, FocusMove::Nowhere},
        {"a click on a box outside the editors", [](Desk& d) { ClickAt(d.outside); }, FocusMove::AnotherWindow},
        {"a box of another editor", [](Desk& d) { d.boxes[1][0]->setFocus(Qt::MouseFocusReason); },
         FocusMove::AnotherWindow},
        {"Alt+F", [](Desk&) { PressKey(Qt::Key_F, Qt::AltModifier); }, FocusMove::Nowhere},
        {"a click on a menu's title", [](Desk& d) { OpenMenuByMouse(d.main.menuBar(), "&Edit"); },
         FocusMove::Nowhere},
        {"its context menu", [](Desk& d) { OpenContextMenu(d.boxes[0][0]); }, FocusMove::Nowhere},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Desk desk;
        desk.area->setActiveSubWindow(desk.frames[0]);
        desk.boxes[0][0]->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(desk.boxes[0][0]->hasFocus());
        LeaveSpy spy(desk.boxes[0][0]);
        c.move(desk);
        ASSERT_FALSE(spy.leaves.empty());
        EXPECT_EQ(spy.leaves.front(), c.went);
        while (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
    }

    // A top-level window: its own boxes, never the window itself.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QLineEdit* a = new QLineEdit;
    QLineEdit* b = new QLineEdit;
    layout->addWidget(a);
    layout->addWidget(b);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    LeaveSpy spy(a);
    a->setFocus();
    b->setFocus();
    a->setFocus();
    window.setFocus();
    EXPECT_EQ(spy.leaves, (std::vector<FocusMove>{FocusMove::AnotherControl, FocusMove::Nowhere}));
}

// A box watched by the rule hears of a leave only when the user moves on
// to another control of its window, and of another window taking the focus
// once; a menu over it (by Alt+letter or by the mouse, closed with Escape),
// its context menu, its window's frame or no widget leave it nothing, and
// where the focus goes after them decides. Back in the box, its caret and
// selection are as they were, so the key typed next replaces only what was
// selected.
TEST(WindowFocus, OnlyTheUserMovingOnLeavesABox) {
    App();
    using M = FocusMove;
    const struct {
        const char* name;
        std::function<void(Desk&)> move;
        std::vector<FocusMove> leaves;
        bool back;  // the focus is back in the box afterwards
    } cases[] = {
        {"Tab", [](Desk&) { PressKey(Qt::Key_Tab); }, {M::AnotherControl}, false},
        {"Backtab", [](Desk&) { PressKey(Qt::Key_Backtab, Qt::ShiftModifier); }, {M::AnotherControl}, false},
        {"a click on the other box", [](Desk& d) { ClickAt(d.boxes[0][1]); }, {M::AnotherControl}, false},
        {"Alt+F, Escape, Escape",
         [](Desk&) {
             PressKey(Qt::Key_F, Qt::AltModifier);
             PressKey(Qt::Key_Escape);
             PressKey(Qt::Key_Escape);
         },
         {}, true},
        {"a menu opened by the mouse, Escape, Escape",
         [](Desk& d) {
             OpenMenuByMouse(d.main.menuBar(), "&Edit");
             PressKey(Qt::Key_Escape);
             PressKey(Qt::Key_Escape);
         },
         {}, true},
        {"Alt+F, Escape, where Escape returns from the menus",
         [](Desk& d) {
             EscapeReturnsFromMenus(d.main.menuBar());
             PressKey(Qt::Key_F, Qt::AltModifier);
             PressKey(Qt::Key_Escape);
         },
         {}, true},
        {"a menu opened by the mouse, Escape, where Escape returns from the menus",
         [](Desk& d) {
             EscapeReturnsFromMenus(d.main.menuBar());
             OpenMenuByMouse(d.main.menuBar(), "&Edit");
             PressKey(Qt::Key_Escape);
         },
         {}, true},
        {"Alt+F, Save", [](Desk& d) {
             PressKey(Qt::Key_F, Qt::AltModifier);
             PressKey(Qt::Key_S);
             EXPECT_EQ(d.saves, 1);
         }, {}, true},
        {"Alt+F, Escape, a click on the other box",
         [](Desk& d) {
             PressKey(Qt::Key_F, Qt::AltModifier);
             PressKey(Qt::Key_Escape);
             ClickAt(d.boxes[0][1]);
         },
         {M::AnotherControl}, false},
        {"a menu opened by the mouse, Escape, a click outside the editors",
         [](Desk& d) {
             OpenMenuByMouse(d.main.menuBar(), "&Edit");
             PressKey(Qt::Key_Escape);
             ClickAt(d.outside);
         },
         {M::AnotherWindow}, false},
        {"the context menu, Escape",
         [](Desk& d) {
             OpenContextMenu(d.boxes[0][0]);
             PressKey(Qt::Key_Escape);
         },
         {}, true},
        {"the window's frame", [](Desk& d) { d.frames[0]->setFocus(Qt::MouseFocusReason); }, {}, true},
        {"another editor, outside, and back by a click on its frame's title",
         [](Desk& d) {
             ClickAt(d.boxes[1][0]);
             ClickAt(d.outside);
             ClickAt(d.frames[0], Qt::LeftButton, QPoint(d.frames[0]->width() / 2, 6));
         },
         {M::AnotherWindow}, true},
        {"another editor and back by a click on the other box",
         [](Desk& d) {
             ClickAt(d.boxes[1][0]);
             ClickAt(d.boxes[0][1]);
         },
         {M::AnotherWindow, M::AnotherControl}, false},
        {"outside and brought to the front",
         [](Desk& d) {
             ClickAt(d.outside);
             BringToFront(d.area, d.frames[0]);
         },
         {M::AnotherWindow}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<FocusMove> leaves;
        Desk desk;
        QLineEdit* box = desk.boxes[0][0];
        WatchFocus(box, [&leaves](FocusMove move) { leaves.push_back(move); });
        desk.area->setActiveSubWindow(desk.frames[0]);
        box->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(box->hasFocus());
        box->setSelection(1, 2);  // "8." of "88.80"
        c.move(desk);
        EXPECT_EQ(leaves, c.leaves);
        ASSERT_EQ(box->hasFocus(), c.back) << QApplication::focusWidget();
        if (!c.back) continue;
        EXPECT_EQ(box->selectedText(), "8.");
        PressKey(Qt::Key_9);
        EXPECT_EQ(box->text(), "8980");
    }
}

// A box whose text is selected when it is entered: entered by Tab, by
// Backtab, by a click, it has its whole text selected (the click puts no
// caret in its place); back from a menu, its context menu or another window
// it keeps its caret and selection.
TEST(WindowFocus, ABoxSelectsAllWhenEnteredOnly) {
    App();
    const struct {
        const char* name;
        std::function<void(Desk&)> move;
        QString selected;
    } cases[] = {
        {"Tab", [](Desk& d) { d.boxes[0][1]->setFocus(); PressKey(Qt::Key_Backtab, Qt::ShiftModifier); }, "88.80"},
        {"a click", [](Desk& d) { ClickAt(d.boxes[0][1]); ClickAt(d.boxes[0][0]); }, "88.80"},
        {"Alt+F, Escape, Escape",
         [](Desk&) {
             PressKey(Qt::Key_F, Qt::AltModifier);
             PressKey(Qt::Key_Escape);
             PressKey(Qt::Key_Escape);
         },
         ""},
        {"the context menu, Escape",
         [](Desk& d) {
             OpenContextMenu(d.boxes[0][0]);
             PressKey(Qt::Key_Escape);
         },
         ""},
        {"outside and brought to the front",
         [](Desk& d) {
             ClickAt(d.outside);
             BringToFront(d.area, d.frames[0]);
         },
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Desk desk;
        QLineEdit* box = desk.boxes[0][0];
        SelectAllOnEntry(box);
        desk.area->setActiveSubWindow(desk.frames[0]);
        box->setFocus(Qt::TabFocusReason);
        box->setCursorPosition(2);  // the user's caret, nothing selected
        c.move(desk);
        ASSERT_TRUE(box->hasFocus());
        EXPECT_EQ(box->selectedText(), c.selected);
        if (c.selected.isEmpty()) {
            EXPECT_EQ(box->cursorPosition(), 2);
        }
    }
}

// Brought to the front, an editor window gets back the control that had the
// focus in it, whether the focus was outside the editors or in another one,
// and no other control of it holds the focus on the way.
TEST(WindowFocus, AWindowBroughtToTheFrontGetsItsControlBack) {
    App();
    for (bool fromOtherEditor : {false, true}) {
        SCOPED_TRACE(fromOtherEditor ? "from another editor" : "from outside the editors");
        Desk desk;
        desk.area->setActiveSubWindow(desk.frames[0]);
        desk.boxes[0][1]->setFocus(Qt::MouseFocusReason);
        if (fromOtherEditor)
            desk.boxes[1][0]->setFocus(Qt::MouseFocusReason);
        else
            desk.outside->setFocus(Qt::MouseFocusReason);
        LeaveSpy first(desk.boxes[0][0]);
        LeaveSpy second(desk.boxes[0][1]);
        BringToFront(desk.area, desk.frames[0]);
        QApplication::processEvents();
        EXPECT_EQ(desk.area->activeSubWindow(), desk.frames[0]);
        EXPECT_EQ(QApplication::focusWidget(), desk.boxes[0][1]);
        EXPECT_TRUE(first.leaves.empty());
        EXPECT_TRUE(second.leaves.empty());
        // Brought to the front again while it has the focus: nothing moves.
        BringToFront(desk.area, desk.frames[0]);
        EXPECT_EQ(QApplication::focusWidget(), desk.boxes[0][1]);
        EXPECT_TRUE(second.leaves.empty());
    }
}

}  // namespace
}  // namespace tmk::test
