/*
 * Builds the dialog from the open document's model and band, and on OK hands the two chosen texts
 * to ConfirmModelBand. Its result is kept for the caller, who reads it through newDocumentNeeded()
 * once the dialog has closed; without OK it stays false.
 */
#include "shell/ui/model_info_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "platform/qt/window_fit.h"
#include "shell/dialog_captions.h"
#include "shell/model_band.h"
#include "widgets/widget_helpers.h"
#include "widgets/window_frames.h"

namespace tmk {

ModelInfoDialog::ModelInfoDialog(AppState& state, Prompter& prompter, QWidget* parent)
    : QDialog(parent, kDialogFrame), state_(state), prompter_(prompter) {
    setObjectName("FrmModelInfo");
    const Language lang = state_.gLanguage;
    setWindowTitle(QString::fromStdString(cap::gCapModelInfo(lang)));
    auto* modelLabel = new QLabel(QString::fromStdString(cap::gCapModel(lang)));
    modelLabel->setObjectName("Label1_0");
    auto* bandLabel = new QLabel(QString::fromStdString(cap::gCapFrequency(lang)));
    bandLabel->setObjectName("Label1_1");
    models_ = new QComboBox;
    models_->setObjectName("Combo1");
    // The only entry is the document's own model, so OK passes that name back unchanged and just
    // the band can differ.
    models_->addItem(QString::fromStdString(state_.doc.gModelName));
    models_->setCurrentIndex(0);
    bands_ = new QComboBox;
    bands_->setObjectName("Combo2");
    for (const char* b : kModelInfoBands) bands_->addItem(QString::fromUtf8(b));
    SetComboText(bands_, QString::fromStdString(ModelInfoBandItem(state_.doc.gBandStr)));
    modelLabel->setBuddy(models_);
    bandLabel->setBuddy(bands_);

    auto* grid = new QGridLayout(this);
    // Holds the dialog at its layout's size hint, so the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(modelLabel, 0, 0, Qt::AlignRight);
    grid->addWidget(models_, 0, 1);
    grid->addWidget(bandLabel, 1, 0, Qt::AlignRight);
    grid->addWidget(bands_, 1, 1);
    grid->addLayout(CommandButtons(this, [this] { onOK(); }), 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    SetCommandCaption(this, lang);
    EnterMovesFocus(this);
    FitToText(this);
}

void ModelInfoDialog::onOK() {
    // Stored before accept(), which closes the dialog whatever the result; a false one closes it
    // with no new document asked for.
    changed_ = ConfirmModelBand(state_.doc, state_.gLanguage, prompter_,
                                models_->currentText().toStdString(),
                                bands_->currentText().toStdString());
    accept();
}

}  // namespace tmk
