/*
 * Displays the identity data of a radio in a modal, read-only window. The constructor builds the
 * controls from two row tables, fills the band list and then calls ShowByData(), which converts
 * the record's text fields from the radio's code page and puts them into the controls. The tables
 * and ShowByData() are linked only by the Text1 index, so a change of an index in one needs the
 * same change in the other.
 */
#include "comm/ui/radio_info_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "comm/identity.h"
#include "data/band_table.h"
#include "data/fixed_text.h"
#include "platform/twips.h"
#include "shell/ui/widget_helpers.h"

namespace tmk {

namespace {

// The window's caption is the one of the embedded-message editor, by design.
constexpr LangText kCapCaption{"Embedded Message", "嵌入信息"};
constexpr const char* kCapDealerFrame = "销售商信息";  // the same in both languages

// Rows from top to bottom: label text and the value control (Text1 index,
// or -1 and -2 for the model and band lists).
struct Row {
    // A value of 0 or more selects a line edit in Text1; a negative one makes the constructor
    // create a combo box instead.
    LangText label;
    int text;
};
// The index names the control, not its place: "Serial Number" stands in the sixth row but uses
// Text1[1]. Index 4 is absent because the maintenance note has its own multi-line box, created
// after these rows.
constexpr Row kRows[] = {
    {{"Area Code", "销售区号"}, 0},
    {{"Manufacture Code", "生产批号"}, 6},
    {{"User Code", "客户代码"}, 7},
    {{"Radio Type", "机型"}, -1},
    {{"Frequency", "频段"}, -2},
    {{"Serial Number", "序列号"}, 1},
    {{"Producted Date", "出厂日期"}, 2},
    {{"Maintained Date", "维修日期"}, 3},
    {{"Version", "固件版本"}, 5},
};
constexpr LangText kCapMaintained{"Maintained", "维修原因"};
constexpr LangText kCapDescription{"Description", ""};
// These rows go into the dealer frame's own grid, yet their indexes continue the same Text1
// numbering, 8 to 11, and must not repeat one used in kRows.
constexpr Row kDealerRows[] = {
    {{"Dealer Code", "经销商代码"}, 8},
    {{"Stock Date", "入库时间"}, 9},
    {{"Sell Date", "销售时间"}, 10},
    {{"Seller", "经手人"}, 11},
};

}  // namespace

RadioInfoView::RadioInfoView(Language language, const RadioInfoRec& info, CodePage codePage, QWidget* parent)
    : QDialog(parent), info_(info), codePage_(codePage) {
    setObjectName("FrmEMG");
    setModal(true);
    setWindowTitle(QString::fromStdString(kCapCaption(language)));

    auto label = [&](const LangText& t, QWidget* owner) {
        auto* l = new QLabel(QString::fromStdString(t(language)), owner);
        return l;
    };
    // Creates the disabled line edit for one index and stores it in Text1. Each index that
    // ShowByData() fills must have passed through here first, or it would write through a pointer
    // that was never set.
    auto makeBox = [&](int index, QWidget* owner) {
        Text1[index] = new QLineEdit(owner);
        Text1[index]->setObjectName(QString("Text1_%1").arg(index));
        Text1[index]->setEnabled(false);
        return Text1[index];
    };

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(Twips(50));  // labels end 50 twips left of their values
    int r = 0;
    for (const Row& row : kRows) {
        grid->addWidget(label(row.label, this), r, 0, Qt::AlignRight);
        if (row.text >= 0) {
            grid->addWidget(makeBox(row.text, this), r, 1);
        } else {
            // A reference to the array element, so that the assignment below stores the new box in
            // the member: -1 gives Combo1[0] for the model, -2 gives Combo1[1] for the band.
            QComboBox*& combo = Combo1[row.text == -1 ? 0 : 1];
            combo = new QComboBox(this);
            combo->setObjectName(QString("Combo1_%1").arg(row.text == -1 ? 0 : 1));
            combo->setEnabled(false);
            grid->addWidget(combo, r, 1);
        }
        ++r;
    }
    // The version reads like a label.
    Text1[5]->setStyleSheet("QLineEdit { background: palette(window); }");
    // After the loop r is 9, the first free grid row. Both captions are stacked in its label cell,
    // and the stretch keeps them at the top beside the taller note box.
    auto* noteLabels = new QVBoxLayout;
    noteLabels->addWidget(label(kCapMaintained, this), 0, Qt::AlignRight);
    noteLabels->addWidget(label(kCapDescription, this), 0, Qt::AlignRight);
    noteLabels->addStretch();
    grid->addLayout(noteLabels, r, 0);
    noteBox = new QPlainTextEdit(this);
    noteBox->setObjectName("Text1_4");
    noteBox->setEnabled(false);
    // Room for three lines of text plus 180 twips; a longer note does not make the window grow.
    noteBox->setFixedHeight(noteBox->fontMetrics().lineSpacing() * 3 + Twips(180));
    grid->addWidget(noteBox, r, 1);

    auto* frame = new QGroupBox(kCapDealerFrame, this);
    frame->setObjectName("Frame1");
    auto* dealer = new QGridLayout(frame);
    dealer->setHorizontalSpacing(Twips(50));
    int d = 0;
    for (const Row& row : kDealerRows) {
        dealer->addWidget(label(row.label, frame), d, 0, Qt::AlignRight);
        dealer->addWidget(makeBox(row.text, frame), d, 1);
        ++d;
    }

    CommandClose = new QPushButton(this);
    CommandClose->setObjectName("CommandClose");
    SetCloseHelpCaption(this, language);
    connect(CommandClose, &QPushButton::clicked, this, [this] { accept(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    // The band list must be filled before ShowByData() selects from it, since an index set on an
    // empty combo box selects nothing. The explicit size is passed because a string_view need not
    // end in a NUL.
    for (std::string_view band : kBandTexts) Combo1[1]->addItem(QString::fromUtf8(band.data(), band.size()));
    ShowByData();
}

// Can run again on the same controls: each text is replaced, the model list is emptied before its
// one item is added, and the band list is only selected from.
void RadioInfoView::ShowByData() {
    // The record holds bytes in the radio's code page, so they go through UTF-8 on the way to a
    // QString. Trimming is done on the raw bytes, before this conversion.
    auto text = [this](std::string_view bytes) { return QString::fromStdString(ToUtf8(bytes, codePage_)); };
    auto trimmed = [&](const auto& field) { return text(TrimNullStr(field)); };
    Text1[0]->setText(trimmed(info_.AreaCode));
    Text1[1]->setText(trimmed(info_.SerialNo));
    Text1[2]->setText(trimmed(info_.ProductDate));
    Text1[3]->setText(trimmed(info_.MaintainDate));
    noteBox->setPlainText(trimmed(info_.MaintainNote));
    Text1[5]->setText(text(info_.Version));  // unchanged, not trimmed
    Text1[6]->setText(trimmed(info_.MakeCode));
    Text1[7]->setText(trimmed(info_.UserCode));
    Text1[8]->setText(trimmed(info_.DealerCode));
    Text1[9]->setText(trimmed(info_.StockDate));
    Text1[10]->setText(trimmed(info_.SellDate));
    Text1[11]->setText(trimmed(info_.Seller));
    Combo1[0]->clear();
    Combo1[0]->addItem(text(GetModelName(info_.ModelCode)));
    Combo1[0]->setCurrentIndex(0);
    // A band index outside 0 to kBandCount - 1 selects the first band. Passed on unchecked, -1
    // would leave the box blank.
    Combo1[1]->setCurrentIndex(info_.BandIndex >= 0 && info_.BandIndex < kBandCount ? info_.BandIndex : 0);
}

}  // namespace tmk
