#pragma once
// Whether the user changed an editor since the window placed a value in it:
// the one question every conclusion of an edit asks (a cell changed, Enter,
// a box left, the commit before a save, a write, the batch editor or a
// close). An editor the user never touched concludes to nothing.
#include <QString>

class QWidget;

namespace tmk {

// The window has just put the editor's value in place (shown a record,
// stored the user's edit and shown it again): from now on only the user
// changes it. A list's picks are counted from its first placing.
void MarkPlaced(QWidget* editor);
// A text box: its text differs from the text placed. A list: the user picked
// an item (by the mouse or the keys) since it was placed, whichever.
bool UserChanged(const QWidget* editor);
// The text a box or list showed when it was placed.
QString PlacedText(const QWidget* editor);

}  // namespace tmk
