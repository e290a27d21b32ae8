#include "settings/ui/radio_info_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "settings/radio_info_texts.h"
#include "data/band_table.h"
#include "platform/qt/window_fit.h"
#include "platform/twips.h"
#include "widgets/widget_helpers.h"
#include "widgets/window_frames.h"

namespace tmk {

namespace {

// The window's caption is the one of the embedded-message editor, by design.
constexpr LangText kCapCaption{"Embedded Message", "嵌入信息"};
constexpr const char* kCapDealerFrame = "销售商信息";  // the same in both languages

constexpr LangText kCapLabel2{"Area Code", "销售区号"};
// Label1(0)..Label1(13).
constexpr LangText kCapLabel1[14] = {
    {"Manufacture Code", "生产批号"}, {"Radio Type", "机型"},     {"Frequency", "频段"},
    {"Serial Number", "序列号"},      {"Producted Date", "出厂日期"}, {"Maintained Date", "维修日期"},
    {"Maintained", "维修原因"},       {"Description", ""},          {"Version", "固件版本"},
    {"User Code", "客户代码"},        {"Dealer Code", "经销商代码"}, {"Stock Date", "入库时间"},
    {"Sell Date", "销售时间"},        {"Seller", "经手人"},
};

// Rows above the dealer frame, top to bottom: the label (-1 for Label2, else
// its Label1 index) and the value control (Text1 index, or -1 and -2 for the
// model and band lists).
struct Row {
    int label;
    int value;
};
constexpr Row kRows[] = {{-1, 0}, {0, 6}, {9, 7}, {1, -1}, {2, -2}, {3, 1}, {4, 2}, {5, 3}, {8, 5}};
constexpr Row kDealerRows[] = {{10, 8}, {11, 9}, {12, 10}, {13, 11}};

// The maintenance note's box: three rows, growing to at most eight.
constexpr int kNoteRows = 3;
constexpr int kNoteMostRows = 8;

}  // namespace

RadioInfoView::RadioInfoView(Language language, const RadioInfoRec& info, CodePage codePage, QWidget* parent)
    : QDialog(parent, kDialogFrame), language_(language), info_(info), codePage_(codePage) {
    setObjectName("FrmEMG");
    setModal(true);

    auto makeLabel = [&](int index, QWidget* owner) {
        auto* l = new QLabel(owner);
        if (index < 0) {
            l->setObjectName("Label2");
            Label2 = l;
        } else {
            l->setObjectName(QString("Label1_%1").arg(index));
            Label1[index] = l;
        }
        return l;
    };
    auto makeBox = [&](int index, QWidget* owner) {
        Text1[index] = new QLineEdit(owner);
        Text1[index]->setObjectName(QString("Text1_%1").arg(index));
        Text1[index]->setEnabled(false);
        return Text1[index];
    };

    // Labels end 50 twips to the left of their value column.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(Twips(50));
    int r = 0;
    for (const Row& row : kRows) {
        grid->addWidget(makeLabel(row.label, this), r, 0, Qt::AlignRight);
        if (row.value >= 0) {
            grid->addWidget(makeBox(row.value, this), r, 1);
        } else {
            const int k = row.value == -1 ? 0 : 1;
            Combo1[k] = new QComboBox(this);
            Combo1[k]->setObjectName(QString("Combo1_%1").arg(k));
            Combo1[k]->setEnabled(false);
            grid->addWidget(Combo1[k], r, 1);
        }
        ++r;
    }
    auto* noteLabels = new QVBoxLayout;
    noteLabels->addWidget(makeLabel(6, this), 0, Qt::AlignRight);
    noteLabels->addWidget(makeLabel(7, this), 0, Qt::AlignRight);
    noteLabels->addStretch();
    grid->addLayout(noteLabels, r, 0);
    // The note is shown like the disabled boxes and can be neither changed
    // nor selected, but it stays enabled so that a note longer than the box
    // can grow to still scrolls.
    noteBox = new QPlainTextEdit(this);
    noteBox->setObjectName("Text1_4");
    noteBox->setReadOnly(true);
    noteBox->setTextInteractionFlags(Qt::NoTextInteraction);
    noteBox->setContextMenuPolicy(Qt::NoContextMenu);
    QPalette noteColours = noteBox->palette();
    for (auto role : {QPalette::Text, QPalette::Base, QPalette::Window})
        for (auto group : {QPalette::Active, QPalette::Inactive})
            noteColours.setColor(group, role, noteColours.color(QPalette::Disabled, role));
    noteBox->setPalette(noteColours);
    noteBox->setFixedHeight(NoteRows(kNoteRows));
    grid->addWidget(noteBox, r, 1);

    auto* frame = new QGroupBox(kCapDealerFrame, this);
    frame->setObjectName("Frame1");
    auto* dealer = new QGridLayout(frame);
    dealer->setHorizontalSpacing(Twips(50));
    int d = 0;
    for (const Row& row : kDealerRows) {
        dealer->addWidget(makeLabel(row.label, frame), d, 0, Qt::AlignRight);
        dealer->addWidget(makeBox(row.value, frame), d, 1);
        ++d;
    }

    CommandClose = new QPushButton(this);
    CommandClose->setObjectName("CommandClose");
    connect(CommandClose, &QPushButton::clicked, this, [this] { accept(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandClose);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(grid);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    for (std::string_view band : kBandTexts) Combo1[1]->addItem(QString::fromUtf8(band.data(), band.size()));
    ChangShowByLanguage();
    ShowByData();
    FitToText(this);
}

void RadioInfoView::ChangShowByLanguage() {
    setWindowTitle(QString::fromStdString(kCapCaption(language_)));
    Label2->setText(QString::fromStdString(kCapLabel2(language_)));
    for (int i = 0; i < 14; ++i) Label1[i]->setText(QString::fromStdString(kCapLabel1[i](language_)));
    // The version reads like a label.
    QPalette versionColours = Text1[5]->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        versionColours.setColor(group, QPalette::Base, palette().color(group, QPalette::Window));
    Text1[5]->setPalette(versionColours);
    SetCloseHelpCaption(this, language_);
}

void RadioInfoView::ShowByData() {
    const RadioInfoTexts t = GetRadioInfoTexts(info_);
    auto text = [this](const std::string& bytes) { return QString::fromStdString(ToUtf8(bytes, codePage_)); };
    for (int i = 0; i < 12; ++i)
        if (Text1[i]) Text1[i]->setText(text(t.Text1[i]));
    noteBox->setPlainText(text(t.Text1[4]));
    Combo1[0]->clear();
    Combo1[0]->addItem(text(t.model));
    Combo1[0]->setCurrentIndex(0);
    Combo1[1]->setCurrentIndex(Combo1[1]->findText(QString::fromStdString(t.band)));
    ShowWholeNote();
}

int RadioInfoView::NoteRows(int rows) const { return noteBox->fontMetrics().lineSpacing() * rows + Twips(180); }

void RadioInfoView::ShowWholeNote() {
    // The box is three rows high, or as high as the whole note needs at the
    // width the window gives it. A note of text takes fewer rows than the
    // most the box grows to; one of many short lines scrolls beyond them.
    noteBox->setFixedHeight(NoteRows(kNoteRows));
    adjustSize();
    layout()->setGeometry(rect());  // the box's width, also before the window shows
    noteBox->setFixedHeight(std::clamp(WholeTextHeight(noteBox), NoteRows(kNoteRows), NoteRows(kNoteMostRows)));
    adjustSize();
}

}  // namespace tmk
