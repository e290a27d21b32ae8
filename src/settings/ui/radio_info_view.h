#pragma once
// FrmEMG: the machine and dealer information of the radio just read, display
// only. Every value sits in a disabled control, the maintenance note in a box
// that looks and behaves alike but scrolls; nothing is written back.
#include <QDialog>
#include <array>

#include "data/radio_data.h"
#include "platform/code_page.h"
#include "lang/lang_text.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tmk {

class RadioInfoView : public QDialog {
public:
    RadioInfoView(Language language, const RadioInfoRec& info, CodePage codePage, QWidget* parent = nullptr);

    // The captions of the window, its labels and its Close button.
    void ChangShowByLanguage();
    // Puts the values of the record into the controls.
    void ShowByData();

    QLabel* Label2 = nullptr;
    std::array<QLabel*, 14> Label1{};
    std::array<QLineEdit*, 12> Text1{};  // Text1(4), the maintenance note, is the multi-line box below
    QPlainTextEdit* noteBox = nullptr;
    std::array<QComboBox*, 2> Combo1{};  // 0 the model, 1 the band
    QPushButton* CommandClose = nullptr;

private:
    // The height of the given number of text rows in the note box.
    int NoteRows(int rows) const;
    // Grows the note box to show the whole note.
    void ShowWholeNote();

    Language language_;
    const RadioInfoRec& info_;
    CodePage codePage_;
};

}  // namespace tmk
