#pragma once
// Where the keyboard focus goes between the controls and the windows of the
// program, and what that means for an editor, decided in one place from the
// widget that gets the focus and the reason Qt gives.
//
// A control is left only when the focus moves to another control of its
// window (Tab, Backtab, a click, a mnemonic): that concludes its edit. A menu
// (the menu bar, whether opened by Alt+letter or by the mouse, a popup, a
// context menu), the window itself or its frame, or no widget taking the
// focus leave the edit open, as if the focus had never moved; where the
// focus goes after them decides. Another window taking the focus commits
// only what the user changed.
#include <Qt>

#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QLineEdit;
class QMenuBar;
class QWidget;

namespace tmk {

// Where the focus went from a control.
enum class FocusMove {
    AnotherControl,  // another control of its window: the control is left
    AnotherWindow,   // an editor beside it, a message, a dialog, another program
    Nowhere,         // a menu, the window itself, its frame, no widget: the edit stays open
};

// The rule: `next` is the widget that has the focus now (none for no
// widget), `reason` the reason Qt gave the control losing it. A control's
// window is the editor window an MDI frame holds, or else its top-level
// window.
FocusMove WhereFocusWent(const QWidget* control, Qt::FocusReason reason, const QWidget* next);

// Watches the control's focus by the rule: `left` runs when the control is
// left for another control of its window, and when another window takes the
// focus from it (once, until the control has the focus again); never for a
// menu, the window itself or no widget. The focus leaving for a menu and
// then going on to another control or window runs it then. Every text box
// watched keeps its caret and selection while the focus is away: the keys
// typed when it comes back act on them as before.
void WatchFocus(QWidget* control, std::function<void(FocusMove)> left);

// The box selects its whole text when it is entered: by the user (Tab,
// Backtab, a click into it, a mnemonic) or by the program's own focus;
// `entered` (when given) runs first. Coming back from a menu, a context
// menu or another window it is not entered: its caret and selection are as
// they were.
void SelectAllOnEntry(QLineEdit* box, std::function<void()> entered = {});

// Called first in the destructor of a window whose controls' rules call
// back into it: its controls are watched no more, so the focus leaving them
// while they are destroyed runs nothing.
void StopWatchingFocus(QWidget* window);

// Every text box of the window keeps its caret and selection while the
// focus is away, as WatchFocus does.
void KeepSelectionWhileAway(QWidget* window);

// Escape closing a menu of the menu bar (opened by Alt+letter or by the
// mouse) gives the keyboard back at once to the control that had it, as it
// was: the menu bar keeps no keyboard focus of its own after its menu, so
// the keys typed next go on in that control.
void EscapeReturnsFromMenus(QMenuBar* bar);

// Brings an editor window of an MDI area to the front as the user's choice
// of it does (the tree, the Edit and Window menus, a button that shows a
// window): it becomes the active window and the keyboard focus returns to
// the control of it that had the focus last (its frame keeps that control),
// so the keys typed next reach that control. No control of the window is
// left for another one of it on the way, so no editor stores anything.
void BringToFront(QMdiArea* area, QMdiSubWindow* window);

}  // namespace tmk
