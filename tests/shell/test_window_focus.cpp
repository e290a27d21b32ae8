// Where the keyboard focus goes between controls and editor windows: the one
// rule that tells a leave for another control of the same window, and an
// editor window brought to the front getting its focus control back.
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSplitter>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

#include "main_window_fixture.h"
#include "widgets/window_focus.h"

namespace tmk::test {
namespace {

// What the rule said each time the control lost the focus.
class LeaveSpy : public QObject {
public:
    explicit LeaveSpy(QWidget* control) { control->installEventFilter(this); }
    std::vector<bool> leaves;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut)
            leaves.push_back(FocusMovedToAnotherControl(static_cast<QWidget*>(watched),
                                                        static_cast<QFocusEvent*>(event)->reason()));
        return false;
    }
};

// A main window with a box outside its MDI area (as the tree is) and two
// editor windows of two boxes each in the area.
struct Desk {
    QMainWindow main;
    QLineEdit* outside = new QLineEdit;
    QMdiArea* area = new QMdiArea;
    QWidget* editors[2];
    QLineEdit* boxes[2][2];
    QMdiSubWindow* frames[2];

    Desk() {
        auto* split = new QSplitter;
        split->addWidget(outside);
        split->addWidget(area);
        main.setCentralWidget(split);
        for (int e = 0; e < 2; ++e) {
            editors[e] = new QWidget;
            auto* layout = new QVBoxLayout(editors[e]);
            for (int b = 0; b < 2; ++b) layout->addWidget(boxes[e][b] = new QLineEdit);
            frames[e] = area->addSubWindow(editors[e]);
            editors[e]->show();
        }
        main.resize(800, 600);
        main.show();
        QApplication::setActiveWindow(&main);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
    }
};

TEST(WindowFocus, OnlyAnotherControlOfTheSameWindowIsALeave) {
    App();
    const struct {
        const char* name;
        std::function<void(Desk&)> move;
        bool leave;
    } cases[] = {
        {"the other box of the window", [](Desk& d) { d.boxes[0][1]->setFocus(Qt::TabFocusReason); }, true},
        {"a click on the other box",
         [](Desk& d) { QTest::mouseClick(d.boxes[0][1], Qt::LeftButton); }, true},
        {"the window itself", [](Desk& d) { d.editors[0]->setFocus(); }, false},
        {"its frame", [](Desk& d) { d.frames[0]->setFocus(Qt::MouseFocusReason); }, false},
        {"no widget", [](Desk& d) { d.boxes[0][0]->clearFocus(); }, false},
        {"a box outside the editors", [](Desk& d) { d.outside->setFocus(Qt::MouseFocusReason); }, false},
        {"a box of another editor", [](Desk& d) { d.boxes[1][0]->setFocus(Qt::MouseFocusReason); }, false},
        {"another editor activated", [](Desk& d) { d.area->setActiveSubWindow(d.frames[1]); }, false},
        {"a menu opening over it",
         [](Desk& d) {
             QMenu menu;
             menu.addAction("x");
             menu.popup(d.main.mapToGlobal(QPoint(5, 5)));
             QApplication::processEvents();
             menu.close();
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Desk desk;
        desk.area->setActiveSubWindow(desk.frames[0]);
        desk.boxes[0][0]->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(desk.boxes[0][0]->hasFocus());
        LeaveSpy spy(desk.boxes[0][0]);
        c.move(desk);
        QApplication::processEvents();
        ASSERT_FALSE(spy.leaves.empty());
        EXPECT_EQ(spy.leaves.front(), c.leave);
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
    EXPECT_EQ(spy.leaves, (std::vector<bool>{true, false}));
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
