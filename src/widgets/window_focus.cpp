#include "widgets/window_focus.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace tmk {

namespace {

// The window a control belongs to: the editor window an MDI frame holds, or
// else the top-level window.
const QWidget* ControlWindow(const QWidget* control) {
    const QWidget* w = control;
    while (w && !w->isWindow() && !qobject_cast<const QMdiSubWindow*>(w->parentWidget())) w = w->parentWidget();
    return w;
}

}  // namespace

FocusMove WhereFocusWent(const QWidget* control, Qt::FocusReason reason, const QWidget* next) {
    // A menu never takes the focus from a control: opening one over it (a
    // popup, a context menu, the menu bar by Alt+letter or by the mouse)
    // leaves its edit open.
    if (reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason) return FocusMove::Nowhere;
    if (!next) return reason == Qt::ActiveWindowFocusReason ? FocusMove::AnotherWindow : FocusMove::Nowhere;
    if (next == control || qobject_cast<const QMenuBar*>(next) || next->window()->windowType() == Qt::Popup)
        return FocusMove::Nowhere;
    const QWidget* window = ControlWindow(control);
    if (!window) return FocusMove::AnotherWindow;
    // The window itself, its frame, the area that holds it.
    if (next == window || next->isAncestorOf(window)) return FocusMove::Nowhere;
    if (window->isAncestorOf(next))
        return reason == Qt::ActiveWindowFocusReason ? FocusMove::Nowhere : FocusMove::AnotherControl;
    return FocusMove::AnotherWindow;
}

namespace {

// One per watched control: tells its leaves by the rule, and keeps a text
// box's caret and selection while the focus is away from it.
class FocusWatcher : public QObject {
public:
    static constexpr const char* kName = "focusWatcher";

    explicit FocusWatcher(QWidget* control)
        : QObject(control), control_(control), kind_(control->metaObject()), box_(qobject_cast<QLineEdit*>(control)) {
        setObjectName(kName);
        control->installEventFilter(this);
    }

    static FocusWatcher* of(QWidget* control) {
        auto* watcher = static_cast<FocusWatcher*>(control->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
        return watcher ? watcher : new FocusWatcher(control);
    }

    void addLeft(std::function<void(FocusMove)> left) {
        if (left) left_.push_back(std::move(left));
    }

    void selectAllOnEntry(std::function<void()> entered) {
        if (entered) entered_.push_back(std::move(entered));
        selectAll_ = true;
    }

    bool eventFilter(QObject*, QEvent* event) override {
        // A control being destroyed loses the focus as a plain widget: it is
        // left by nobody.
        if (control_->metaObject() != kind_) return false;
        switch (event->type()) {
        case QEvent::FocusOut: focusOut(static_cast<QFocusEvent*>(event)->reason()); break;
        case QEvent::FocusIn: focusIn(static_cast<QFocusEvent*>(event)->reason()); break;
        case QEvent::MouseButtonPress:
            // The press of the click that entered the box would put the
            // caret in place of the selection (or start dragging it): it is
            // left out.
            if (clickPending_) {
                clickPending_ = false;
                swallowRelease_ = true;
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (swallowRelease_) {
                swallowRelease_ = false;
                return true;
            }
            break;
        default: break;
        }
        return false;
    }

private:
    enum class Away { No, Open, InAnotherWindow };

    void focusOut(Qt::FocusReason reason) {
        clickPending_ = swallowRelease_ = false;
        const FocusMove move = WhereFocusWent(control_, reason, QApplication::focusWidget());
        if (move == FocusMove::AnotherControl) {
            away(Away::No);
            runLeft(move);
            return;
        }
        if (away_ == Away::No) keepSelection();
        if (move == FocusMove::AnotherWindow) {
            const bool first = away_ != Away::InAnotherWindow;
            away(Away::InAnotherWindow);
            if (first) runLeft(move);
        } else if (away_ == Away::No) {
            away(Away::Open);
        }
    }

    void focusIn(Qt::FocusReason reason) {
        if (away_ != Away::No) {
            // Back from a menu or another window: nothing was left.
            away(Away::No);
            restoreSelection();
            return;
        }
        for (const auto& entered : entered_) entered();
        if (selectAll_ && box_) {
            box_->selectAll();
            clickPending_ = reason == Qt::MouseFocusReason;
        }
    }

    // While the control is away, the widget the focus goes on to decides:
    // another control of its window leaves it, another window takes it.
    void focusMoved(QWidget*, QWidget* now) {
        if (!now || now == control_ || control_->metaObject() != kind_) return;
        const FocusMove move = WhereFocusWent(control_, Qt::OtherFocusReason, now);
        if (move == FocusMove::AnotherControl) {
            away(Away::No);
            runLeft(move);
        } else if (move == FocusMove::AnotherWindow && away_ == Away::Open) {
            away(Away::InAnotherWindow);
            runLeft(move);
        }
    }

    void away(Away state) {
        away_ = state;
        if (state == Away::No) {
            QObject::disconnect(watching_);
            watching_ = {};
        } else if (!watching_) {
            watching_ = connect(qApp, &QApplication::focusChanged, this, &FocusWatcher::focusMoved);
        }
    }

    void runLeft(FocusMove move) {
        const QPointer<QObject> alive(this);
        for (std::size_t i = 0; i < left_.size() && alive; ++i) left_[i](move);
    }

    void keepSelection() {
        if (!box_) return;
        text_ = box_->text();
        start_ = box_->selectionStart();
        length_ = static_cast<int>(box_->selectedText().size());
        cursor_ = box_->cursorPosition();
    }

    void restoreSelection() {
        if (!box_) return;
        if (box_->text() != text_) {
            // The text was stored and shown anew meanwhile: a box whose
            // whole text was selected has its whole new text selected.
            if (start_ == 0 && length_ > 0 && length_ == text_.size()) box_->selectAll();
            return;
        }
        if (start_ < 0)
            box_->setCursorPosition(cursor_);
        else if (cursor_ == start_)
            box_->setSelection(start_ + length_, -length_);
        else
            box_->setSelection(start_, length_);
    }

    QWidget* control_;
    const QMetaObject* kind_;
    QLineEdit* box_;
    std::vector<std::function<void(FocusMove)>> left_;
    std::vector<std::function<void()>> entered_;
    bool selectAll_ = false;
    Away away_ = Away::No;
    QMetaObject::Connection watching_;
    bool clickPending_ = false;
    bool swallowRelease_ = false;
    QString text_;
    int start_ = -1, length_ = 0, cursor_ = 0;
};

}  // namespace

void WatchFocus(QWidget* control, std::function<void(FocusMove)> left) {
    FocusWatcher::of(control)->addLeft(std::move(left));
}

void SelectAllOnEntry(QLineEdit* box, std::function<void()> entered) {
    FocusWatcher::of(box)->selectAllOnEntry(std::move(entered));
}

void StopWatchingFocus(QWidget* window) {
    for (QObject* watcher : window->findChildren<QObject*>(FocusWatcher::kName)) delete watcher;
}

void KeepSelectionWhileAway(QWidget* window) {
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) WatchFocus(box, {});
}

namespace {

// Watches the menus of a menu bar: once one of them has closed on Escape
// and left the menu bar holding the keyboard, the menu bar lets it go.
class MenuEscape : public QObject {
public:
    explicit MenuEscape(QMenuBar* bar) : QObject(bar), bar_(bar) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
            static_cast<QMenu*>(watched)->parentWidget() == bar_) {
            QMetaObject::invokeMethod(this, [this] {
                if (!bar_->hasFocus()) return;
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(bar_, &escape);
            }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QMenuBar* bar_;
};

}  // namespace

void EscapeReturnsFromMenus(QMenuBar* bar) {
    auto* escape = new MenuEscape(bar);
    for (QAction* a : bar->actions())
        if (QMenu* menu = a->menu()) menu->installEventFilter(escape);
}

void BringToFront(QMdiArea* area, QMdiSubWindow* window) {
    area->setActiveSubWindow(window);
    // The focus was outside the window (in the tree, say, with the window
    // still the active one): the frame takes it and hands it on at once to
    // the control of the window that had it last.
    if (!window->isAncestorOf(QApplication::focusWidget())) window->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace tmk
