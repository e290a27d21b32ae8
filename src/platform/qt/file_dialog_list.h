#pragma once
// The file list of the program's file dialogs (Qt's own dialog). Qt shows a
// file's size and date in the system's locale, whatever language the dialog
// speaks, and opens its columns at widths that cut a size or a date; here
// the list shows them in the locale given (that of the program's language),
// its columns have room for a typical row (a folder, a data file, its size
// and its date) and the dialog opens wide enough for them, within its screen.
#include <QLocale>
#include <QStringList>

class QFileDialog;

namespace tmk {

// Sets the dialog's list up before it is shown. `typicalTypes` are the
// texts the type column shows for a typical row (a folder's, a data
// file's).
void ShowFileList(QFileDialog& dialog, const QLocale& locale, const QStringList& typicalTypes);

}  // namespace tmk
