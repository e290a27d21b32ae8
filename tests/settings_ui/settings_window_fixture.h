#pragma once
// What the settings window tests share: a user's pick in a list, a click
// on a box, typing into a box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace tmk::test {

inline QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    return items;
}

// The user opens the list and picks the item with this text.
inline void Pick(QComboBox* list, const QString& text) {
    const int index = list->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    list->setCurrentIndex(index);
    emit list->activated(index);
}

inline void Click(QCheckBox* box) { box->click(); }

inline void Key(QWidget* w, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}

inline void Type(QWidget* w, const QString& text) {
    for (QChar c : text) Key(w, c.unicode() >= 'a' && c.unicode() <= 'z' ? c.toUpper().unicode() : c.unicode(), c);
}

// Shows the window as the active one so that its boxes can hold the focus.
inline void Activate(QWidget* w) {
    w->show();
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
}

}  // namespace tmk::test
