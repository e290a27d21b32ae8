/*
 * Edits the DTMF settings directly in the document's record: there is no working copy, so a change
 * to a list, box or code is stored at once. The constructor builds the controls, fills the lists,
 * sets the captions and then shows the record, which needs the lists and grid cells to be ready.
 * The 16 autodial memories share one editor, Text3, which is laid over the current grid cell,
 * while editRow_ says which memory it writes to. A memory is stored at every change, but the
 * references to it are checked only when the edit ends.
 */
#include "settings/ui/dtmf_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

#include "channels/autodial.h"
#include "platform/qt/window_fit.h"
#include "platform/twips.h"
#include "settings/dtmf_values.h"
#include "settings/ui/editor_form.h"
#include "widgets/user_edit.h"
#include "widgets/widget_helpers.h"

namespace tmk {
namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

constexpr int kMemories = 16;

// Text reaching a code box, typed, pasted or dropped, is reduced to the code
// alphabet in display form: a-d become A-D, E shows "*" and F "#", every
// other character is dropped.
class DtmfValidator : public QValidator {
public:
    using QValidator::QValidator;
    // The input is rewritten instead of rejected, so the answer is always Acceptable. The new
    // cursor position counts the kept characters that stood left of the old one: "1x2" with the
    // cursor at 3 becomes "12" with the cursor at 2.
    State validate(QString& input, int& pos) const override {
        QString out;
        int newPos = 0;
        for (int i = 0; i < input.size(); ++i) {
            if (const auto c = DTMFPastedChar(input[i].unicode())) {
                out += QChar(*c);
                if (i < pos) ++newPos;
            }
        }
        input = out;
        pos = newPos;
        return Acceptable;
    }
};

// The DTMF key filter of typing: a printable key outside 0-9, A-D, a-d, "*"
// and "#" (E and F included) does nothing, nor does any key above 127.
class DtmfTypedKeys : public QObject {
public:
    using QObject::QObject;
    // An event filter sees the key before the box does, so a typed E is stopped here and never
    // reaches the validator, which would turn it into "*". Control characters below 32, the code
    // 127 and keys without text, such as the arrows, pass, so editing and moving still work.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent*>(event)->text();
            if (text.size() == 1) {
                const char16_t c = text[0].unicode();
                if (c > 127 || (c >= 32 && c < 127 && !DTMFKeyChar(c))) return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// Both objects get the box as parent and are deleted with it.
void SetDtmfFilters(QLineEdit* box) {
    box->setValidator(new DtmfValidator(box));
    box->installEventFilter(new DtmfTypedKeys(box));
}

}  // namespace

DtmfWindow::DtmfWindow(ChannelContext ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName("FrmDTMF");
    buildControls();
    // Form_Load
    SSTab1->setTabEnabled(1, false);
    // 0 means that no memory has been entered; CommitGridEdit and holdsUserEdit both treat it as
    // nothing to do.
    editRow_ = 0;
    InitShowList();
    ChangShowByLanguage();
    ShowDTMFData();
    firstGridClick_ = true;
    SSTab1->setCurrentIndex(2);
    resize(sizeHint());
    FitToText(this);
}

void DtmfWindow::buildControls() {
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName("SSTab1");
    SSTab1->setGeometry(Twips(240), Twips(120), Twips(5175), Twips(5655));
    auto* encode = new QWidget;
    auto* decode = new QWidget;
    auto* autodial = new QWidget;
    SSTab1->addTab(encode, QString());
    SSTab1->addTab(decode, QString());
    SSTab1->addTab(autodial, QString());

    auto textBox = [this](QWidget* page, int index, int left, int top, int width) {
        auto* box = new QLineEdit(page);
        box->setObjectName(QString("Text1_%1").arg(index));
        box->setMaxLength(16);
        SetDtmfFilters(box);
        box->setGeometry(Twips(left), Twips(top), Twips(width), Twips(300));
        InstallBoxKeys(box, {}, [box] { FocusNextControl(box); });
        SelectAllOnEntry(box);
        // textChanged also fires when the program sets the text, so code that only shows a value
        // has to block the box's signals.
        connect(box, &QLineEdit::textChanged, this, [this, index] { SaveCodeText(index); });
        return box;
    };

    const int encodeTops[5] = {600, 1080, 1560, 2040, 2520};
    for (int i = 0; i < 5; ++i) {
        Combo1[i] = new QComboBox(encode);
        Combo1[i]->setObjectName(QString("Combo1_%1").arg(i));
        Combo1[i]->setGeometry(Twips(2400), Twips(encodeTops[i]), Twips(1695), Twips(300));
        Label1[i] = new QLabel(encode);
        // activated fires for the user's choice only. Filling a list or selecting an item in code
        // stores nothing, so such code calls saveList itself where a store is wanted.
        connect(Combo1[i], &QComboBox::activated, this, [this, i] { saveList(i); });
    }
    Check1 = new QCheckBox(encode);
    Check1->setObjectName("Check1");
    Check1->setGeometry(Twips(1320), Twips(3120), Twips(3000), Twips(300));
    // clicked, unlike toggled, does not fire on setChecked, so showing a side tone value other
    // than 0 and 1 does not overwrite it.
    connect(Check1, &QCheckBox::clicked, this, [this] { ctx_.doc.gRadioData.DTMF.SideTone = Check1->isChecked() ? 1 : 0; });
    Text1[0] = textBox(encode, 0, 2400, 4440, 2415);
    Text1[1] = textBox(encode, 1, 2400, 4800, 2415);

    for (int i = 0; i < 6; ++i) {
        Combo2[i] = new QComboBox(decode);
        Combo2[i]->setObjectName(QString("Combo2_%1").arg(i));
        Combo2[i]->setGeometry(Twips(2400), Twips(600 + 480 * i), Twips(2415), Twips(300));
        Label2[i] = new QLabel(decode);
        connect(Combo2[i], &QComboBox::activated, this, [this, i] { saveList(kDTMFCombo2 + i); });
    }
    Text1[2] = textBox(decode, 2, 2280, 4800, 2535);
    Text1[3] = textBox(decode, 3, 2280, 5160, 2535);
    // Made after all four boxes exist, because each label takes the page of its box: 0 and 1 on
    // the encode page, 2 and 3 on the decode page.
    for (int i = 0; i < 4; ++i) Label3[i] = new QLabel(Text1[i]->parentWidget());

    MSFlexGrid1 = new QTableWidget(kMemories, 2, autodial);
    MSFlexGrid1->setObjectName("MSFlexGrid1");
    MSFlexGrid1->setGeometry(Twips(600), Twips(600), Twips(4000), Twips(4800));
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    MSFlexGrid1->verticalHeader()->hide();
    ShowAllRows(MSFlexGrid1);
    // A child of the viewport, so the cell rectangles from visualItemRect can be used as its
    // geometry without conversion, and it is clipped to the cell area.
    Text3 = new QLineEdit(MSFlexGrid1->viewport());
    Text3->setObjectName("Text3");
    Text3->setMaxLength(16);
    SetDtmfFilters(Text3);
    // Enter in the memory editor moves the focus to the next control, as Tab
    // does (the grid's set-up).
    // Leaving the memory's editor, for another control or another window,
    // ends the user's edit of it.
    InstallBoxKeys(Text3, [this](FocusMove) { endAutodialEdit(); },
                   [this] { FocusNextControl(Text3); });
    SelectAllOnEntry(Text3);
    // Every change the user makes is stored as it is made.
    connect(Text3, &QLineEdit::textChanged, this, [this] { CommitGridEdit(); });

    CommandClose = new QPushButton(this);
    CommandClose->setObjectName("CommandClose");
    CommandClose->setGeometry(Twips(360), Twips(6120), Twips(1095), Twips(375));
    connect(CommandClose, &QPushButton::clicked, this, [this] { CloseEditorForm(this); });
}

void DtmfWindow::InitShowList() {
    for (int i = 0; i < 5; ++i) FillList(Combo1[i], DTMFListItems(i, ctx_.lang));
    for (int i = 0; i < 6; ++i) FillList(Combo2[i], DTMFListItems(kDTMFCombo2 + i, ctx_.lang));
    // ShowDTMFData uses the items of column 1 without a null check, so every row must have its
    // item before the record is shown.
    SetUpNumberedGrid(MSFlexGrid1, 285, 1000, 2700);
    Text3->hide();
}

void DtmfWindow::ChangShowByLanguage() {
    const Language l = ctx_.lang;
    setWindowTitle(qs(gCapDTMFTitle(l)));
    for (int i = 0; i < 3; ++i) SSTab1->setTabText(i, qs(gCapDTMFTab[i](l)));
    MSFlexGrid1->setHorizontalHeaderLabels({qs(gCapDTMFGridHeader[0](l)), qs(gCapDTMFGridHeader[1](l))});
    for (int i = 0; i < 5; ++i) Label1[i]->setText(qs(gCapDTMFLabel1[i](l)));
    for (int i = 0; i < 6; ++i) Label2[i]->setText(qs(gCapDTMFLabel2[i](l)));
    for (int i = 0; i < 4; ++i) Label3[i]->setText(qs(gCapDTMFLabel3[i](l)));
    Check1->setText(qs(gCapDTMFSideTone(l)));
    for (int i = 0; i < 5; ++i) PlaceLabelBefore(Label1[i], Combo1[i]);
    for (int i = 0; i < 6; ++i) PlaceLabelBefore(Label2[i], Combo2[i]);
    for (int i = 0; i < 4; ++i) PlaceLabelBefore(Label3[i], Text1[i]);
    SetCloseHelpCaption(this, l);
}

// Runs once per window: it also connects the grid's signals, and a second call would connect the
// handlers twice.
void DtmfWindow::ShowDTMFData() {
    const DTMFRec& d = ctx_.doc.gRadioData.DTMF;
    // Selects the item for the stored value and then stores that selection, so that record and
    // list agree. Going through saveList also runs afterStore, which sets the enabled state of the
    // dependent lists on opening.
    auto showList = [this, &d](QComboBox* list, int id) {
        ListItems items;
        for (int i = 0; i < list->count(); ++i) items.push_back(list->itemText(i).toStdString());
        SelectQuietly(list, DTMFShowIndex(id, d, items));
        saveList(id);
    };
    for (int i = 0; i < 5; ++i) showList(Combo1[i], i);
    // The order matters: storing list 1 may reset list 2 through afterStore, and the next pass
    // then reads the field as it was reset, since d refers to the live record.
    for (int i = 0; i < 6; ++i) showList(Combo2[i], kDTMFCombo2 + i);
    {
        // Only 0 and 1 are stored back; another value shows ticked and stays.
        const QSignalBlocker block(Check1);
        Check1->setChecked(d.SideTone != 0);
    }
    // Each code is stored back as its box now shows it (the length recounted).
    for (int k = 0; k < 4; ++k) {
        {
            // Blocked so that setting the text does not store it; the call after this block does
            // so once.
            const QSignalBlocker block(Text1[k]);
            Text1[k]->setText(qs(DTMFCodeShown(codeOf(k))));
        }
        SaveCodeText(k);
    }
    for (int n = 1; n <= kMemories; ++n)
        MSFlexGrid1->item(n - 1, 1)->setText(qs(DTMFCodeShown(d.AutodialMemory[static_cast<std::size_t>(n - 1)])));
    // The grid starts on memory 1, not yet entered: a click enters it.
    MSFlexGrid1->setCurrentCell(0, 1);
    // Connected after the first setCurrentCell, so that opening the window does not open the
    // editor. A move into the number column is sent on to column 1, which raises this signal again
    // and enters the memory from there.
    connect(MSFlexGrid1, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (row >= 0 && column == 0) {
            MSFlexGrid1->setCurrentCell(row, 1);
            return;
        }
        if (row >= 0) MSFlexGrid1_EnterCell();
    });
    // Memory 1 is already the current cell, so a first click on it changes no cell and raises no
    // currentCellChanged. This handler opens the editor in that case, once.
    connect(MSFlexGrid1, &QTableWidget::cellClicked, this, [this](int row) {
        if (firstGridClick_ && row == 0) {
            firstGridClick_ = false;
            MSFlexGrid1_EnterCell();
        }
    });
}

// The id selects the array: those below kDTMFCombo2 are Combo1 positions, the rest are offsets
// into Combo2, so kDTMFCombo2 + 3 is Combo2[3]. The field is written before afterStore, which
// reads the record and not the lists.
void DtmfWindow::saveList(int id) {
    QComboBox* list = id < kDTMFCombo2 ? Combo1[id] : Combo2[id - kDTMFCombo2];
    SaveDTMFSetting(ctx_.doc.gRadioData.DTMF, id, list->currentIndex(), list->currentText().toStdString());
    afterStore(id);
}

// Brings the controls and data that depend on the stored setting into line with it. It can call
// saveList again for list 2, but that id matches neither branch, so the recursion ends there.
void DtmfWindow::afterStore(int id) {
    const DTMFRec& d = ctx_.doc.gRadioData.DTMF;
    if (id == kDTMFCombo2 + 0) {
        Combo2[3]->setEnabled(IntervalCharEnabled(d));
        ResetIdCodeLen(ctx_);
    } else if (id == kDTMFCombo2 + 1) {
        const bool enabled = AutoAnswerEnabled(d);
        Combo2[2]->setEnabled(enabled);
        if (!enabled) {
            // The selection alone does not reach the record, so the reset of the disabled list is
            // stored explicitly.
            SelectQuietly(Combo2[2], 0);
            saveList(kDTMFCombo2 + 2);
        }
    }
}

// Gives a reference into the document's record, so writing through it changes the stored code. The
// order is that of Text1; every index other than 0 to 2 yields the kill code, so pass 0 to 3 only.
DTMFCodeRec& DtmfWindow::codeOf(int index) {
    DTMFRec& d = ctx_.doc.gRadioData.DTMF;
    switch (index) {
        case 0: return d.BOTCode;
        case 1: return d.EOTCode;
        case 2: return d.StunCode;
        default: return d.KillCode;
    }
}

void DtmfWindow::SaveCodeText(int index) {
    const QString shown = qs(SaveDTMFCode(codeOf(index), Text1[index]->text().toStdString()));
    // setText fires textChanged and so calls this method again. The comparison ends that loop as
    // soon as the box holds the text SaveDTMFCode returns, and it leaves the cursor alone when
    // nothing differs.
    if (shown != Text1[index]->text()) Text1[index]->setText(shown);
}

void DtmfWindow::MSFlexGrid1_EnterCell() {
    // Must come before editRow_ and the text change: until then both still belong to the memory
    // being left, and a later commit would write into the wrong one.
    commitPendingEdit();
    const int row = MSFlexGrid1->currentRow();
    if (row < 0) return;
    // editRow_ counts from 1, so grid row 0 is memory 1 and 0 stays free for "none".
    editRow_ = row + 1;
    QTableWidgetItem* item = MSFlexGrid1->item(row, 1);
    {
        // Showing the memory in the editor is no edit.
        const QSignalBlocker block(Text3);
        Text3->setText(item->text());
    }
    // Marked once the new text is in place, so that holdsUserEdit judges later changes against
    // this memory and not the one before.
    MarkPlaced(Text3);
    QRect place = MSFlexGrid1->visualItemRect(item);
    place.setWidth(place.width() - Twips(50));
    Text3->setGeometry(place);
    Text3->show();
    Text3->setFocus();
    Text3->selectAll();
}

// Stores the editor's text in the memory editRow_ names and shows the stored form in the grid. Row
// 16 writes array element 15; a row outside 1 to 16 writes nothing, which covers the time before a
// memory is entered.
void DtmfWindow::CommitGridEdit() {
    if (editRow_ < 1 || editRow_ > kMemories) return;
    DTMFCodeRec& memory = ctx_.doc.gRadioData.DTMF.AutodialMemory[static_cast<std::size_t>(editRow_ - 1)];
    const std::string shown = SaveDTMFCode(memory, Text3->text().toStdString());
    MSFlexGrid1->item(editRow_ - 1, 1)->setText(qs(shown));
}

void DtmfWindow::endAutodialEdit() {
    // The references to the memories are checked again once the user's edit
    // of one ends, not at every key: retyping a memory loses none.
    if (!holdsUserEdit()) return;
    // Marked before the re-check, so that a call coming back here during it finds no user edit and
    // returns.
    MarkPlaced(Text3);
    RecheckAutodialRefs(ctx_);
}

// The memory is stored before the references are checked, since the check has to see its final
// content. Without a user edit it does nothing, so it can be called at any time, as on each cell
// change.
void DtmfWindow::commitPendingEdit() {
    if (!holdsUserEdit()) return;
    CommitGridEdit();
    endAutodialEdit();
}

bool DtmfWindow::holdsUserEdit() const {
    // Every change is stored as it is made; what waits for the edit to end
    // is the re-check of the references to the memory the user changed.
    return editRow_ >= 1 && editRow_ <= kMemories && UserChanged(Text3);
}

void DtmfWindow::closeEvent(QCloseEvent* event) {
    // The window can be closed while Text3 still holds an edit, so the edit is ended before the
    // event is handled.
    commitUserEdit();
    QWidget::closeEvent(event);
}

DtmfWindow::~DtmfWindow() { ReleaseEditorForm(this); }

QSize DtmfWindow::sizeHint() const { return QSize(Twips(5850), Twips(6555)); }

}  // namespace tmk
