#pragma once
// Where the keyboard focus goes between the controls and the windows of the
// program, decided in one place. An editor stores the value of a box or list
// when the user leaves it for another control of the same window; whether
// that happened is this rule, for every editor.
#include <Qt>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace tmk {

// The window a control belongs to: the editor window an MDI frame holds, or
// else the top-level window.
const QWidget* ControlWindow(const QWidget* control);

// Called while `control` loses the focus for `reason`: whether the focus
// went to another control of the same window, the leave an editor concludes.
// None of these is one: a menu opening over the control, another window (an
// editor beside it, a message, another program) taking the focus, the window
// itself or its frame taking it (the window brought to the front), no widget
// taking it at all.
bool FocusMovedToAnotherControl(const QWidget* control, Qt::FocusReason reason);

// Brings an editor window of an MDI area to the front as the user's choice
// of it does (the tree, the Edit and Window menus, a button that shows a
// window): it becomes the active window and the keyboard focus returns to
// the control of it that had the focus last (its frame keeps that control),
// so the keys typed next reach that control. No control of the window is
// left for another one of it on the way, so no editor stores anything.
void BringToFront(QMdiArea* area, QMdiSubWindow* window);

// Every text box of the window keeps its selection and caret while another
// window has the focus, as the platform's own boxes do: brought back, the
// box takes the keys typed next as it would have before (they replace what
// was selected). Leaving a box for another control of its window, or a
// change of its text meanwhile, drops what was kept.
void KeepSelectionWhileAway(QWidget* window);

}  // namespace tmk
