#include "channels/ui/channel_grid_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <optional>

#include "channels/channel_captions.h"
#include "channels/channel_freq.h"
#include "channels/tone_list.h"
#include "data/band_rules.h"
#include "data/channel_lookup.h"
#include "platform/qt/window_fit.h"
#include "platform/twips.h"
#include "lang/messages.h"
#include "widgets/user_edit.h"
#include "widgets/widget_helpers.h"
#include "widgets/window_focus.h"

namespace tmk {

namespace {

constexpr int kColumns = 12;
constexpr int kFullRows = kMaxChannels + 2;  // header, VFO and channels 1 to 128
// The header, the VFO and the channels the band lets the user have.
int GridRows(std::string_view bandStr) { return BandLastChannel(bandStr) + 2; }

// Item v of a value list: its first item when v is outside the list, "" for
// an empty list.
const std::string& ItemOf(const std::vector<std::string>& list, int v) {
    static const std::string empty;
    if (list.empty()) return empty;
    return v >= 0 && v < static_cast<int>(list.size()) ? list[v] : list[0];
}

// The grid draws no focus rectangle round the current cell.
class NoFocusRectDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt(option);
        opt.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, opt, index);
    }
};

}  // namespace

ChannelGridWindow::ChannelGridWindow(Document& doc, Language language, bool useOffsetTx, Prompter& prompter,
                                     Hooks hooks, QWidget* parent)
    : QWidget(parent), doc_(doc), language_(language), useOffsetTx_(useOffsetTx), prompter_(prompter),
      hooks_(std::move(hooks)) {
    setObjectName("frmCommChInfo");
    windows_ = hooks_.windows ? hooks_.windows : std::make_shared<ChannelWindows>();

    MSFlexGrid1 = new QTableWidget(this);
    MSFlexGrid1->setObjectName("MSFlexGrid1");
    MSFlexGrid1->setItemDelegate(new NoFocusRectDelegate(MSFlexGrid1));
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    MSFlexGrid1->setTabKeyNavigation(false);  // Tab moves to the next control
    MSFlexGrid1->verticalHeader()->hide();
    MSFlexGrid1->setContextMenuPolicy(Qt::NoContextMenu);
    // The grid's own small font and rows, so that a whole frequency fits its
    // column and a header may take two lines.
    QFont gridFont = MSFlexGrid1->font();
    gridFont.setPointSize(8);
    MSFlexGrid1->setFont(gridFont);
    MSFlexGrid1->horizontalHeader()->setFont(gridFont);
    MSFlexGrid1->setTextElideMode(Qt::ElideNone);
    MSFlexGrid1->setWordWrap(false);
    MSFlexGrid1->setStyleSheet("QTableView::item { padding: 0px; }");
    MSFlexGrid1->verticalHeader()->setDefaultSectionSize(Twips(255));
    MSFlexGrid1->verticalHeader()->setMinimumSectionSize(0);
    MSFlexGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The header row is two lines high: a caption takes its second line
    // before its column grows.
    WrapHeader(MSFlexGrid1, 2);

    CommandClose = new QPushButton(this);
    CommandClose->setObjectName("CommandClose");
    CommandClose->setGeometry(Twips(600), Twips(5160), Twips(1095), Twips(375));
    CommandCHInfoEdit = new QPushButton(this);
    CommandCHInfoEdit->setObjectName("CommandCHInfoEdit");
    CommandCHInfoEdit->setGeometry(Twips(3240), Twips(5160), Twips(1095), Twips(375));
    CommandCHInfoEdit->setEnabled(static_cast<bool>(hooks_.openChannelEditor));
    connect(CommandClose, &QPushButton::clicked, this, [this] { closeWindow(); });
    connect(CommandCHInfoEdit, &QPushButton::clicked, this, [this] {
        ConcludeGridEdit();  // an open edit is committed first
        if (hooks_.openChannelEditor) hooks_.openChannelEditor();
    });

    createEditors();

    // Form_Load
    if (hooks_.onLoad) hooks_.onLoad();
    ListClickArmed = false;
    InitShowGrid();
    ChangShowByLanguage();
    resize(sizeHint());
    MSFlexGrid1->resize(std::max(MSFlexGrid1->width(), width() - Twips(useOffsetTx_ ? 11600 - 11405 : 10800 - 10605)),
                        MSFlexGrid1->height());
    FitToText(this);
    Text1->clear();
    SetGridData();
    ActivatePending = true;
    windows_->grid = this;
    connect(MSFlexGrid1, &QTableWidget::currentCellChanged, this, [this] { MSFlexGrid1_EnterCell(); });
    connect(MSFlexGrid1, &QTableWidget::cellClicked, this, [this](int row, int column) {
        // A click on the cell that was already current enters it again.
        if (pressCell_ == std::make_pair(row + 1, column)) MSFlexGrid1_EnterCell();
        // The cell entry may have moved the cursor (to the RX cell of a row
        // without a channel) while the click still highlighted the cell
        // clicked: the highlight follows the cursor.
        MSFlexGrid1->setCurrentCell(MSFlexGrid1->currentRow(), MSFlexGrid1->currentColumn());
    });
    MSFlexGrid1->setCurrentCell(band476() ? 1 : 0, 1);
    setCaption();
    ListClickArmed = true;
    SetTextNoMenu(Text1);
}

ChannelGridWindow::~ChannelGridWindow() {
    StopWatchingFocus(this);
    if (windows_->grid == this) windows_->grid = nullptr;
    if (hooks_.onUnload) hooks_.onUnload();
}

QComboBox* ChannelGridWindow::newList(const char* name) {
    auto* list = new QComboBox(MSFlexGrid1->viewport());
    list->setObjectName(name);
    list->setEditable(false);
    list->installEventFilter(this);
    watchEditorFocus(list);
    connect(list, &QComboBox::activated, this, [this, list] { listPicked(list); });
    return list;
}

void ChannelGridWindow::createEditors() {
    // The editors lie in the grid's viewport, so that they scroll with it.
    Text1 = new QLineEdit(MSFlexGrid1->viewport());
    Text1->setObjectName("Text1");
    Text1->setMaxLength(9);
    Text1->setFrame(false);
    // Typed, pasted or dropped: digits and "." only.
    Text1->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9.]*"), Text1));
    Text1->installEventFilter(this);
    watchEditorFocus(Text1);
    Combo7 = newList("Combo7");
    Combo8 = newList("Combo8");
    Combo1_0 = newList("Combo1_0");
    Combo2_0 = newList("Combo2_0");
    Combo3_0 = newList("Combo3_0");
    Combo4_0 = newList("Combo4_0");
    Combo4_1 = newList("Combo4_1");
    Combo5_0 = newList("Combo5_0");
    MSFlexGrid1->installEventFilter(this);
    MSFlexGrid1->viewport()->installEventFilter(this);
}

void ChannelGridWindow::watchEditorFocus(QWidget* editor) {
    // Leaving the editor for another control of this window (the grid
    // included) concludes the edit; another window leaves it open.
    WatchFocus(editor, [this, editor](FocusMove move) {
        if (move == FocusMove::AnotherControl && editor->isVisibleTo(MSFlexGrid1) && editor->isEnabled())
            ConcludeGridEdit();
    });
}

void ChannelGridWindow::fillEditorLists() {
    auto fill = [](QComboBox* list, const std::vector<std::string>& items) {
        const QSignalBlocker block(list);
        list->clear();
        for (const std::string& item : items) list->addItem(QString::fromStdString(item));
    };
    fill(Combo7, duplexItems_);
    fill(Combo8, {duplexItems_[0], kDuplexPlus});
    fill(Combo1_0, toneItems_);
    fill(Combo2_0, powerItems_);
    fill(Combo3_0, spacingItems_);
    fill(Combo4_0, scanAddItems_);
    fill(Combo4_1, pttIdItems_);
    fill(Combo5_0, optSignalItems_);
}

QSize ChannelGridWindow::sizeHint() const {
    // The window as the program sizes it, wider when its columns had to grow.
    const int gridWidth = MSFlexGrid1->horizontalHeader()->length() + MSFlexGrid1->verticalScrollBar()->sizeHint().width() +
                          2 * MSFlexGrid1->frameWidth();
    const int spare = Twips(useOffsetTx_ ? 11600 - 11405 : 10800 - 10605);
    return QSize(std::max(Twips(useOffsetTx_ ? 11600 : 10800), gridWidth + spare), Twips(6000));
}

bool ChannelGridWindow::band476() const { return IsBand476(doc_); }

void ChannelGridWindow::InitShowGrid() {
    MSFlexGrid1->setGeometry(0, Twips(120), Twips(useOffsetTx_ ? 11405 : 10605), Twips(4860));
    MSFlexGrid1->setColumnCount(kColumns);
    MSFlexGrid1->setRowCount(kFullRows - 1);
    MSFlexGrid1->horizontalHeader()->setFixedHeight(Twips(500));
    MSFlexGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const int widths[kColumns] = {500, 1000, useOffsetTx_ ? 800 : 0, 1000, 1500, 1500, 1000, 1000, 0,
                                  band476() ? 0 : 800, 1000, 1000};
    for (int c = 0; c < kColumns; ++c) {
        MSFlexGrid1->setColumnWidth(c, Twips(widths[c]));
        MSFlexGrid1->setColumnHidden(c, widths[c] == 0);
    }
    hideEditors();
}

void ChannelGridWindow::ChangShowByLanguage() {
    const Language l = language_;
    QStringList headers;
    for (int c = 0; c < kColumns; ++c) {
        std::string text = c == 3 ? gCapTxOffset[useOffsetTx_ ? 1 : 0](l)
                         : c == 9 ? std::string(kGridPTTIDHeader)
                                  : gCapGridHeader[c](l);
        headers << QString::fromStdString(text);
    }
    MSFlexGrid1->setHorizontalHeaderLabels(headers);  // aligned and wrapped as the header's default

    // Column 0 and column 11 of rows 1 to 129, written once.
    for (int row = 1; row < kFullRows; ++row) {
        auto* number = new QTableWidgetItem(row == 1 ? QString("VFO") : QString::number(row - 1));
        number->setFlags(Qt::ItemIsEnabled);
        number->setTextAlignment(Qt::AlignCenter);
        number->setBackground(palette().button());
        MSFlexGrid1->setItem(row - 1, 0, number);
        setCell(row, 11, ">>");
    }

    duplexItems_ = {gCapOff(l), kDuplexMinus, kDuplexPlus};
    toneItems_ = ToneList(l);
    powerItems_ = CaptionItems(gCapTxPower, l);
    scanAddItems_ = CaptionItems(gCapScanAdd, l);
    optSignalItems_ = CaptionItems(gCapOptSignal, l, 2);
    pttIdItems_ = CaptionItems(gCapPTTID, l);
    spacingItems_ = {gCapSpacing[0](l)};
    if (BandHasWideSpacing(doc_.gBandStr)) spacingItems_.push_back(gCapSpacing[1](l));
    fillEditorLists();

    fitColumnsToTexts();

    CommandCHInfoEdit->setText(QString::fromStdString(gCapCHEdit(l)));
    SetCloseHelpCaption(this, l);
    for (QPushButton* b : {CommandCHInfoEdit, CommandClose})
        b->resize(std::max(Twips(1095), b->sizeHint().width()), Twips(375));  // the caption fits
}

void ChannelGridWindow::fitColumnsToTexts() {
    // The widths are the program's in twips; where this system's font needs
    // more for the longest text a column can show, the column grows to it.
    const QFontMetrics fm(MSFlexGrid1->font());
    auto widest = [&fm](const std::vector<std::string>& items) {
        int w = 0;
        for (const std::string& item : items) w = std::max(w, fm.horizontalAdvance(QString::fromStdString(item)));
        return w;
    };
    const int frequency = fm.horizontalAdvance("000.00000");
    const int tone = widest(toneItems_);  // the long tone list is measured once for both tone columns
    const int needed[kColumns] = {fm.horizontalAdvance("VFO"), frequency, widest(duplexItems_), frequency,
                                  tone, tone, widest(powerItems_), widest(scanAddItems_),
                                  widest(optSignalItems_), widest(pttIdItems_), widest(spacingItems_), 0};
    const int margin = fm.horizontalAdvance("  ");
    for (int c = 0; c < kColumns; ++c)
        if (!MSFlexGrid1->isColumnHidden(c) && MSFlexGrid1->columnWidth(c) < needed[c] + margin)
            MSFlexGrid1->setColumnWidth(c, needed[c] + margin);
}

void ChannelGridWindow::setCaption() {
    setWindowTitle(QString::fromStdString(gCapCHInfo(language_) + " " + ChNoToStr(gCurCHNo()) + "]"));
}

void ChannelGridWindow::setCell(int row, int column, const QString& text) {
    if (QTableWidgetItem* item = MSFlexGrid1->item(row - 1, column)) {
        item->setText(text);
        return;
    }
    // A new cell gets its text before it joins the grid: one change for the
    // grid to take in, not two.
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(Qt::AlignCenter);
    MSFlexGrid1->setItem(row - 1, column, item);
}

void ChannelGridWindow::clearRow(int row) {
    for (int c = 1; c <= 10; ++c) setCell(row, c, QString());
}

void ChannelGridWindow::SetGridData() {
    const bool in476 = band476();
    rows_ = GridRows(doc_.gBandStr);
    fixedRows_ = in476 ? 2 : 1;
    MSFlexGrid1->setRowCount(rows_ - 1);
    MSFlexGrid1->setRowHidden(0, in476);  // the VFO row is neither visible nor selectable there
    for (int row = fixedRows_; row < rows_; ++row) clearRow(row);
    if (!ShowAllFredata()) prompter_.tell("frmCommChInfo_ShowAllFredata");
    SetShowEditData();
}

bool ChannelGridWindow::ShowAllFredata() {
    // A damaged record never stops the others from showing: a channel whose
    // frequencies cannot be read shows its other fields, one whose number has
    // no row is skipped, and the failure is reported once afterwards.
    bool allShown = true;
    const bool in476 = band476();
    const int last = BandLastChannel(doc_.gBandStr);
    if (!in476 && doc_.gRadioData.VFO.InUse != 0) allShown &= ShowChRow(doc_.gRadioData.VFO);
    const int count = ValidCHCount(doc_.gRadioData);
    for (int i = 0; i < count; ++i) {
        const CHInfoRec& ch = doc_.gRadioData.CH[i];
        if (in476 && (ch.No < 1 || ch.No > last)) continue;
        allShown &= ShowChRow(ch);
    }
    return allShown;
}

bool ChannelGridWindow::ShowChRow(const CHInfoRec& rec) {
    const int row = rec.No + 1;
    if (row < fixedRows_ || row >= rows_) return false;
    const std::optional<std::string> rx = FormatFre(rec.RxFre.view());
    const std::optional<std::string> third =
        useOffsetTx_ ? FormatFre(rec.Offset.view()) : GetTxFre(rec.RxFre.view(), rec.Offset.view(), rec.Duplex);
    auto text = [](const std::string& s) { return QString::fromStdString(s); };
    setCell(row, 1, rx ? text(*rx) : QString());
    setCell(row, 2, text(ItemOf(duplexItems_, rec.Duplex)));
    setCell(row, 3, third ? text(*third) : QString());
    setCell(row, 4, text(ItemOf(toneItems_, rec.DecCode)));
    setCell(row, 5, text(ItemOf(toneItems_, rec.EncCode)));
    setCell(row, 6, text(ItemOf(powerItems_, rec.TxPower)));
    setCell(row, 7, text(ItemOf(scanAddItems_, rec.ScanAdd)));
    setCell(row, 8, text(ItemOf(optSignalItems_, rec.OptSignal)));
    setCell(row, 9, text(ItemOf(pttIdItems_, rec.PTTID)));
    setCell(row, 10, text(ItemOf(spacingItems_, rec.Spacing)));
    return rx && third;
}

void ChannelGridWindow::reShowGrid(int rRow) {
    if (rRow < fixedRows_ || rRow >= rows_) return;
    bool shown = true;
    if (rRow == 1 && doc_.gRadioData.VFO.InUse == 1) {
        shown = ShowChRow(doc_.gRadioData.VFO);
    } else if (const int16_t index = FindChIndex(doc_.gRadioData, static_cast<int16_t>(rRow - 1)); index > 0) {
        shown = ShowChRow(doc_.gRadioData.CH[index - 1]);
    } else {
        clearRow(rRow);
    }
    if (!shown) prompter_.tell("frmCommChInfo_reShowGrid");
    // An editor left open on a cell that a change made elsewhere (the channel
    // editor) has rewritten takes the cell's new text: concluding it later
    // never undoes that change. Text typed into it for a cell that kept its
    // value stays; the row it edits is shown as the table holds it.
    if (rRow == editRow_ && !concluding_ && openEditor() && cellText(editRow_, editCol_) != PlacedText(openEditor()))
        SetShowEditData();
}

QString ChannelGridWindow::cellText(int row, int column) const {
    if (row == 0) {
        const QTableWidgetItem* h = MSFlexGrid1->horizontalHeaderItem(column);
        return h ? h->text() : QString();
    }
    const QTableWidgetItem* item = MSFlexGrid1->item(row - 1, column);
    return item ? item->text() : QString();
}

bool ChannelGridWindow::rowVisible(int row) const { return row == 0 || !MSFlexGrid1->isRowHidden(row - 1); }

int ChannelGridWindow::columnWidthTwips(int column) const {
    return MSFlexGrid1->isColumnHidden(column) ? 0 : TwipsOf(MSFlexGrid1->columnWidth(column));
}

int ChannelGridWindow::currentRow() const { return MSFlexGrid1->currentRow() + 1; }
int ChannelGridWindow::currentColumn() const { return MSFlexGrid1->currentColumn(); }

void ChannelGridWindow::closeWindow() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

void ChannelGridWindow::closeEvent(QCloseEvent* event) {
    // Form_Unload
    commitUserEdit();
    if (windows_->grid == this) windows_->grid = nullptr;
    ResetTextMenu(Text1);
    if (hooks_.onUnload) {
        hooks_.onUnload();
        hooks_.onUnload = nullptr;
    }
    event->accept();
}

}  // namespace tmk
