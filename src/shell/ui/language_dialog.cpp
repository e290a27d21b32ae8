/*
 * Lets the user pick one of the languages offered by LanguageItems and, on OK, passes the choice
 * to ChooseLanguage; the dialog retitles no other window, which is left to its caller.
 */
#include "shell/ui/language_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "platform/qt/window_fit.h"
#include "shell/dialog_captions.h"
#include "shell/language_choice.h"
#include "widgets/widget_helpers.h"
#include "widgets/window_frames.h"

namespace tmk {

LanguageDialog::LanguageDialog(AppState& state, QWidget* parent)
    : QDialog(parent, kDialogFrame), state_(state) {
    setObjectName("FrmSetLanguage");
    // The dialog keeps the language it was opened in; a choice doesn't change its own captions.
    const Language lang = state_.gLanguage;
    setWindowTitle(QString::fromStdString(cap::gCapSetLanguage(lang)));
    label_ = new QLabel(QString::fromStdString(cap::gCapLanguageSelect(lang)));
    label_->setObjectName("Label1");
    combo_ = new QComboBox;
    combo_->setObjectName("Combo1");
    for (const std::string& item : LanguageItems(state_)) combo_->addItem(QString::fromStdString(item));
    SetComboText(combo_, QString::fromStdString(CurrentLanguageItem(state_)));
    label_->setBuddy(combo_);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(label_, 0, 0);
    grid->addWidget(combo_, 0, 1);
    grid->addLayout(CommandButtons(this, [this] { onOK(); }), 1, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    // This follows CommandButtons, which creates the buttons to be captioned.
    SetCommandCaption(this, lang);
    EnterMovesFocus(this);
    FitToText(this);
}

void LanguageDialog::onOK() {
    // The choice travels as the visible item text, so ChooseLanguage has to know the same texts
    // that LanguageItems put in the list.
    ChooseLanguage(state_, combo_->currentText().toStdString());
    accept();
}

}  // namespace tmk
