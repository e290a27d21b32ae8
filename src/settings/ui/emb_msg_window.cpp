#include "settings/ui/emb_msg_window.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/window_fit.h"
#include "platform/twips.h"
#include "settings/emb_msg.h"
#include "settings/fleet_captions.h"
#include "settings/ui/editor_form.h"
#include "widgets/typed_text_filter.h"
#include "widgets/user_edit.h"
#include "widgets/widget_helpers.h"

namespace tmk {

EmbMsgWindow::EmbMsgWindow(Document& doc, Language language, CodePage codePage, QWidget* parent)
    : QWidget(parent), doc_(doc), language_(language), codePage_(codePage) {
    setObjectName("FrmEmbMsg");
    for (int i = 0; i < 2; ++i) {
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QString("Text1_%1").arg(i));
        // Every character above 127 is dropped, typed, pasted, dropped or
        // composed, whatever the box already shows; the box takes what its
        // line holds in bytes of the code page.
        TypedTextFilter::Install(Text1[i], EmbMsgCharAllowed, static_cast<int>(decltype(EmbMsgRec::Line1)::size()),
                                 codePage_);
        Text1[i]->setGeometry(Twips(360), Twips(240 + i * 480), Twips(3975), Twips(300));
    }
    CommandClose = new QPushButton(this);
    CommandClose->setObjectName("CommandClose");
    CommandClose->setGeometry(Twips(360), Twips(1200), Twips(1095), Twips(375));
    connect(CommandClose, &QPushButton::clicked, this, [this] { CloseEditorForm(this); });

    ChangShowByLanguage();
    ShowEmbMsg();
    EnterMovesFocus(this);
    for (int i = 0; i < 2; ++i) {
        // A box stores its line when it loses the focus, to the other box,
        // the button or another window, when the user changed it.
        InstallBoxKeys(Text1[i], [this, i](FocusMove) {
            if (UserChanged(Text1[i])) Text1_LostFocus(i);
        });
        SetTextNoMenu(Text1[i]);
    }
    resize(sizeHint());
    FitToText(this);
}

void EmbMsgWindow::ChangShowByLanguage() {
    setWindowTitle(QString::fromStdString(gCapEmbMsg(language_)));
    SetCloseHelpCaption(this, language_);
}

FixedText<32>& EmbMsgWindow::lineOf(int index) {
    return index == 0 ? doc_.gRadioData.EmbMsg.Line1 : doc_.gRadioData.EmbMsg.Line2;
}

void EmbMsgWindow::ShowEmbMsg() {
    for (int i = 0; i < 2; ++i) {
        // A line a data file filled with other bytes shows what fits the box;
        // a byte the code page cannot show stands in the box for itself.
        const std::string shown = ToUtf8(EmbMsgShownBytes(lineOf(i)), codePage_, Undecodable::KeepByte);
        TypedTextFilter::Show(Text1[i], QString::fromStdString(shown));
        MarkPlaced(Text1[i]);
    }
}

void EmbMsgWindow::Text1_LostFocus(int index) {
    std::string bytes = FromUtf8(Text1[index]->text().toStdString(), codePage_, Undecodable::KeepByte);
    StoreEmbMsgLine(lineOf(index), bytes);
    MarkPlaced(Text1[index]);
}

void EmbMsgWindow::commitPendingEdit() {
    for (int i = 0; i < 2; ++i)
        if (UserChanged(Text1[i])) Text1_LostFocus(i);
}

bool EmbMsgWindow::holdsUserEdit() const {
    return UserChanged(Text1[0]) || UserChanged(Text1[1]);
}

void EmbMsgWindow::closeEvent(QCloseEvent* event) {
    commitUserEdit();
    for (QLineEdit* box : Text1) ResetTextMenu(box);
    QWidget::closeEvent(event);
}

EmbMsgWindow::~EmbMsgWindow() { ReleaseEditorForm(this); }

QSize EmbMsgWindow::sizeHint() const { return QSize(Twips(4680), Twips(1785)); }

}  // namespace tmk
