/*
 * Edits the function setup in doc_.gRadioData.OptFeat, with an integer id naming each stored
 * control. Ids 0 to 19 are the Combo1 lists, and the ranges from kOptCombo3, kOptCheck1 and
 * kOptCheck2 cover the other lists and the boxes; listOf and boxOf turn an id into its widget. The
 * constructor builds the controls, fills the lists, sets the captions and then shows the record,
 * an order that matters because showList looks the stored value up among the items already
 * present. User picks and the first showing both end in SaveOptFeat.
 */
#include "settings/ui/opt_features_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

#include "channels/autodial.h"
#include "channels/channel_freq.h"
#include "data/fixed_text.h"
#include "platform/qt/window_fit.h"
#include "platform/twips.h"
#include "settings/opt_feat_captions.h"
#include "settings/opt_feat_values.h"
#include "settings/ui/editor_form.h"
#include "widgets/widget_helpers.h"

namespace tmk {
namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

constexpr int kRowHeight = 360;
constexpr int kListLeft = 2880;
constexpr int kListWidth = 1800;
constexpr int kControlHeight = 300;
// Combo1 indexes of the left column, top to bottom; -1 is Combo2's row.
constexpr int kLeftRows[] = {0, 1, 3, 4, 5, 6, 9, 10, 11, 12, 14, 16, 18, 19, 17, -1};
// Check1 indexes of the right column, top to bottom.
constexpr int kRightBoxes[] = {0, 1, 3, 5, 8, 4, 7};

}  // namespace

OptFeaturesWindow::OptFeaturesWindow(Document& doc, Language language, int16_t radioFlag3, CodePage codePage,
                                     QWidget* parent)
    : QWidget(parent), doc_(doc), language_(language), radioFlag3_(radioFlag3), codePage_(codePage) {
    setObjectName("FrmOptFeatures");
    buildControls();

    // Form_Load: the band rule, then the lists, the captions and the record.
    const bool band400 = doc_.gBandStr == kBand400Text;
    // Has to follow buildControls, whose Label1[8]->show() it overrides on other bands. Positions
    // are fixed, so hidden rows leave gaps and nothing moves up. Combo1[8] is left out because it
    // stays hidden on every band.
    for (QWidget* w : std::initializer_list<QWidget*>{Check1[5], Label1[17], Combo1[17], Label1[8], Combo2, Label1[19],
                                                      Combo1[19], Label1[14], Combo1[14]})
        w->setVisible(band400);
    InitShowList();
    ChangShowByLanguage();
    ShowOptFeat();
    EnterMovesFocus(this);
    resize(sizeHint());
    FitToText(this);
}

void OptFeaturesWindow::buildControls() {
    for (int i = 0; i < 20; ++i) {
        Combo1[i] = new QComboBox(this);
        Combo1[i]->setObjectName(QString("Combo1_%1").arg(i));
        Label1[i] = new QLabel(this);
        Label1[i]->setObjectName(QString("Label1_%1").arg(i));
        Label1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // QComboBox emits activated for a user's pick but not for setCurrentIndex, so code that
        // selects an item must call SaveOptFeat itself.
        connect(Combo1[i], &QComboBox::activated, this, [this, i] { SaveOptFeat(i); });
    }
    Combo2 = new QComboBox(this);
    Combo2->setObjectName("Combo2");
    connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });

    int row = 0;
    for (int index : kLeftRows) {
        // Rows follow the order of kLeftRows, not the index: Combo1[3] is third and sits at 120 +
        // 2 * 360 = 840 twips.
        const QRect place(Twips(kListLeft), Twips(120 + row++ * kRowHeight), Twips(kListWidth), Twips(kControlHeight));
        // Combo2 and Combo1[8] share one place. Combo2 is what the user sees, while the hidden
        // Combo1[8] is the list that SaveOptFeat(8) reads.
        if (index < 0) {
            Combo2->setGeometry(place);
            Combo1[8]->setGeometry(place);
        } else {
            Combo1[index]->setGeometry(place);
        }
    }
    // Never shown: the offset step, voice prompt, full call-response list,
    // starting display and tail eliminator lists.
    for (int index : {2, 7, 8, 13, 15}) {
        Combo1[index]->hide();
        Label1[index]->hide();
    }
    Label1[8]->show();  // it labels Combo2

    Frame1 = new QFrame(this);
    Frame1->setObjectName("Frame1");
    Frame1->setFrameShape(QFrame::VLine);
    Frame1->setFrameShadow(QFrame::Sunken);
    Frame1->setGeometry(Twips(4800), Twips(120), Twips(30), Twips(5760));

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName("Frame2");
    Frame2->setGeometry(Twips(4920), Twips(120), Twips(4440), Twips(1800));
    for (int i = 0; i < 2; ++i) {
        Combo3[i] = new QComboBox(Frame2);
        Combo3[i]->setObjectName(QString("Combo3_%1").arg(i));
        Combo3[i]->setGeometry(Twips(2640), Twips(300 + i * kRowHeight), Twips(1560), Twips(kControlHeight));
        Label3[i] = new QLabel(Frame2);
        Label3[i]->setObjectName(QString("Label3_%1").arg(i));
        connect(Combo3[i], &QComboBox::activated, this, [this, i] { SaveOptFeat(kOptCombo3 + i); });
    }
    for (int i = 0; i < 3; ++i) {
        Check2[i] = new QCheckBox(Frame2);
        Check2[i]->setObjectName(QString("Check2_%1").arg(i));
        connect(Check2[i], &QCheckBox::clicked, this, [this, i] { SaveOptFeat(kOptCheck2 + i); });
    }
    Check2[0]->hide();  // the VOX function itself is never offered
    Check2[1]->setGeometry(Twips(240), Twips(1020), Twips(4080), Twips(kControlHeight));
    Check2[2]->setGeometry(Twips(240), Twips(1380), Twips(4080), Twips(kControlHeight));

    for (int i = 0; i < 9; ++i) {
        Check1[i] = new QCheckBox(this);
        Check1[i]->setObjectName(QString("Check1_%1").arg(i));
        connect(Check1[i], &QCheckBox::clicked, this, [this, i] { SaveOptFeat(kOptCheck1 + i); });
    }
    // kRightBoxes leaves out boxes 2 and 6, which are hidden below, so the column has no gap:
    // Check1[3] is third, at 2040 + 2 * 330 = 2700 twips.
    row = 0;
    for (int index : kRightBoxes)
        Check1[index]->setGeometry(Twips(4920), Twips(2040 + row++ * 330), Twips(4560), Twips(kControlHeight));
    Check1[2]->hide();
    Check1[6]->hide();
    WrapCaption(Check1[7]);

    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setMaxLength(6);
    Text1->hide();
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Label2->hide();

    CommandClose = new QPushButton(this);
    CommandClose->setObjectName("CommandClose");
    CommandClose->setGeometry(Twips(8160), Twips(5460), Twips(1095), Twips(375));
    connect(CommandClose, &QPushButton::clicked, this, [this] { CloseEditorForm(this); });
}

// A null result means the id is not a list, and ShowOptFeat and SaveOptFeat rely on it to choose
// their branch. Combo2 has no id of its own; it stores through id 8.
QComboBox* OptFeaturesWindow::listOf(int id) const {
    if (id >= 0 && id < 20) return Combo1[id];
    if (id == kOptCombo3 || id == kOptCombo3 + 1) return Combo3[id - kOptCombo3];
    return nullptr;
}

QCheckBox* OptFeaturesWindow::boxOf(int id) const {
    if (id >= kOptCheck1 && id < kOptCheck1 + 9) return Check1[id - kOptCheck1];
    if (id >= kOptCheck2 && id < kOptCheck2 + 3) return Check2[id - kOptCheck2];
    return nullptr;
}

void OptFeaturesWindow::InitShowList() {
    const RadioDataRec& data = doc_.gRadioData;
    for (int i = 0; i < 20; ++i) FillList(Combo1[i], OptFeatListItems(i, language_, data));
    for (int i = 0; i < 2; ++i) FillList(Combo3[i], OptFeatListItems(kOptCombo3 + i, language_, data));
    // Combo1[8] was given its own items above, while these depend on radioFlag3_. Entries of the
    // two lists must therefore be matched by text, not by index.
    FillList(Combo2, CallResponseOffered(language_, radioFlag3_));
}

void OptFeaturesWindow::ChangShowByLanguage() {
    const Language l = language_;
    setWindowTitle(qs(gCapOptFeatTitle(l)));
    Frame2->setTitle(qs(gCapOptVoxFrame(l)));
    for (int i = 0; i < 20; ++i) Label1[i]->setText(qs(gCapOptLabel1[i](l)));
    for (int i = 0; i < 3; ++i) Check2[i]->setText(qs(gCapOptCheck2[i](l)));
    for (int i = 0; i < 2; ++i) Label3[i]->setText(qs(gCapOptLabel3[i](l)));
    for (int i = 0; i < 9; ++i) Check1[i]->setText(qs(gCapOptCheck1[i](l)));
    Label2->setText(qs(gCapOptLabel2(l)));
    // Runs after the texts are set, because each label is measured from its caption. Label 8 is
    // placed against Combo2, the list it visibly belongs to.
    for (int i = 0; i < 20; ++i) PlaceLabelBefore(Label1[i], i == 8 ? static_cast<QWidget*>(Combo2) : Combo1[i]);
    for (int i = 0; i < 2; ++i) PlaceLabelBefore(Label3[i], Combo3[i]);
    PlaceLabelBefore(Label2, Text1);
    SetCloseHelpCaption(this, l);
}

void OptFeaturesWindow::showList(int id) {
    QComboBox* list = listOf(id);
    QStringList texts;
    std::vector<std::string> items;
    for (int i = 0; i < list->count(); ++i) items.push_back(list->itemText(i).toStdString());
    // The items are read back from the widget, so the index fits what InitShowList or ReShowDTMFID
    // last put there. A negative index clears the selection and leaves the stored field untouched.
    const int index = OptFeatShowIndex(id, doc_.gRadioData.OptFeat, items);
    SelectQuietly(list, index);
    // Showing is a pick: the list stores what it now shows.
    if (index >= 0) SaveOptFeat(id);
}

void OptFeaturesWindow::showBox(int id) {
    // The pointer is used unchecked, so the id must be one that FindOptFeatControl knows and that
    // boxOf maps to a box. ShowOptFeat takes its ids from OptFeatControls and tests boxOf first.
    const OptFeatControl* c = FindOptFeatControl(id);
    QCheckBox* box = boxOf(id);
    const int16_t value = doc_.gRadioData.OptFeat.*(c->field);
    const QSignalBlocker block(box);
    box->setChecked(OptFlagTicked(value));
    // Setting the tick emits no clicked signal, so the store is explicit. Values for which
    // OptFlagStoredOnShow is false stay as they are in the record until the user clicks the box.
    if (OptFlagStoredOnShow(value)) SaveOptFeat(id);
}

void OptFeaturesWindow::ShowOptFeat() {
    for (const OptFeatControl& c : OptFeatControls()) {
        if (listOf(c.id)) {
            showList(c.id);
            if (c.id == 8) {
                // Combo2 shows the call response that Combo1(8) now shows,
                // else "Off"; its pick is copied back into Combo1(8).
                SelectQuietly(Combo2, std::max(0, Combo2->findText(Combo1[8]->currentText())));
                // If the stored response is not on offer, findText gives -1 and the maximum makes
                // it 0. This call then carries Combo2's first entry into the record, provided
                // Combo1[8] holds the same text; so showing the window can change the stored
                // response.
                Combo2_Click();
            }
        } else if (boxOf(c.id)) {
            showBox(c.id);
        }
    }
    const QByteArray bytes = QByteArray::fromStdString(TrimNullStr(doc_.gRadioData.OptFeat.StartDisplayChar));
    Text1->setText(qs(ToUtf8(bytes.toStdString(), codePage_)));
}

void OptFeaturesWindow::Combo2_Click() {
    // An entry at index 2 in Combo2 may stand at index 5 in Combo1[8], hence the search by text.
    // Without a match both Combo1[8] and the record keep what they had.
    const int index = Combo1[8]->findText(Combo2->currentText());
    if (index < 0) return;
    SelectQuietly(Combo1[8], index);
    SaveOptFeat(8);
}

void OptFeaturesWindow::SaveOptFeat(int rID) {
    // Only the members that suit the control are filled in: index and text for a list, the tick
    // for a box. The text box bypasses the state and returns early, after its text is converted to
    // the code page.
    OptControlState state;
    if (QComboBox* list = listOf(rID)) {
        state.selectedIndex = list->currentIndex();
        state.selectedText = list->currentText().toStdString();
    } else if (QCheckBox* box = boxOf(rID)) {
        state.ticked = box->isChecked();
    } else if (rID == kOptText1) {
        SaveStartDisplayChar(doc_.gRadioData.OptFeat, FromUtf8(Text1->text().toStdString(), codePage_));
        return;
    }
    // The tmk:: prefix is needed because the member of the same name hides the free function.
    tmk::SaveOptFeat(doc_.gRadioData.OptFeat, rID, state);
}

void OptFeaturesWindow::ReShowDTMFID() {
    // Refilling loses the selection, so showList must follow to find the stored memory among the
    // new items; if it finds one, it also stores it again.
    FillList(Combo1[19], FillAutodialCombo(doc_.gRadioData));
    showList(19);
}

// The signal lambdas capture this, so they are cut before the child controls are destroyed.
OptFeaturesWindow::~OptFeaturesWindow() { ReleaseEditorForm(this); }

QSize OptFeaturesWindow::sizeHint() const { return QSize(Twips(9525), Twips(5955)); }

}  // namespace tmk
