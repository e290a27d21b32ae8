#pragma once
// Windows are placed from fixed positions and sizes. Those are where a
// window starts, never a reason to cut a text: after a window is built, and
// after each change of its captions, FitToText grows every control whose
// text needs more room at the current font and scale; what stands right of
// or below a grown control moves along, and the containers and the window
// grow with it. Nothing ever shrinks. The window is also kept as wide as its
// title needs in its title bar (FitTitle), also where a layout places its
// controls.
class QPlainTextEdit;
class QTableView;
class QWidget;

namespace tmk {

// Fits the window and everything in it (see above). A window of fixed size
// keeps a fixed size, the grown one; any other window is at least as large.
void FitToText(QWidget* window);

// The table's header captions wrap onto as many as `lines` lines: the fit
// makes the header high enough for them and widens a column only for a
// caption that so many lines cannot hold.
void WrapHeader(QTableView* table, int lines);

// The table shows all its rows and columns: the fit sizes it from its real
// header, row and column sizes, so that it never needs a scroll bar.
void ShowAllRows(QTableView* table);

// The height at which the box shows all of its text at its current width,
// without a scroll bar.
int WholeTextHeight(const QPlainTextEdit* box);

// The caption of the check box or option button takes two lines where one
// is too narrow for it; a label's caption wraps onto as many as it needs.
void WrapCaption(QWidget* control);

}  // namespace tmk
