#pragma once
// Drags the main window's splitter bar as a user does.
#include <QSplitter>
#include <QSplitterHandle>
#include <QTest>

namespace tmk::test {

// Drags the splitter bar sideways by `dx` pixels with the mouse.
inline void DragSplitter(QSplitter* splitter, int dx) {
    QSplitterHandle* bar = splitter->handle(1);
    const QPoint from(bar->width() / 2, bar->height() / 2);
    QTest::mousePress(bar, Qt::LeftButton, {}, from);
    QTest::mouseMove(bar, from + QPoint(dx, 0));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, from + QPoint(dx, 0));
}

}  // namespace tmk::test
