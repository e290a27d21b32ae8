// The fitting of a window to its texts, on small windows built here: a
// grown control moves what stands right of it or below it, aligned controls
// stay aligned, containers and the window grow, two-line captions wrap and
// whole tables show every row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>

#include "platform/qt/program_fonts.h"
#include "platform/qt/window_fit.h"

namespace tmk {
namespace {

class FitRules : public ::testing::Test {
protected:
    void SetUp() override { UseProgramFonts(false); }
};

TEST_F(FitRules, AGrownCaptionMovesItsBoxAndTheBoxesAlignedWithIt) {
    QWidget window;
    window.setFixedSize(200, 100);
    auto* longLabel = new QLabel("A caption far longer than its place", &window);
    longLabel->setGeometry(10, 10, 40, 20);
    auto* box1 = new QLineEdit(&window);
    box1->setGeometry(60, 10, 100, 20);
    auto* shortLabel = new QLabel("Two", &window);
    shortLabel->setGeometry(10, 40, 40, 20);
    auto* box2 = new QLineEdit(&window);
    box2->setGeometry(60, 40, 100, 20);
    auto* far = new QLineEdit(&window);  // right of nothing that grows
    far->setGeometry(10, 70, 30, 20);
    auto* hidden = new QLabel("Never shown", &window);
    hidden->setGeometry(-80, 70, 60, 20);  // moves nothing in
    hidden->hide();

    FitToText(&window);

    EXPECT_GE(longLabel->width(), longLabel->sizeHint().width());
    EXPECT_GT(box1->x(), longLabel->geometry().right());
    EXPECT_EQ(box2->x(), box1->x());  // the column stays aligned
    EXPECT_EQ(shortLabel->geometry(), QRect(10, 40, 40, 20));
    EXPECT_EQ(far->geometry(), QRect(10, 70, 30, 20));
    EXPECT_EQ(box1->size(), QSize(100, 20));
    // The window grew to hold the box and keeps the margin it had (40 px),
    // and stays of fixed size.
    EXPECT_EQ(window.width(), box1->geometry().right() + 1 + 40);
    EXPECT_EQ(window.minimumSize(), window.maximumSize());

    // A longer caption later grows it again; a shorter one shrinks nothing.
    const int width = window.width();
    longLabel->setText(longLabel->text() + " and then some more");
    FitToText(&window);
    EXPECT_GT(window.width(), width);
    const QSize grown = window.size();
    longLabel->setText("A");
    FitToText(&window);
    EXPECT_EQ(window.size(), grown);
}

TEST_F(FitRules, AControlPlacedLeftOfTheWindowMovesEverythingIn) {
    QWidget window;
    window.resize(200, 60);
    auto* label = new QLabel("Label placed before its box", &window);
    label->adjustSize();
    auto* box = new QLineEdit(&window);
    box->setGeometry(20, 10, 100, 20);
    label->move(box->x() - 5 - label->width(), 10);  // reaches out on the left
    const int gap = box->x() - label->geometry().right();

    FitToText(&window);

    EXPECT_EQ(label->x(), 0);
    EXPECT_EQ(box->x() - label->geometry().right(), gap);
    EXPECT_LE(box->geometry().right(), window.width());
    EXPECT_GE(window.minimumWidth(), box->geometry().right() + 1);
}

TEST_F(FitRules, ALabelRunningIntoTheControlOnItsLeftMovesRightWithItsBox) {
    QWidget window;
    window.resize(300, 60);
    auto* grid = new QTableWidget(3, 1, &window);
    grid->setGeometry(0, 0, 100, 60);
    auto* box = new QLineEdit(&window);
    box->setGeometry(150, 10, 100, 20);
    auto* label = new QLabel("A label longer than the room", &window);
    label->adjustSize();
    label->move(box->x() - 5 - label->width(), 10);  // reaches into the grid
    ASSERT_LT(label->x(), grid->geometry().right());

    FitToText(&window);

    EXPECT_GT(label->x(), grid->geometry().right());
    EXPECT_GT(box->x(), label->geometry().right() + 1);  // the box moved along
    EXPECT_LE(box->geometry().right(), window.width());
}

TEST_F(FitRules, ATwoLineCaptionWrapsAndWhatIsBelowMovesDown) {
    QWidget window;
    window.resize(220, 80);
    const QString caption = "Eliminate Squelch Tail When No CTCSS/DCS Signaling";
    auto* box = new QCheckBox(caption, &window);
    box->setGeometry(10, 10, 180, 20);
    WrapCaption(box);
    auto* below = new QLineEdit(&window);
    below->setGeometry(10, 40, 100, 20);

    FitToText(&window);

    EXPECT_EQ(box->text().count('\n'), 1);
    EXPECT_EQ(QString(box->text()).replace('\n', ' '), caption);
    EXPECT_EQ(box->width(), 180);
    EXPECT_LE(box->sizeHint().width(), box->width());
    EXPECT_GE(box->height(), 2 * box->fontMetrics().lineSpacing());
    EXPECT_GT(below->y(), box->geometry().bottom());

    // Fitted again, it keeps its breaks.
    const QString wrapped = box->text();
    FitToText(&window);
    EXPECT_EQ(box->text(), wrapped);
    // A text without blanks breaks after the last character that fits.
    box->setText(QString(30, QChar(0x4FE1)));
    FitToText(&window);
    EXPECT_EQ(box->text().count('\n'), 1);
    EXPECT_EQ(QString(box->text()).remove('\n'), QString(30, QChar(0x4FE1)));
    EXPECT_LE(box->sizeHint().width(), box->width());
}

TEST_F(FitRules, AWholeTableShowsEveryRowInsideItsTabPage) {
    QWidget window;
    window.resize(300, 200);
    auto* tabs = new QTabWidget(&window);
    tabs->setGeometry(10, 10, 250, 150);
    auto* page = new QWidget;
    tabs->addTab(page, "Memories");
    auto* table = new QTableWidget(16, 2, page);
    table->setHorizontalHeaderLabels({"No.", "A heading wider than its column"});
    table->verticalHeader()->hide();
    table->setGeometry(20, 20, 150, 100);
    ShowAllRows(table);

    FitToText(&window);
    window.show();
    QApplication::processEvents();

    EXPECT_FALSE(table->verticalScrollBar()->isVisible());
    EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
    EXPECT_LE(table->rowViewportPosition(15) + table->rowHeight(15), table->viewport()->height());
    EXPECT_GE(table->horizontalHeader()->sectionSize(1), table->horizontalHeader()->sectionSizeHint(1));
    EXPECT_TRUE(page->rect().contains(table->geometry()));
    EXPECT_TRUE(window.rect().contains(tabs->geometry()));
}

TEST_F(FitRules, AWrappingHeaderTakesItsSecondLineBeforeAColumnGrows) {
    QWidget window;
    window.resize(400, 200);
    auto* table = new QTableWidget(3, 3, &window);
    table->setGeometry(0, 0, 380, 150);
    table->setHorizontalHeaderLabels({"Channel Spacing", "A caption of four words", "Unbreakablelongcaptionword"});
    table->horizontalHeader()->setFixedHeight(10);
    QFont bold = table->horizontalHeader()->font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    const int twoWords = std::max(fm.horizontalAdvance("Channel"), fm.horizontalAdvance("Spacing"));
    for (int c = 0; c < 3; ++c) table->setColumnWidth(c, twoWords + 10);
    WrapHeader(table, 2);

    FitToText(&window);

    QHeaderView* header = table->horizontalHeader();
    // Two lines hold "Channel Spacing": its column keeps its width.
    EXPECT_EQ(header->sectionSize(0), twoWords + 10);
    EXPECT_LT(header->sectionSize(0), header->sectionSizeHint(0));
    // Four words on two lines: the column grows to the wider line, not to
    // the caption's one-line width.
    const int halves = std::min(fm.horizontalAdvance("A caption of"), fm.horizontalAdvance("caption of four"));
    EXPECT_GT(header->sectionSize(1), twoWords + 10);
    EXPECT_GE(header->sectionSize(1), halves);
    EXPECT_LT(header->sectionSize(1), header->sectionSizeHint(1));
    // One word that no line break helps: its whole width.
    EXPECT_GE(header->sectionSize(2), fm.horizontalAdvance("Unbreakablelongcaptionword"));
    // The header row is high enough for two lines.
    EXPECT_GE(header->height(), 2 * fm.lineSpacing());
    EXPECT_EQ(header->minimumHeight(), header->maximumHeight());
}

}  // namespace
}  // namespace tmk
