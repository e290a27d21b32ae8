#include "comm/ui/password_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "comm/ui/comm_captions.h"
#include "data/fixed_text.h"
#include "platform/qt/window_fit.h"
#include "platform/twips.h"
#include "widgets/typed_text_filter.h"
#include "widgets/widget_helpers.h"
#include "widgets/window_frames.h"

namespace tmk {

PasswordDialog::PasswordDialog(Language language, std::string& password, RecordTextCodec codec,
                               QWidget* parent)
    : QDialog(parent, kDialogFrame), password_(password), codec_(std::move(codec)) {
    setObjectName("FrmPassWord");
    setModal(true);
    setWindowTitle(QString::fromStdString(gCapProgramPassWord(language)));

    Label1 = new QLabel(QString::fromStdString(gCapPassWord(language)), this);
    Label1->setObjectName("Label1");
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setMaxLength(4);
    Text1->setEchoMode(QLineEdit::Password);
    Text1->setStyleSheet("lineedit-password-character: 42");  // "*"
    Text1->setContextMenuPolicy(Qt::NoContextMenu);
    Text1->setText(codec_.toText(password));
    // Every character is taken; the filter keeps the box's limit and gives
    // the masked box an Undo and Redo that bring back what it held (its own
    // Undo would only empty it).
    TypedTextFilter::Install(Text1, [](char32_t) { return true; });
    Label1->setBuddy(Text1);

    CommandOK = new QPushButton(this);
    CommandOK->setObjectName("CommandOK");
    CommandOK->setDefault(true);
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName("CommandCancel");
    SetOKCancelCaption(this, language);

    auto* row = new QHBoxLayout;
    row->setSpacing(Twips(50));  // the label stands 50 twips left of the box
    row->addWidget(Label1, 0, Qt::AlignRight);
    row->addWidget(Text1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(row);
    layout->addLayout(buttons);

    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { reject(); });
    FitToText(this);
}

void PasswordDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The box opens on the kept password, all of it selected: what the user
    // types replaces it (a full box would take no further key).
    Text1->setFocus();
    Text1->selectAll();
}

void PasswordDialog::CommandOK_Click() {
    password_ = TrimNullStr(codec_.toBytes(TypedTextFilter::Text(Text1)));
    accept();
}

}  // namespace tmk
