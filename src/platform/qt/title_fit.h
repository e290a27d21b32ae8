#pragma once
// A window is at least as wide as its title needs in its title bar, so that
// the title never shows cut ("Progra…sWord"). A child window of a work area
// (QMdiSubWindow) has the bar Qt draws, measured exactly; a top-level window
// has the window manager's, whose font and buttons the program cannot ask
// for, so its need is an estimate (see title_fit.cpp).
class QWidget;

namespace tmk {

// The width at which the window shows its whole title: for a QMdiSubWindow
// from the bar the style draws; for a top-level window the estimate.
int TitleBarWidth(const QWidget* window);

// Keeps the window at least that wide from the moment it is shown, and again
// whenever its title changes. The window may be a top-level window (a dialog
// grows its layout by a row as wide as the title needs, a message box
// included; one without a layout grows itself) or the widget a work area
// shows in a child window (the widget grows, and the child window with it).
// Nothing ever shrinks.
void FitTitle(QWidget* window);

}  // namespace tmk
