#pragma once
// Helpers every window of the program uses: lookups in drop-down lists, the
// shared button captions, Enter moving to the next control, and the text
// boxes that show no context menu.
#include <QString>

#include <functional>

#include "data/radio_data.h"
#include "lang/lang_text.h"

class QComboBox;
class QDialog;
class QHBoxLayout;
class QWidget;

namespace tmk {

// The first item equal to the text; else the first item; "" for an empty list.
QString FindComboItem(const QComboBox* list, const QString& text);
// Selects the item FindComboItem finds; an empty list clears the selection.
void SetComboText(QComboBox* list, const QString& text);
// The item at the index; the first item for an index outside the list.
QString GetComboItem(const QComboBox* list, int index);
// The selected text as a whole number (halves to even), else the default.
int GetComboValue(const QComboBox* list, int defaultValue);
// Gives the target the source's items in the same order.
void CopyComboList(const QComboBox* source, QComboBox* target);
// The numbers of the channels of the table, ascending.
void SetCHComboList(QComboBox* list, const RadioDataRec& data);

// Button captions from the shared texts, found on the window by name:
// "CommandClose"; "CommandOK" and "CommandCancel"; "Command1" and "Command2".
void SetCloseHelpCaption(QWidget* window, Language lang);
void SetOKCancelCaption(QWidget* window, Language lang);
void SetCommandCaption(QWidget* window, Language lang);

// The OK ("Command1", default) and Cancel ("Command2") buttons of a dialog,
// right-aligned in a row; Cancel rejects the dialog.
QHBoxLayout* CommandButtons(QDialog* dialog, std::function<void()> onOK);

// Enter in a list or text box of the window moves the focus to the next control.
void EnterMovesFocus(QWidget* window);

// The text box shows no context menu while the window is loaded, and its
// standard one again after.
void SetTextNoMenu(QWidget* textBox);
void ResetTextMenu(QWidget* textBox);

}  // namespace tmk
