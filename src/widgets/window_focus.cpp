#include "widgets/window_focus.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace tmk {
namespace {

class SelectionKeeper : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = static_cast<QLineEdit*>(watched);
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // The box's own focus-out drops the selection after this, unless
            // a menu opens over it.
            kept_ = reason != Qt::PopupFocusReason && !FocusMovedToAnotherControl(box, reason);
            text_ = box->text();
            start_ = box->selectionStart();
            length_ = static_cast<int>(box->selectedText().size());
            cursor_ = box->cursorPosition();
        } else if (event->type() == QEvent::FocusIn && kept_) {
            kept_ = false;
            if (box->text() != text_) return false;
            if (start_ < 0)
                box->setCursorPosition(cursor_);
            else if (cursor_ == start_)
                box->setSelection(start_ + length_, -length_);
            else
                box->setSelection(start_, length_);
        }
        return false;
    }

private:
    bool kept_ = false;
    QString text_;
    int start_ = -1, length_ = 0, cursor_ = 0;
};

}  // namespace

const QWidget* ControlWindow(const QWidget* control) {
    const QWidget* w = control;
    while (w && !w->isWindow() && !qobject_cast<const QMdiSubWindow*>(w->parentWidget())) w = w->parentWidget();
    return w;
}

bool FocusMovedToAnotherControl(const QWidget* control, Qt::FocusReason reason) {
    // A menu opening over the control leaves the focus with it; activating
    // another window moves it between windows, never between controls.
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return false;
    const QWidget* next = QApplication::focusWidget();
    const QWidget* window = ControlWindow(control);
    return next && window && next != control && next != window && window->isAncestorOf(next);
}

void BringToFront(QMdiArea* area, QMdiSubWindow* window) {
    area->setActiveSubWindow(window);
    // The focus was outside the window (in the tree, say, with the window
    // still the active one): the frame takes it and hands it on at once to
    // the control of the window that had it last.
    if (!window->isAncestorOf(QApplication::focusWidget())) window->setFocus(Qt::ActiveWindowFocusReason);
}

void KeepSelectionWhileAway(QWidget* window) {
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) box->installEventFilter(new SelectionKeeper(box));
}

}  // namespace tmk
