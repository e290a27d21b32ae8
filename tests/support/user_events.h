#pragma once
// The user's own events, as the window system delivers them: keys to the
// window that has the keyboard (an open menu first), clicks and right clicks
// through the window under the mouse, the menus of the menu bar and the
// context menus that Qt itself opens for them.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace tmk::test {

// The window that takes the keys now: an open menu, else the active window.
inline QWindow* KeyboardWindow() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup->windowHandle();
    QWidget* active = QApplication::activeWindow();
    return active ? active->windowHandle() : nullptr;
}

// A key as the user presses it: Alt+F opens the File menu, Escape closes a
// menu, a digit goes to the control with the focus.
inline void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWindow* window = KeyboardWindow();
    ASSERT_NE(window, nullptr);
    QTest::keyClick(window, key, modifiers);
    QApplication::processEvents();
}

inline void TypeKeys(const QString& text) {
    for (QChar c : text) {
        QWindow* window = KeyboardWindow();
        ASSERT_NE(window, nullptr);
        QTest::keyClick(window, c.toLatin1());
    }
    QApplication::processEvents();
}

// A click of the user's at a point of the widget (its centre by default),
// through the window that holds it.
inline void ClickAt(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, QPoint at = {-1, -1}) {
    if (at == QPoint(-1, -1)) at = widget->rect().center();
    QWidget* top = widget->window();
    QTest::mouseClick(top->windowHandle(), button, {}, widget->mapTo(top, at));
    QApplication::processEvents();
}

// The menu of the menu bar whose title is `title` (its mnemonic included,
// "&Edit"), opened by a click on the title.
inline QMenu* OpenMenuByMouse(QMenuBar* bar, const QString& title) {
    for (QAction* a : bar->actions()) {
        if (a->text() != title) continue;
        ClickAt(bar, Qt::LeftButton, bar->actionGeometry(a).center());
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_NE(menu, nullptr) << title.toStdString();
        return menu;
    }
    ADD_FAILURE() << "no menu " << title.toStdString();
    return nullptr;
}

// The context menu a right click on the widget opens.
inline QMenu* OpenContextMenu(QWidget* widget, QPoint at = {-1, -1}) {
    ClickAt(widget, Qt::RightButton, at);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    EXPECT_NE(menu, nullptr) << "no context menu";
    return menu;
}

// Chooses the item of a text box's context menu that Qt's own text names
// ("Cu&t", "Delete", "&Paste"), in the language Qt speaks now, by the keys.
inline void ChooseMenuItem(QMenu* menu, const char* qtText) {
    ASSERT_NE(menu, nullptr);
    const QString text = QCoreApplication::translate("QLineEdit", qtText);
    for (QAction* a : menu->actions()) {
        if (a->text().section('\t', 0, 0) != text) continue;
        ASSERT_TRUE(a->isEnabled()) << text.toStdString();
        menu->setActiveAction(a);
        QTest::keyClick(menu->windowHandle(), Qt::Key_Return);
        QApplication::processEvents();
        return;
    }
    ADD_FAILURE() << "no menu item " << text.toStdString();
}

}  // namespace tmk::test
