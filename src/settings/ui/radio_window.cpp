/*
 * Runs the editor for the FM part of the document's radio data and writes what the controls take
 * straight into doc_.gRadioData.FM. A single line edit floats over the current frequency cell;
 * editRow_ and editCol_ remember which cell its text belongs to, because the grid's current cell
 * has already moved when the old edit is committed. MarkPlaced and UserChanged tell text put there
 * by code from typing, so that only typing is stored. A committed frequency passes CheckRadioFre,
 * goes into cell and record, and then has the channel lists rebuilt.
 */
#include "settings/ui/radio_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include "data/fixed_text.h"
#include "platform/qt/window_fit.h"
#include "platform/twips.h"
#include "settings/fm_radio.h"
#include "settings/ui/editor_form.h"
#include "widgets/typed_text_filter.h"
#include "widgets/user_edit.h"
#include "widgets/widget_helpers.h"

namespace tmk {
namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The grid's rows: 0 is the header, row n (1..20) is table row n - 1.
constexpr int kRows = 20;

}  // namespace

RadioWindow::RadioWindow(Document& doc, Language language, QWidget* parent)
    : QWidget(parent), doc_(doc), language_(language) {
    setObjectName("FrmRadio");

    MSFlexGrid1 = new QTableWidget(kRows, 2, this);
    MSFlexGrid1->setObjectName("MSFlexGrid1");
    MSFlexGrid1->setGeometry(Twips(120), Twips(120), Twips(2795), Twips(6390));
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    MSFlexGrid1->verticalHeader()->hide();
    ShowAllRows(MSFlexGrid1);

    // A child of the viewport, not of the grid, because visualItemRect gives viewport coordinates
    // and MSFlexGrid1_EnterCell uses them unchanged as the editor's geometry.
    Text1 = new QLineEdit(MSFlexGrid1->viewport());
    Text1->setObjectName("Text1");
    Text1->setMaxLength(6);
    TypedTextFilter::Install(Text1, RadioFreCharAllowed);

    for (int i = 0; i < 3; ++i) {
        Combo1[i] = new QComboBox(this);
        Combo1[i]->setObjectName(QString("Combo1_%1").arg(i));
        Combo1[i]->setGeometry(Twips(6120), Twips(480 + i * 480), Twips(1455), Twips(300));
        Label1[i] = new QLabel(this);
        Label1[i]->setObjectName(QString("Label1_%1").arg(i));
        // activated comes only from a choice by the user, not from setCurrentIndex, so code that
        // selects an entry calls Combo1_Click itself afterwards.
        connect(Combo1[i], &QComboBox::activated, this, [this, i] { Combo1_Click(i); });
    }
    Combo1[2]->hide();  // the second channel travels in data files only
    Text2 = new QLineEdit(this);
    Text2->setObjectName("Text2");
    Text2->setMaxLength(6);
    TypedTextFilter::Install(Text2, RadioFreCharAllowed);
    Text2->setGeometry(Twips(6120), Twips(1440), Twips(1455), Twips(300));

    Check1 = new QCheckBox(this);
    Check1->setObjectName("Check1");
    Check1->setGeometry(Twips(4920), Twips(2280), Twips(2655), Twips(300));
    connect(Check1, &QCheckBox::clicked, this, [this] { doc_.gRadioData.FM.UseRadio = Check1->isChecked() ? 1 : 0; });

    CommandClose = new QPushButton(this);
    CommandClose->setObjectName("CommandClose");
    CommandClose->setGeometry(Twips(4320), Twips(5040), Twips(1095), Twips(375));
    connect(CommandClose, &QPushButton::clicked, this, [this] { CloseEditorForm(this); });

    // Form_Load
    InitRadioGrid();
    // The lists are filled before ShowRadioData, which checks the stored mode against the number
    // of entries and selects in them.
    ChangShowByLanguage();
    ShowRadioData();
    EnterMovesFocus(this);
    // The cell's editor concludes the user's edit when it is left for
    // another control of the window (the grid included); the scan frequency
    // box stores the user's edit when it loses the focus, to another control
    // or another window. What the user did not change is never stored anew.
    InstallBoxKeys(Text1, [this](FocusMove move) {
        if (move == FocusMove::AnotherControl && UserChanged(Text1)) CommitGridEdit();
    }, [this] { GridNextLine(); });
    InstallBoxKeys(Text2, [this](FocusMove) {
        if (UserChanged(Text2)) Text2_LostFocus();
    });
    SelectAllOnEntry(Text1);
    SelectAllOnEntry(Text2);
    InstallBoxKeys(Check1, {}, [this] { FocusNextControl(Check1); });
    SetTextNoMenu(Text1);
    // The grid starts on the first frequency, not yet entered: the editor
    // appears when the user enters or clicks a cell.
    MSFlexGrid1->setCurrentCell(0, 1);
    // Connected after the first setCurrentCell, which would otherwise open the editor and take the
    // focus while the window is being built.
    connect(MSFlexGrid1, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        // The channel numbers are fixed cells: the frequency column is entered.
        if (row >= 0 && column == 0) {
            // This move raises the signal again with column 1, and that inner call enters the
            // cell.
            MSFlexGrid1->setCurrentCell(row, 1);
            return;
        }
        if (row >= 0) MSFlexGrid1_EnterCell();
    });
    // A click on the cell that is already current raises no currentCellChanged, so the click
    // itself has to open the editor.
    connect(MSFlexGrid1, &QTableWidget::cellClicked, this, [this] { MSFlexGrid1_EnterCell(); });
    resize(sizeHint());
    FitToText(this);
}

void RadioWindow::InitRadioGrid() {
    SetUpNumberedGrid(MSFlexGrid1, 300, 1000, 1700);
    Text1->hide();
}

void RadioWindow::ChangShowByLanguage() {
    const Language l = language_;
    setWindowTitle(qs(gCapRadioTitle(l)));
    MSFlexGrid1->setHorizontalHeaderLabels({qs(gCapRadioChannel(l)), qs(gCapRadioFrequency(l))});
    Label1[0]->setText(qs(gCapRadioMode(l)));
    Label1[1]->setText(qs(gCapRadioWorkCH(l)));
    Label1[2]->setText(qs(gCapRadioScanFre(l)));
    PlaceLabelBefore(Label1[0], Combo1[0]);
    PlaceLabelBefore(Label1[1], Combo1[1]);
    PlaceLabelBefore(Label1[2], Text2);
    Label1[2]->show();
    Check1->setText(qs(gCapRadioUse(l)));
    FillList(Combo1[0], {gCapRadioModeItem[0](l), gCapRadioModeItem[1](l)});
    FillList(Combo1[1], SetRadioCHComboList(doc_.gRadioData.FM));
    FillList(Combo1[2], SetRadioCHComboList(doc_.gRadioData.FM));
    SetCloseHelpCaption(this, l);
}

void RadioWindow::setCell(int row, const QString& text) { MSFlexGrid1->item(row - 1, 1)->setText(text); }

QString RadioWindow::cellText(int row) const { return MSFlexGrid1->item(row - 1, 1)->text(); }

void RadioWindow::ShowRadioData() {
    const RadioFMRec& fm = doc_.gRadioData.FM;
    for (int n = 1; n <= kRows; ++n) setCell(n, qs(RadioFreShown(fm.FMCH[static_cast<std::size_t>(n - 1)])));
    // A mode outside the list falls back to 0, and Combo1_Click(0) below writes that to the
    // record: with two entries, a stored 5 becomes 0 just by being shown.
    const int mode = fm.Mode >= 0 && fm.Mode < Combo1[0]->count() ? fm.Mode : 0;
    SelectQuietly(Combo1[0], mode);
    Combo1_Click(0);
    ReSetRadioCH();
    TypedTextFilter::Show(Text2, qs(RadioFreShown(fm.ScanFre)));
    MarkPlaced(Text2);
    // The box starts clear: only a tick is a change, and a change stores.
    const QSignalBlocker block(Check1);
    // Only the lowest bit decides: 3 shows a tick and is stored as 1 below, while 2 leaves the box
    // clear and stays 2 in the record.
    Check1->setChecked((fm.UseRadio & 1) != 0);
    if (Check1->isChecked()) doc_.gRadioData.FM.UseRadio = 1;
}

void RadioWindow::ReSetRadioCH() {
    const RadioFMRec& fm = doc_.gRadioData.FM;
    const ListItems items = SetRadioCHComboList(fm);
    const int16_t stored[2] = {fm.WorkCH, fm.SecondCH};
    for (int i = 1; i <= 2; ++i) {
        FillList(Combo1[i], items);
        // Stored channels count from 0 and the entries from 1, so a stored 4 looks for the text
        // "5". Combo1_Click then stores what the list ends up selecting.
        SelectQuietly(Combo1[i], SetComboTextIndex(items, std::to_string(stored[i - 1] + 1)));
        Combo1_Click(i);
    }
}

void RadioWindow::Combo1_Click(int index) {
    RadioFMRec& fm = doc_.gRadioData.FM;
    QComboBox* list = Combo1[index];
    if (index == 0) {
        if (list->currentIndex() >= 0) fm.Mode = static_cast<int16_t>(list->currentIndex());
        return;
    }
    // The lists hold only the channels in use, so the entry's number counts and not its position:
    // with 1, 3 and 7 listed, the second entry is channel 3.
    const int number = GetComboValue(list, 255);
    if (index == 1)
        fm.WorkCH = WorkCHOf(number);
    else
        fm.SecondCH = SecondCHOf(number);
}

void RadioWindow::MSFlexGrid1_EnterCell() {
    // Entering a cell concludes the edit of the cell before, when the user
    // changed it (the click that enters a cell enters it a second time).
    if (UserChanged(Text1)) CommitGridEdit();
    const int row = MSFlexGrid1->currentRow();
    const int column = MSFlexGrid1->currentColumn();
    if (row < 0 || column != 1) return;
    // Counted from 1, so that 0 means the editor was never placed. It changes only after the
    // commit above, which still needs the old row.
    editRow_ = row + 1;
    editCol_ = column;
    QTableWidgetItem* item = MSFlexGrid1->item(row, column);
    TypedTextFilter::Show(Text1, item->text());
    MarkPlaced(Text1);
    Text1->setGeometry(MSFlexGrid1->visualItemRect(item));
    Text1->show();
    Text1->setFocus();
    Text1->selectAll();
}

void RadioWindow::CommitGridEdit() {
    if (editRow_ == 0 || editCol_ == 0) return;
    // The editor keeps the typed text; only the cell and the record get the checked result.
    // MarkPlaced then ends the edit, so leaving the box does not store it twice.
    const std::string result = CheckRadioFre(Text1->text().toStdString());
    setCell(editRow_, qs(result));
    doc_.gRadioData.FM.FMCH[static_cast<std::size_t>(editRow_ - 1)].assign(result);
    MarkPlaced(Text1);
    ReSetRadioCH();
}

void RadioWindow::GridNextLine() {
    const int row = MSFlexGrid1->currentRow();
    // The last row wraps to the first: from 19, 20 >= 20 gives 0. The move itself commits the
    // edit, through currentCellChanged and MSFlexGrid1_EnterCell.
    const int next = row + 1 >= kRows ? 0 : row + 1;
    MSFlexGrid1->setCurrentCell(next, 1);
}

void RadioWindow::Text2_LostFocus() {
    const std::string result = CheckRadioFre(Text2->text().toStdString());
    TypedTextFilter::Show(Text2, qs(result));
    doc_.gRadioData.FM.ScanFre.assign(result);
    MarkPlaced(Text2);
}

bool RadioWindow::gridEditHeld() const { return editRow_ != 0 && editCol_ != 0 && UserChanged(Text1); }

bool RadioWindow::holdsUserEdit() const { return gridEditHeld() || UserChanged(Text2); }

void RadioWindow::commitPendingEdit() {
    if (gridEditHeld()) CommitGridEdit();
    if (UserChanged(Text2)) Text2_LostFocus();
}

void RadioWindow::closeEvent(QCloseEvent* event) {
    // The grid editor's focus handler commits only on a move to another control, so closing needs
    // its own commit.
    commitUserEdit();
    ResetTextMenu(Text1);
    QWidget::closeEvent(event);
}

RadioWindow::~RadioWindow() { ReleaseEditorForm(this); }

QSize RadioWindow::sizeHint() const { return QSize(Twips(7740), Twips(6570)); }

}  // namespace tmk
