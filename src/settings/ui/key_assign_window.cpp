/*
 * Edits the key functions held in doc_.gRadioData.KeyAssign through one visible and two hidden
 * lists. The constructor builds the controls, InitShowList fills them and SetShowData selects from
 * the record. Filling has to come first, because SelectQuietly turns an index beyond the item
 * count into no selection. Picking an entry or leaving a list goes through Combo1_Click into
 * SaveKeyAssign.
 */
#include "settings/ui/key_assign_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "platform/qt/window_fit.h"
#include "platform/twips.h"
#include "settings/key_assign.h"
#include "settings/opt_feat_captions.h"
#include "settings/ui/editor_form.h"
#include "widgets/widget_helpers.h"

namespace tmk {

KeyAssignWindow::KeyAssignWindow(Document& doc, Language language, QWidget* parent)
    : QWidget(parent), doc_(doc), language_(language) {
    setObjectName("FrmKeyAssignm");
    for (int i = 0; i < kKeyLists; ++i) {
        Combo1[i] = new QComboBox(this);
        Combo1[i]->setObjectName(QString("Combo1_%1").arg(i));
        // List 1, the visible one, takes the top row at 240 twips; lists 0 and 2 get 240 + 360 =
        // 600 and 240 + 1080 = 1320.
        Combo1[i]->setGeometry(Twips(2280), Twips(240 + (i == 1 ? 0 : 360 * (i + 1))), Twips(3975), Twips(300));
        Label1[i] = new QLabel(this);
        Label1[i]->setObjectName(QString("Label1_%1").arg(i));
        connect(Combo1[i], &QComboBox::activated, this, [this, i] { Combo1_Click(i); });
        // A list stores its selection again when it loses the focus.
        InstallBoxKeys(Combo1[i], [this, i](FocusMove) { Combo1_Click(i); });
    }
    // The PF1 assignments are kept but never offered.
    for (int i : {0, 2}) {
        Combo1[i]->hide();
        Label1[i]->hide();
    }
    CommandClose = new QPushButton(this);
    CommandClose->setObjectName("CommandClose");
    CommandClose->setGeometry(Twips(2760), Twips(960), Twips(1095), Twips(375));
    connect(CommandClose, &QPushButton::clicked, this, [this] { CloseEditorForm(this); });

    InitShowList();
    SetShowData();
    EnterMovesFocus(this);
    resize(sizeHint());
    FitToText(this);
}

void KeyAssignWindow::InitShowList() {
    const Language l = language_;
    setWindowTitle(QString::fromStdString(gCapKeyTitle(l)));
    for (int i = 0; i < kKeyLists; ++i) {
        Label1[i]->setText(QString::fromStdString(gCapKeyLabel[i](l)));
        // Follows setText, since the label is sized to its text before it is placed.
        PlaceLabelBefore(Label1[i], Combo1[i]);
        FillList(Combo1[i], KeyFunctionItems(i, l));
    }
    SetCloseHelpCaption(this, l);
}

void KeyAssignWindow::SetShowData() {
    for (int i = 0; i < kKeyLists; ++i) {
        SelectQuietly(Combo1[i], KeyShowIndex(doc_.gRadioData.KeyAssign, i));
        // SelectQuietly emits nothing, so the store is called by hand; merely opening the window
        // therefore writes to the record.
        Combo1_Click(i);
    }
}

void KeyAssignWindow::Combo1_Click(int index) {
    SaveKeyAssign(doc_.gRadioData.KeyAssign, index, Combo1[index]->currentIndex());
}

KeyAssignWindow::~KeyAssignWindow() { ReleaseEditorForm(this); }

QSize KeyAssignWindow::sizeHint() const { return QSize(Twips(6585), Twips(1560)); }

}  // namespace tmk
