#pragma once
// The language dialog: English and Chinese after a Chinese start, English
// alone after an English start.
#include <QDialog>

#include "shell/app_state.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tmk {

class LanguageDialog : public QDialog {
public:
    LanguageDialog(AppState& state, QWidget* parent = nullptr);

private:
    void onOK();

    AppState& state_;
    QLabel* label_;
    QComboBox* combo_;
};

}  // namespace tmk
