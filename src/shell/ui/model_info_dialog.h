#pragma once
// The model and band dialog: the model, and the band the document is made for.
#include <QDialog>

#include "shell/app_state.h"

class QComboBox;

namespace tmk {

class Prompter;

class ModelInfoDialog : public QDialog {
public:
    ModelInfoDialog(AppState& state, Prompter& prompter, QWidget* parent = nullptr);
    // True after OK confirmed a change: the new document is to be built.
    bool newDocumentNeeded() const { return changed_; }

private:
    void onOK();

    AppState& state_;
    Prompter& prompter_;
    QComboBox* models_;
    QComboBox* bands_;
    bool changed_ = false;
};

}  // namespace tmk
