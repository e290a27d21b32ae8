#pragma once
// What the settings editor windows share: closing the MDI frame that holds
// them, label placement, and list filling that fires no change.
#include <QString>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QWidget;

namespace tmk {

// Closes the window's MDI frame, or the window itself when it has none.
void CloseEditorForm(QWidget* window);
// Moves the label so that its right edge lies 100 twips left of the control,
// vertically centred on it.
void PlaceLabelBefore(QLabel* label, const QWidget* control);
// Replaces the items of a list, firing no change.
void FillList(QComboBox* list, const std::vector<std::string>& items);
// Selects the item (or nothing for -1), firing no change.
void SelectQuietly(QComboBox* list, int index);

}  // namespace tmk

#include <functional>

#include "widgets/window_focus.h"

class QLineEdit;
class QTableWidget;

namespace tmk {

// The box rules of the editors: Ctrl+C, Ctrl+V and Ctrl+X do nothing,
// onLeft runs when the box is left for another control of its window or
// another window takes the focus from it (WatchFocus: a menu opening over
// it leaves nothing), and onEnter (when given) takes Enter in place of the
// box.
using BoxLeft = std::function<void(FocusMove)>;
void InstallBoxKeys(QWidget* box, BoxLeft onLeft, std::function<void()> onEnter = {});
// A grid of numbered rows: column 0 holds the fixed numbers 1, 2, ... on
// the button colour, column 1 the values; both centred. Sizes in twips. Tab
// moves the focus to the next control, never to the next row, also from the
// grid's floating editor.
void SetUpNumberedGrid(QTableWidget* grid, int rowHeight, int numberWidth, int valueWidth);
// Moves the focus from the control to the next one, as Tab does.
void FocusNextControl(QWidget* control);
// Called first in an editor's destructor: its controls stop calling back
// into it (losing the focus while they are destroyed stores nothing).
void ReleaseEditorForm(QWidget* window);

}  // namespace tmk
