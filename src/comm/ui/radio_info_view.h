#pragma once
// FrmEMG: the machine and dealer information of the radio just read, display
// only. Every value sits in a disabled control; nothing is written back.
#include <QDialog>
#include <array>

#include "data/radio_data.h"
#include "platform/code_page.h"
#include "shell/lang/lang_text.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tmk {

class RadioInfoView : public QDialog {
public:
    RadioInfoView(Language language, const RadioInfoRec& info, CodePage codePage, QWidget* parent = nullptr);

    // Puts the values of the record into the controls.
    void ShowByData();

    std::array<QLineEdit*, 12> Text1{};  // Text1(4), the maintenance note, is the multi-line box below
    QPlainTextEdit* noteBox = nullptr;
    std::array<QComboBox*, 2> Combo1{};  // 0 the model, 1 the band
    QPushButton* CommandClose = nullptr;

private:
    const RadioInfoRec& info_;
    CodePage codePage_;
};

}  // namespace tmk
