/*
 * Shows one channel record in a set of controls and stores each change the user makes as a
 * single-field commit through CommitChannelEdit. SetGridEditData keeps the selector and the shared
 * row gGridRow in step, then fills the controls from the record or blanks them. A pick or a click
 * commits at once; a text box commits when it loses the focus, on Enter or through
 * commitPendingEdit. EditArmed is off while the window fills its controls, and committing_ keeps
 * one text commit from starting inside another.
 */
#include "channels/ui/channel_edit_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <optional>

#include "channels/band476.h"
#include "channels/channel_captions.h"
#include "channels/channel_edit.h"
#include "channels/channel_editor.h"
#include "channels/channel_freq.h"
#include "channels/tone_list.h"
#include "data/band_rules.h"
#include "data/fixed_text.h"
#include "platform/qt/window_fit.h"
#include "platform/twips.h"
#include "lang/messages.h"
#include "widgets/typed_text_filter.h"
#include "widgets/user_edit.h"
#include "widgets/widget_helpers.h"
#include "widgets/window_focus.h"

namespace tmk {

namespace {

// These sizes are in twips and pass through Twips() before they reach Qt.
constexpr int kBoxWidth = 1815;
constexpr int kCheckWidth = 2175;
constexpr int kRowHeight = 315;
constexpr int kLabelGap = 100;

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Box colour for a usable control, window colour for one that is not.
void SetBoxColour(QWidget* w, bool box) {
    // The colour comes from the application palette, not from the widget's own, so a box that was
    // greyed before gets its normal colour back.
    QPalette p = w->palette();
    const QPalette app = QApplication::palette();
    p.setColor(QPalette::Base, box ? app.color(QPalette::Base) : app.color(QPalette::Window));
    w->setPalette(p);
}

}  // namespace

// A null windows pointer is replaced by a fresh ChannelWindows, so the later uses of windows_ need
// no check.
ChannelEditWindow::ChannelEditWindow(Document& doc, Language language, bool useOffsetTx, Prompter& prompter,
                                     std::shared_ptr<ChannelWindows> windows, CodePage page, QWidget* parent)
    : QWidget(parent), doc_(doc), language_(language), useOffsetTx_(useOffsetTx), prompter_(prompter),
      windows_(windows ? std::move(windows) : std::make_shared<ChannelWindows>()), page_(page) {
    setObjectName("FrmCHInfoEdit");
    setFont(QFont("Arial", 9));
    buildControls();

    // Form_Load
    EditArmed = true;
    // Without offset mode Text2 holds the TX frequency itself, and no duplex choice is shown.
    Label2[1]->setVisible(useOffsetTx_);
    Combo2[0]->setVisible(useOffsetTx_);
    // Hiding these once is enough: showRecord goes on filling the PTT ID list but never makes it
    // visible.
    if (band476()) {
        Label2[8]->hide();
        Combo2[6]->hide();
    }
    SetTextNoMenu(Text1);
    SetTextNoMenu(Text2);
    // The selector needs its items before SetGridEditData(true) searches them for the shared row's
    // channel.
    InitChannelList();
    ChangShowByLanguage();
    SetGridEditData(true);
    // Registered only after the first showing, so whoever reaches the window through this pointer
    // finds its controls filled.
    windows_->editor = this;
    FitToText(this);
}

// The text boxes are children and die in the base class destructor, when the members of this class
// are already gone. Watching must end first, or a late focus change could run commitText on a
// half-destroyed window.
ChannelEditWindow::~ChannelEditWindow() {
    StopWatchingFocus(this);
    // Cleared only while it still points here, so a newer editor that has registered itself is
    // left alone.
    if (windows_->editor == this) windows_->editor = nullptr;
}

bool ChannelEditWindow::band476() const { return IsBand476(doc_); }

// Combo2 slots 5 and 7 and Label2 slots 7 and 9 get no control and stay null, so a loop over
// either whole array must skip them.
void ChannelEditWindow::buildControls() {
    setFixedSize(Twips(7305), Twips(5640));
    Frame1 = new QFrame(this);
    Frame1->setObjectName("Frame1");
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    Frame1->setGeometry(Twips(120), Twips(840), Twips(7095), Twips(4095));

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    Combo1->setGeometry(Twips(2640), Twips(360), Twips(kBoxWidth), Twips(kRowHeight));
    Combo1->installEventFilter(this);  // Enter moves on, as in the other lists
    // The false makes the picked channel the shared row, instead of moving the selector back to
    // the row.
    connect(Combo1, &QComboBox::activated, this, [this] { SetGridEditData(false); });

    // A null pattern selects the channel name's rules. A pattern limits only which characters can
    // be typed, so the form of a number is not checked here.
    auto box = [this](const char* name, int top, const char* pattern, int maxLength) {
        auto* e = new QLineEdit(Frame1);
        e->setObjectName(name);
        e->setGeometry(Twips(2640), Twips(top), Twips(kBoxWidth), Twips(kRowHeight));
        e->setMaxLength(maxLength);
        if (pattern) {
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), e));
        } else {
            // The name's key rule, typed or pasted (what a name read from a
            // file holds besides stays until the user removes it); its limit
            // is its field's bytes in the code page.
            TypedTextFilter::Install(e, ChannelNameCharAllowed, maxLength, page_, ChannelNameFold);
        }
        e->installEventFilter(this);
        // A box commits the user's edit when it loses the focus, to another
        // control or another window; entered, it selects its text.
        WatchFocus(e, [this, e](FocusMove) { commitText(e); });
        SelectAllOnEntry(e);
        return e;
    };
    // Nine characters have room for a value such as 462.56250.
    Text1 = box("Text1", 360, "[0-9.]*", 9);
    Text2 = box("Text2", 1080, "[0-9.]*", 9);
    Text4 = box("Text4", 1440, nullptr, 6);

    auto list = [this](const QString& name, int top) {
        auto* c = new QComboBox(Frame1);
        c->setObjectName(name);
        c->setGeometry(Twips(2640), Twips(top), Twips(kBoxWidth), Twips(kRowHeight));
        c->installEventFilter(this);
        return c;
    };
    // Pairs a Combo2 slot with its top edge. The order on screen is not the slot order: slot 8
    // stands above slot 6.
    const struct {
        int index;
        int top;
    } lists[] = {{0, 720}, {1, 1800}, {2, 2160}, {3, 2520}, {4, 2880}, {8, 3240}, {6, 3600}};
    for (const auto& l : lists) {
        Combo2[l.index] = list(QString("Combo2_%1").arg(l.index), l.top);
        // Qt emits activated for a user's pick only, not for setCurrentIndex. The slot number is
        // captured by value because l ends with the loop.
        connect(Combo2[l.index], &QComboBox::activated, this, [this, i = l.index] { listPicked(i); });
    }
    // Lies at the same place as Combo2[0]; showRecord shows at most one of the two, depending on
    // the band.
    Combo3 = list("Combo3", 720);
    Combo3->hide();
    connect(Combo3, &QComboBox::activated, this, [this] {
        // The 476 band's duplex list only mirrors its choice into the general
        // list, whose pick commits it.
        SetComboText(Combo2[0], Combo3->currentText());
        // The choice is carried over by its text because the two lists number it differently;
        // listPicked then commits the position in Combo2[0].
        listPicked(0);
    });

    const struct {
        int index;
        int top;
    } checks[] = {{0, 360}, {3, 720}, {1, 1080}, {2, 1440}};
    for (const auto& c : checks) {
        auto* b = new QCheckBox(Frame1);
        b->setObjectName(QString("Check1_%1").arg(c.index));
        b->setGeometry(Twips(4680), Twips(c.top), Twips(kCheckWidth), Twips(kRowHeight));
        b->installEventFilter(this);
        // Qt emits clicked for the user's action but not for setChecked, so showing a record does
        // not come through here.
        connect(b, &QCheckBox::clicked, this, [this, i = c.index] { checkClicked(i); });
        Check1[c.index] = b;
    }

    for (int i : {0, 1, 2, 3, 4, 5, 6, 8, 10}) {
        Label2[i] = new QLabel(Frame1);
        Label2[i]->setObjectName(QString("Label2_%1").arg(i));
    }
    Label4 = new QLabel(Frame1);
    Label4->setObjectName("Label4");

    CommandClose = new QPushButton(this);
    CommandClose->setObjectName("CommandClose");
    CommandClose->setGeometry(Twips(2520), Twips(5040), Twips(1095), Twips(375));
    connect(CommandClose, &QPushButton::clicked, this, [this] { closeWindow(); });

    // Enter and Tab follow the program's tab order.
    QWidget* order[] = {Text1,     Text2,     Combo2[0], Combo2[1], Combo2[2], Combo2[3],    Combo2[4],
                        Combo2[6], Combo2[8], Check1[0], Check1[1], Check1[2], CommandClose, Combo1,
                        Text4,     Check1[3], Combo3};
    // Links each control to its successor, which is why all of them must exist by now.
    // focusNextChild in eventFilter walks this same chain.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

// The item texts must match those of ChNoToStr: SetGridEditData finds a row by its text, and
// editRow turns the text back into a number.
void ChannelEditWindow::InitChannelList() {
    const QSignalBlocker block(Combo1);
    Combo1->clear();
    for (const std::string& item : ChannelSelectorItems(band476())) Combo1->addItem(qs(item));
}

void ChannelEditWindow::ChangShowByLanguage() {
    const Language l = language_;
    setWindowTitle(qs(gCapCHEdit(l)));
    Label1->setText(qs(gCapEditChannel(l)));
    Label2[0]->setText(qs(gCapEditRxFre(l)));
    Label2[1]->setText(qs(gCapEditDuplex(l)));
    Label2[2]->setText(qs(gCapTxOffset[useOffsetTx_ ? 1 : 0](l)));
    Label2[3]->setText(qs(gCapEditDecode(l)));
    Label2[4]->setText(qs(gCapEditEncode(l)));
    Label2[5]->setText(qs(gCapEditTxPower(l)));
    Label2[6]->setText(qs(gCapEditSpacing(l)));
    Label2[8]->setText("PTT ID");
    Label2[10]->setText(qs(gCapEditBusyLock(l)));
    Label4->setText(qs(gCapEditCHName(l)));
    Check1[0]->setText(qs(gCapEditScanAdd(l)));
    Check1[1]->setText(qs(gCapEditCheck[0](l)));
    Check1[2]->setText(qs(gCapEditCheck[1](l)));
    Check1[3]->setText(qs(gCapEditCheck[2](l)));

    // Each label stands 100 twips left of its control.
    auto place = [](QLabel* label, QWidget* control) {
        // The label must take the size of its new text before its width is used. In twips, a label
        // 900 wide beside a control at 2640 starts at 2640 - 900 - 100 = 1640.
        label->adjustSize();
        label->move(control->x() - label->width() - Twips(kLabelGap),
                    control->y() + (control->height() - label->height()) / 2);
    };
    place(Label1, Combo1);
    place(Label2[0], Text1);
    place(Label2[1], Combo2[0]);
    place(Label2[2], Text2);
    place(Label4, Text4);
    // The label of list i is in slot i + 2, so list 6 has label 8. The duplex list is the
    // exception, with label 1.
    for (int i : {1, 2, 3, 4, 6, 8}) place(Label2[i + 2], Combo2[i]);
    SetCloseHelpCaption(this, l);
}

// ---------------------------------------------------------------- showing

int ChannelEditWindow::editRow() const { return ChStrToNo(Combo1->currentText().toStdString()) + 1; }

// With true the row decides the selector, with false the selector decides the row; from there on
// both take the same path.
void ChannelEditWindow::SetGridEditData(bool rIsGridChange) {
    if (rIsGridChange) {
        // The selector shows the shared row's channel; a row it does not
        // list shows its first item.
        const QSignalBlocker block(Combo1);
        // A row is the channel number plus one: row 6 looks for channel 5, and row 1 for number 0,
        // the VFO.
        const int index = Combo1->findText(qs(ChNoToStr(windows_->gGridRow - 1)));
        Combo1->setCurrentIndex(index >= 0 ? index : 0);
    }
    // Written back in both directions, because a row that was not found has just fallen back to
    // the first item and the shared row must name the channel really shown.
    windows_->gGridRow = static_cast<int16_t>(editRow());
    const int number = editRow() - 1;
    // While this is off, listPicked and checkClicked ignore whatever the filling sets off.
    EditArmed = false;
    if (const CHInfoRec* found = EditorRecord(doc_.gRadioData, number)) {
        const CHInfoRec shown = *found;  // the window works on a copy
        showRecord(shown, number);
    } else {
        showEmpty(number);
    }
    // Makes the texts just shown the base that UserChanged compares with. It must follow the
    // filling, or a shown value would count as the user's edit.
    for (QLineEdit* box : {Text1, Text2, Text4}) MarkPlaced(box);
    EditArmed = true;
}

// After the refill the first item is current and no signal has told of it, so the caller must set
// the wanted item afterwards.
void ChannelEditWindow::setListItems(QComboBox* list, const std::vector<std::string>& items) {
    const QSignalBlocker block(list);
    list->clear();
    for (const std::string& item : items) list->addItem(qs(item));
}

void ChannelEditWindow::showItem(QComboBox* list, int position) {
    const QSignalBlocker block(list);
    SetComboText(list, GetComboItem(list, position));
}

void ChannelEditWindow::showRecord(const CHInfoRec& rec, int number) {
    const Language l = language_;
    const bool in476 = band476();
    const auto text = [](const std::optional<std::string>& s) { return qs(s.value_or(std::string())); };
    // The box colour stays even when the control is disabled, so a list fixed by the band looks
    // different from the blanked lists of showEmpty.
    const auto enable = [](QWidget* w, bool on) {
        w->setEnabled(on);
        SetBoxColour(w, true);
    };

    Text1->setText(text(FormatFre(rec.RxFre.view())));

    // The item order is the stored Duplex number: 0 off, 1 minus, 2 plus. Combo2[0] is filled on
    // the 476 band too, because rowTexts reads the shift from it.
    const std::vector<std::string> duplexItems = {gCapOff(l), kDuplexMinus, kDuplexPlus};
    setListItems(Combo2[0], duplexItems);
    if (!in476) {
        Combo3->hide();
        Combo2[0]->setVisible(useOffsetTx_);
        enable(Combo2[0], true);
        showItem(Combo2[0], rec.Duplex);
    } else {
        Combo2[0]->hide();
        Combo3->setVisible(useOffsetTx_);
        Combo3->setEnabled(Band476HasDuplex(number));
        SetBoxColour(Combo3, Band476HasDuplex(number));
        setListItems(Combo3, {gCapOff(l), kDuplexPlus});
        // This list has no minus. A stored 2 is item 1 here and item 2 in Combo2[0]; any other
        // value shows as off in both.
        showItem(Combo3, rec.Duplex == 2 ? 1 : 0);
        showItem(Combo2[0], rec.Duplex == 2 ? 2 : 0);  // mirrors Combo3
    }

    Text2->setEnabled(!in476);
    SetBoxColour(Text2, !in476);
    // Offset mode shows the stored offset; otherwise GetTxFre works out the TX frequency from the
    // RX frequency, the offset and the shift. No result shows as an empty box.
    Text2->setText(useOffsetTx_ ? text(FormatFre(rec.Offset.view()))
                                : text(GetTxFre(rec.RxFre.view(), rec.Offset.view(), rec.Duplex)));

    SetBoxColour(Text4, true);
    // Number 0, the VFO, has no name to edit.
    Label4->setVisible(number != 0);
    Text4->setVisible(number != 0);
    Text4->setEnabled(number != 0);
    // KeepByte is paired with the same choice in commitText, so bytes the code page cannot show
    // survive the way to the box and back.
    TypedTextFilter::Show(Text4, qs(ToUtf8(TrimNullStr(rec.CHName.view()), page_, Undecodable::KeepByte)));

    const std::vector<std::string> tones = ToneList(l);
    setListItems(Combo2[1], tones);
    enable(Combo2[1], true);
    showItem(Combo2[1], rec.DecCode);
    // Read from the list, so it must come after the decode item is shown and before the busy
    // lock-out list is filled. Item 0 means no tone.
    const bool decodeTone = Combo2[1]->currentIndex() > 0;
    setListItems(Combo2[2], tones);
    enable(Combo2[2], true);
    showItem(Combo2[2], rec.EncCode);
    // Must follow the two enable calls above, which would switch the lists on again.
    if (in476 && Band476TonesFixed(windows_->gGridRow - 1)) {
        Combo2[1]->setEnabled(false);
        Combo2[2]->setEnabled(false);
    }

    setListItems(Combo2[3], CaptionItems(gCapTxPower, l));
    enable(Combo2[3], true);
    showItem(Combo2[3], rec.TxPower);

    setListItems(Combo2[4], CaptionItems(gCapSpacing, l, BandHasWideSpacing(doc_.gBandStr) ? 2 : 1));
    enable(Combo2[4], !in476);
    showItem(Combo2[4], rec.Spacing);

    setListItems(Combo2[6], CaptionItems(gCapPTTID, l));
    enable(Combo2[6], true);
    showItem(Combo2[6], rec.PTTID);

    // The number of items depends on the decode tone, so BusyLockShown turns the stored value into
    // a position for the list as filled.
    setListItems(Combo2[8], CaptionItems(gCapBusyLock, l, BusyLockItemCount(decodeTone)));
    enable(Combo2[8], true);
    {
        const QSignalBlocker block(Combo2[8]);
        Combo2[8]->setCurrentIndex(BusyLockShown(rec.BusyLock, decodeTone));
    }

    for (QCheckBox* b : Check1) {
        const QSignalBlocker block(b);
        b->setEnabled(true);
    }
    const auto check = [](QCheckBox* b, bool on) {
        const QSignalBlocker block(b);
        b->setChecked(on);
    };
    // The VFO cannot be added to the scan: its box is disabled and shown clear, whatever the
    // record holds.
    Check1[0]->setEnabled(number != 0);
    check(Check1[0], number != 0 && rec.ScanAdd == 1);
    check(Check1[1], rec.Reverse != 0);
    check(Check1[2], rec.TalkAround != 0);
    // Where the 476 band fixes the TX inhibit the box cannot be changed, but it still shows the
    // stored value.
    Check1[3]->setEnabled(!(in476 && Band476IsTxInhibited(number)));
    check(Check1[3], rec.TxInhibit != 0);
}

// A channel without a record leaves only the RX frequency box usable, and on the 476 band only for
// numbers where a channel may be created.
void ChannelEditWindow::showEmpty(int number) {
    Text1->setEnabled(!(band476() && !Band476EditorMayCreate(number)));
    Text1->clear();
    for (QLineEdit* e : {Text2, Text4}) {
        e->clear();
        SetBoxColour(e, false);
        e->setEnabled(false);
    }
    Combo3->hide();
    for (QComboBox* list : Combo2) {
        if (!list) continue;
        const QSignalBlocker block(list);
        // A list never filled has no item 0 to blank, so it gets one first. Further items stay in
        // the list until showRecord refills it.
        if (list->count() == 0) list->addItem(" ");
        list->setItemText(0, " ");
        list->setCurrentIndex(0);
        SetBoxColour(list, false);
        list->setEnabled(false);
    }
    for (QCheckBox* b : Check1) {
        const QSignalBlocker block(b);
        b->setChecked(false);
        b->setEnabled(false);
    }
}

// ---------------------------------------------------------------- commits

ChannelRowTexts ChannelEditWindow::rowTexts() const {
    // Qt gives -1 when no item is current, which counts here as 0, no shift.
    const int duplex = Combo2[0]->currentIndex();
    return {Text1->text().toStdString(), static_cast<int16_t>(duplex > 0 ? duplex : 0), Text2->text().toStdString()};
}

void ChannelEditWindow::commit(int code, const std::string& value) {
    ChannelContext ctx{doc_, prompter_, language_, windows_.get()};
    // Copies the texts out of the controls before the commit, so that a new showing during it
    // cannot change them.
    const ChannelRowTexts texts = rowTexts();
    CommitChannelEdit(ctx, editRow(), code, value, texts, useOffsetTx_);
}

void ChannelEditWindow::commitText(QLineEdit* box) {
    // The text the user changed is committed, and the stored value shown
    // again; a box the user did not change commits nothing.
    if (committing_ || !UserChanged(box)) return;
    // A message shown during the commit can take the focus from the box and call commitText again;
    // the flag ends that inner call.
    committing_ = true;
    const int code = box == Text1 ? kEditRxFre : box == Text2 ? kEditOffset : kEditCHName;
    std::string value = box->text().toStdString();
    // A byte of the name the code page cannot show stands in the box for
    // itself and goes back as that byte.
    if (box == Text4) value = FromUtf8(value, page_, Undecodable::KeepByte);
    commit(code, value);
    // The box now shows what was really stored and no longer counts as changed. After Enter, the
    // loss of focus that follows therefore commits nothing a second time.
    SetGridEditData(false);
    committing_ = false;
}

void ChannelEditWindow::listPicked(int index) {
    // The user's pick commits at once; the window's own showing of a value
    // never does.
    if (!EditArmed) return;
    QComboBox* list = Combo2[index];
    if (!ListEditCommits(list->currentIndex(), list->currentText().toStdString())) return;
    // A list's value is the item's position as text: the third item gives "2".
    const std::string position = std::to_string(list->currentIndex());
    switch (index) {
    case 0: commit(kEditDuplex, position); break;
    case 1: decodePicked(); break;
    case 2: commit(kEditEncCode, position); break;
    case 3: commit(kEditTxPower, position); break;
    case 4: commit(kEditSpacing, position); break;
    case 6: commit(kEditPTTID, position); break;
    case 8: commit(kEditBusyLock, position); break;
    default: break;
    }
}

void ChannelEditWindow::decodePicked() {
    // The busy lock-out list offers "Repeater" only with a decode tone: it is
    // refilled for the new decode and its choice committed first.
    const int decode = Combo2[1]->currentIndex();
    // Must be read before the refill, which makes the first item current.
    const int noted = Combo2[8]->currentIndex();
    const bool tone = decode > 0;
    setListItems(Combo2[8], CaptionItems(gCapBusyLock, language_, BusyLockItemCount(tone)));
    const int shown = BusyLockShown(noted, tone);
    {
        const QSignalBlocker block(Combo2[8]);
        Combo2[8]->setCurrentIndex(shown);
    }
    // Stored even when the new decode leaves the choice as it was.
    commit(kEditBusyLock, std::to_string(shown));
    commit(kEditDecCode, std::to_string(decode));
}

void ChannelEditWindow::checkClicked(int index) {
    if (!EditArmed) return;
    // In the order of the Check1 slots, so the index of the clicked box picks its field.
    static constexpr int kCodes[4] = {kEditScanAdd, kEditReverse, kEditTalkAround, kEditTxInhibit};
    const bool checked = Check1[index]->isChecked();
    commit(kCodes[index], checked ? "1" : "0");
    // Reverse and talk around exclude each other.
    const int other = index == 1 ? 2 : index == 2 ? 1 : -1;
    // Checking box 1 while box 2 is checked stores "1" for reverse, then clears box 2 and stores
    // "0" for talk around. Boxes 0 and 3 have no partner, so other is -1 and nothing follows.
    if (other > 0 && checked && Check1[other]->isChecked()) {
        {
            const QSignalBlocker block(Check1[other]);
            Check1[other]->setChecked(false);
        }
        commit(kCodes[other], "0");
    }
}

// Each commit shows the whole record again and so overwrites the other boxes. This relies on a box
// committing when it is left, so that normally just one holds a pending change.
void ChannelEditWindow::commitPendingEdit() {
    // A box holding a change the user made and that was not yet committed
    // commits it; a list or check box stored the user's choice at once.
    for (QLineEdit* box : {Text1, Text2, Text4}) commitText(box);
}

bool ChannelEditWindow::holdsUserEdit() const {
    // A list or check box stores the user's choice at once.
    for (const QLineEdit* box : {Text1, Text2, Text4})
        if (UserChanged(box)) return true;
    return false;
}

// ---------------------------------------------------------------- events

bool ChannelEditWindow::eventFilter(QObject* watched, QEvent* event) {
    // Null for the lists and check boxes, which have no text waiting to be committed.
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter moves on from the boxes, the lists and the check boxes; the 476
        // band's duplex list has no key handling of its own.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && watched != Combo3) {
            // Committed before the focus moves, so the next control is chosen after the new
            // showing has enabled or disabled the controls.
            if (box) commitText(box);
            focusNextChild();
            return true;
        }
        // The two frequency boxes swallow the copy, paste and cut keys; the name box keeps them.
        if (box && box != Text4 &&
            (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste) ||
             key->matches(QKeySequence::Cut)))
            return true;
        return false;
    }
    return false;
}

bool ChannelEditWindow::event(QEvent* event) {
    // A fixed dialog border: as a child window of the main window it offers
    // its close box only, and can be neither resized nor maximised.
    if (event->type() == QEvent::ParentChange)
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    return QWidget::event(event);
}

// Inside the main window the surrounding frame is closed, which closes this widget with it, so
// closeEvent runs on either path.
void ChannelEditWindow::closeWindow() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

void ChannelEditWindow::closeEvent(QCloseEvent* event) {
    // Form_Unload
    commitUserEdit();
    // The counterpart of the SetTextNoMenu calls in the constructor, for the same two boxes.
    ResetTextMenu(Text1);
    ResetTextMenu(Text2);
    // A closed widget may live on hidden, so the registration ends here and not only in the
    // destructor.
    if (windows_->editor == this) windows_->editor = nullptr;
    event->accept();
}

}  // namespace tmk
