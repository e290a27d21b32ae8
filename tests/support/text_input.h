#pragma once
// Text reaching a line box the ways a user brings it, as real events: pasted
// with Ctrl+V or from the box's own menu, dropped, composed by an input
// method; and the box's Undo and Redo by key or from its menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <algorithm>
#include <functional>
#include <vector>

namespace tmk::test {

// Text pasted with Ctrl+V from the clipboard.
inline void Paste(QLineEdit* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// Text dragged from elsewhere and dropped at the end of the box.
inline void Drop(QLineEdit* box, const QString& text) {
    QMimeData mime;
    mime.setText(text);
    const QPointF at(box->width() - 2, box->height() / 2);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
}

// Text reaching the box as an input method's result.
inline void Compose(QLineEdit* box, const QString& text) {
    QInputMethodEvent e;
    e.setCommitString(text);
    QApplication::sendEvent(box, &e);
}

inline void Undo(QLineEdit* box) { QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier); }

// Redo by the platform's first key for it (Ctrl+Y, or Ctrl+Shift+Z).
inline void Redo(QLineEdit* box) {
    const QKeyCombination key = QKeySequence::keyBindings(QKeySequence::Redo).value(0)[0];
    QTest::keyClick(box, key.key(), key.keyboardModifiers());
}

// Opens the box's own menu by a right click's event; calls `use` with each
// of the items named (as the box names them: "&Undo", "&Paste", "Delete"),
// then closes it.
inline void WithMenu(QLineEdit* box, const std::vector<const char*>& items, const std::function<void(QAction*)>& use) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), box->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(box, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
    for (const char* item : items) {
        const QString caption = QCoreApplication::translate("QLineEdit", item);
        const auto found = std::find_if(actions.begin(), actions.end(),
                                        [&](QAction* a) { return a->text().section('\t', 0, 0) == caption; });
        EXPECT_NE(found, actions.end()) << item;
        if (found != actions.end()) use(*found);
    }
    menu->close();
}

// An item of the box's own menu, which must be offered.
inline void FromMenu(QLineEdit* box, const char* item) {
    WithMenu(box, {item}, [item](QAction* a) {
        EXPECT_TRUE(a->isEnabled()) << item;
        if (a->isEnabled()) a->trigger();
    });
}

// Text pasted from the clipboard with the box's own menu.
inline void PasteFromMenu(QLineEdit* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    FromMenu(box, "&Paste");
}

}  // namespace tmk::test
