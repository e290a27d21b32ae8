#include "comm/ui/port_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "comm/ui/comm_captions.h"
#include "platform/qt/screen_place_qt.h"
#include "platform/qt/window_fit.h"
#include "platform/twips.h"
#include "widgets/elided_text.h"
#include "widgets/widget_helpers.h"
#include "widgets/window_frames.h"

namespace tmk {

PortDialog::PortDialog(Language language, int16_t& comPort, int16_t& handshaking,
                       PortDialogServices services, QWidget* parent)
    : QDialog(parent, kDialogFrame), comPort_(comPort), handshaking_(handshaking), services_(std::move(services)) {
    setObjectName("FrmComSet");
    setModal(true);
    setWindowTitle(QString::fromStdString(gCapSetCOM(language)));

    Label1 = new QLabel(QString::fromStdString(gCapCommPort(language)), this);
    Label1->setObjectName("Label1");
    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    Combo1->setMinimumWidth(Twips(1500));
    Label1->setBuddy(Combo1);
    LabelDevice = new QLabel(this);
    LabelDevice->setObjectName("LabelDevice");

    // The handshaking selector is hidden: it only carries the loaded value to OK.
    Label2 = new QLabel(QString::fromStdString(gCapHandshaking(language)), this);
    Label2->setObjectName("Label2");
    Label2->hide();
    Combo2 = new QComboBox(this);
    Combo2->setObjectName("Combo2");
    for (const char* item : gHandshakingItems) Combo2->addItem(item);
    Combo2->hide();

    CommandOK = new QPushButton(this);
    CommandOK->setObjectName("CommandOK");
    CommandOK->setDefault(true);
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName("CommandCancel");
    SetOKCancelCaption(this, language);

    grid_ = new QGridLayout;
    grid_->setHorizontalSpacing(Twips(100));  // each label 100 twips left of its list
    grid_->addWidget(Label1, 0, 0, Qt::AlignRight);
    // The list keeps its width when a long device text widens the column.
    grid_->addWidget(Combo1, 0, 1, Qt::AlignLeft);
    grid_->addWidget(LabelDevice, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(grid_);
    layout->addLayout(buttons);

    choice_.load(services_.listPorts(), comPort_, handshaking_);
    Combo2->setCurrentIndex(choice_.handshaking());
    showChoice();

    connect(Combo1, &QComboBox::activated, this, [this](int index) {
        choice_.choose(index);
        showChoice();
    });
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { reject(); });

    refreshTimer_ = new QTimer(this);
    refreshTimer_->setInterval(1000);
    connect(refreshTimer_, &QTimer::timeout, this, [this] { ReShowComPortTimer_Timer(); });
    refreshTimer_->start();
    FitToText(this);
}

void PortDialog::showChoice() {
    QSignalBlocker block(Combo1);
    // The list is rebuilt only when the ports changed, so that a refresh
    // leaves an open list, and the item the user is pointing at, alone.
    QStringList items;
    for (const std::string& item : choice_.items()) items << QString::fromStdString(item);
    QStringList shown;
    for (int i = 0; i < Combo1->count(); ++i) shown << Combo1->itemText(i);
    if (items != shown) {
        Combo1->clear();
        Combo1->addItems(items);
    }
    if (Combo1->currentIndex() != choice_.selected()) Combo1->setCurrentIndex(choice_.selected());
    const int16_t port = choice_.PortID();
    device_ = port != 0 ? QString::fromStdString(services_.deviceOf(port)) : QString();
    showDevice();
}

void PortDialog::showDevice() { ShowElided(LabelDevice, device_, deviceRoom()); }

int PortDialog::deviceRoom() const {
    // The frame the window manager draws around the dialog; before it is
    // known, the one around the dialog's owner.
    int frame = 0;
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    for (const QWidget* w : {static_cast<const QWidget*>(this), owner}) {
        if (w && w->frameGeometry().width() > w->width()) {
            frame = w->frameGeometry().width() - w->width();
            break;
        }
    }
    // What stands beside the device text: the frame, the margins and the
    // column of the labels.
    const QMargins margins = layout()->contentsMargins();
    const int beside =
        frame + margins.left() + margins.right() + Label1->sizeHint().width() + grid_->horizontalSpacing();
    const QScreen* shownOn = screen();
    const int screenWidth = shownOn ? shownOn->availableGeometry().width() : 0;
    return std::max(Combo1->minimumWidth(), screenWidth - beside);
}

void PortDialog::showEvent(QShowEvent* event) {
    // The screen, and the frame, of the dialog as it is shown.
    showDevice();
    QDialog::showEvent(event);
}

void PortDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Grown for a longer device text, the dialog stays whole on its screen.
    if (isVisible()) KeepOnScreen(*this);
}

void PortDialog::ReShowComPortTimer_Timer() {
    choice_.refresh(services_.listPorts());
    showChoice();
}

bool PortDialog::refreshRunning() const { return refreshTimer_->isActive(); }

void PortDialog::CommandOK_Click() {
    const PortChoice::Result r = choice_.ok();
    comPort_ = r.comPort;
    if (r.writeComPort) services_.writeSetting("comPort", std::to_string(r.comPort));
    handshaking_ = static_cast<int16_t>(Combo2->currentIndex());
    services_.writeSetting("Handshaking", std::to_string(handshaking_));
    accept();
}

void PortDialog::done(int result) {
    refreshTimer_->stop();
    QDialog::done(result);
}

}  // namespace tmk
