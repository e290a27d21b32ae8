#include "shell/ui/language_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "shell/lang/dialog_captions.h"
#include "shell/language_choice.h"
#include "shell/ui/widget_helpers.h"

namespace tmk {

LanguageDialog::LanguageDialog(AppState& state, QWidget* parent)
    : QDialog(parent), state_(state) {
    setObjectName("FrmSetLanguage");
    const Language lang = state_.gLanguage;
    setWindowTitle(QString::fromStdString(cap::gCapSetLanguage(lang)));
    label_ = new QLabel(QString::fromStdString(cap::gCapLanguageSelect(lang)));
    label_->setObjectName("Label1");
    combo_ = new QComboBox;
    combo_->setObjectName("Combo1");
    for (const std::string& item : LanguageItems(state_)) combo_->addItem(QString::fromStdString(item));
    SetComboText(combo_, QString::fromStdString(CurrentLanguageItem(state_)));
    label_->setBuddy(combo_);

    auto* ok = new QPushButton;
    ok->setObjectName("Command1");
    ok->setDefault(true);
    auto* cancel = new QPushButton;
    cancel->setObjectName("Command2");
    connect(ok, &QPushButton::clicked, this, [this] { onOK(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label_, 0, 0);
    grid->addWidget(combo_, 0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 1, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    SetCommandCaption(this, lang);
    EnterMovesFocus(this);
}

void LanguageDialog::onOK() {
    ChooseLanguage(state_, combo_->currentText().toStdString());
    accept();
}

}  // namespace tmk
