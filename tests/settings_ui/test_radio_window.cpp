// The FM radio window offscreen: the floating cell editor, the channel
// lists following the channels in use, and the frequency rule at work.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "settings/ui/radio_window.h"
#include "settings_window_fixture.h"

namespace tmk {
namespace {

using test::Items;
using test::Key;
using test::Pick;
using test::Type;

struct RadioFixture : ::testing::Test {
    Document doc;
    std::unique_ptr<RadioWindow> w;
    void open(Language lang = Language::English) {
        w = std::make_unique<RadioWindow>(doc, lang);
        test::Activate(w.get());
    }
    RadioFMRec& fm() { return doc.gRadioData.FM; }
    // The user clicks the frequency cell of FM channel n and types.
    void edit(int n, const QString& text) {
        w->MSFlexGrid1->setCurrentCell(n - 1, 1);
        // A click on the cell that is already current enters it as well.
        if (w->EditRow() != n) emit w->MSFlexGrid1->cellClicked(n - 1, 1);
        ASSERT_TRUE(w->Text1->hasFocus());
        ASSERT_EQ(w->EditRow(), n);
        Key(w->Text1, Qt::Key_Backspace, "\b");  // the whole text is selected
        Type(w->Text1, text);
    }
    std::string stored(int n) { return fm().FMCH[static_cast<std::size_t>(n - 1)].raw(); }
};

TEST_F(RadioFixture, CellsTakeTheFrequencyRuleWhenLeft) {
    open();
    const std::pair<const char*, const char*> cases[] = {
        {"75", "76.00 "}, {"200", "108.00"}, {"88.82", "88.80 "}, {"88.83", "88.85 "}, {".", "76.00 "}, {"", "      "}};
    for (const auto& [typed, result] : cases) {
        edit(3, typed);
        w->MSFlexGrid1->setCurrentCell(4, 1);  // another cell is entered
        EXPECT_EQ(stored(3), result) << typed;
        const std::string shown = result;
        EXPECT_EQ(w->MSFlexGrid1->item(2, 1)->text().toStdString(), shown.substr(0, shown.find(' '))) << typed;
    }
}

// The scan-frequency box and the cell editor select their whole text when
// they get the focus, by a click as by Tab.
// The click that enters a cell enters it twice (the cell changes, then the
// click), and the grid takes the focus from its editor: the editor stands on
// the cell, and nothing the user did not type is stored, neither an empty
// channel's bytes nor a frequency off the raster, also when the cell is
// clicked again, nor when the user moves on to another cell. What the user
// typed is stored when the cell is left.
TEST_F(RadioFixture, AClickThatEntersACellStoresNothingUntouched) {
    fm().FMCH[1].assign("88.82");
    fm().FMCH[6].assignWithNul("");
    open();
    const RadioFMRec before = fm();
    QTableWidget* g = w->MSFlexGrid1;
    for (const int row : {7, 7}) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(row - 1, 1)).center());
        ASSERT_EQ(w->EditRow(), row);
        ASSERT_TRUE(w->Text1->hasFocus());
        EXPECT_TRUE(fm() == before);
    }
    for (const int row : {2, 2}) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(row - 1, 1)).center());
        ASSERT_EQ(w->EditRow(), row);
        EXPECT_EQ(stored(2), "88.82 ");
    }
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(4, 1)).center());
    EXPECT_TRUE(fm() == before);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(1, 1)).center());
    QTest::keyClicks(w->Text1, "88.83");
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(4, 1)).center());
    EXPECT_EQ(stored(2), "88.85 ");
}

TEST_F(RadioFixture, BoxesSelectTheirWholeTextOnAClick) {
    fm().ScanFre = "88.00 ";
    open();
    ASSERT_EQ(w->Text2->text(), "88.00");
    w->Check1->setFocus();
    QTest::mouseClick(w->Text2, Qt::LeftButton, {}, w->Text2->rect().center());
    ASSERT_TRUE(w->Text2->hasFocus());
    EXPECT_EQ(w->Text2->selectedText(), "88.00");
    Type(w->Text2, "9");
    EXPECT_EQ(w->Text2->text(), "9");

    edit(2, "90");
    w->Check1->setFocus();
    QTest::mouseClick(w->Text1, Qt::LeftButton, {}, w->Text1->rect().center());
    ASSERT_TRUE(w->Text1->hasFocus());
    EXPECT_EQ(w->Text1->selectedText(), "90");
}

TEST_F(RadioFixture, EnterOnTheLastRowCommitsAndGoesToTheFirst) {
    open();
    edit(20, "99.9");
    Key(w->Text1, Qt::Key_Return, "\r");
    EXPECT_EQ(stored(20), "99.90 ");
    EXPECT_EQ(w->MSFlexGrid1->currentRow(), 0);
    EXPECT_EQ(w->EditRow(), 1);
    EXPECT_TRUE(w->Text1->hasFocus());
    EXPECT_EQ(Items(w->Combo1[1]), (QStringList{"20"}));
}

// Tab in the cell editor moves the focus on to the next control, the mode
// list, as from any other box, and Shift+Tab back out of the editor: the
// cell is stored and the grid's cursor stays on it, never moving down or up
// the rows.
TEST_F(RadioFixture, TabInTheCellEditorLeavesIt) {
    open();
    const struct {
        Qt::Key key;
        int channel;
        const char* typed;
        const char* stored;
    } cases[] = {{Qt::Key_Tab, 3, "90", "90.00 "}, {Qt::Key_Backtab, 7, "101", "101.00"}};
    for (const auto& c : cases) {
        edit(c.channel, c.typed);
        QTest::keyClick(w->Text1, c.key);
        EXPECT_FALSE(w->Text1->hasFocus()) << c.key;
        if (c.key == Qt::Key_Tab) {
            EXPECT_TRUE(w->Combo1[0]->hasFocus());
        }
        EXPECT_EQ(w->MSFlexGrid1->currentRow(), c.channel - 1) << c.key;
        EXPECT_EQ(w->EditRow(), c.channel) << c.key;
        EXPECT_EQ(stored(c.channel), c.stored) << c.key;
    }
}

TEST_F(RadioFixture, KeyFilterPassesDigitsAndPointOnly) {
    open();
    edit(1, "8a8,.5x");
    EXPECT_EQ(w->Text1->text(), "88.5");
    w->Text1->selectAll();
    Key(w->Text1, Qt::Key_X, "\x18", Qt::ControlModifier);
    EXPECT_EQ(w->Text1->text(), "88.5");
    EXPECT_EQ(w->Text1->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_NE(w->Text2->contextMenuPolicy(), Qt::NoContextMenu);
}

TEST_F(RadioFixture, EmptyingTheWorkChannelMovesItToTheFirstChannelInUse) {
    fm().FMCH[1] = "88.80";
    fm().FMCH[5] = "90.00";
    fm().WorkCH = 5;
    fm().SecondCH = 1;
    open();
    EXPECT_EQ(Items(w->Combo1[1]), (QStringList{"2", "6"}));
    EXPECT_EQ(w->Combo1[1]->currentText(), "6");
    edit(6, "");
    w->commitPendingEdit();
    EXPECT_EQ(fm().WorkCH, 1);
    EXPECT_EQ(fm().SecondCH, 1);
    edit(2, "");
    w->commitPendingEdit();
    EXPECT_EQ(w->Combo1[1]->count(), 0);
    EXPECT_EQ(fm().WorkCH, 0);
    EXPECT_EQ(fm().SecondCH, 255);
}

TEST_F(RadioFixture, OpeningStoresTheListsBackByTheirRules) {
    fm().Mode = 5;
    fm().FMCH[0] = "88.8";
    fm().WorkCH = 7;     // channel 8 holds no frequency
    fm().SecondCH = 255;
    fm().UseRadio = 3;
    fm().ScanFre = "100";
    open();
    EXPECT_EQ(w->Combo1[0]->currentText(), "Scan");
    EXPECT_EQ(fm().Mode, 0);
    EXPECT_EQ(fm().WorkCH, 0);
    EXPECT_EQ(fm().SecondCH, 0);
    EXPECT_TRUE(w->Check1->isChecked());
    EXPECT_EQ(fm().UseRadio, 1);
    EXPECT_EQ(w->MSFlexGrid1->item(0, 1)->text(), "88.80");
    EXPECT_EQ(w->Text2->text(), "100.00");
    EXPECT_EQ(fm().ScanFre.raw(), "100   ");  // shown, not stored, until edited
}

TEST_F(RadioFixture, SettingsAreStoredAtOnce) {
    fm().FMCH[0] = "88.80";
    fm().FMCH[2] = "91.00";
    open();
    Pick(w->Combo1[0], "Channel");
    EXPECT_EQ(fm().Mode, 1);
    Pick(w->Combo1[1], "3");
    EXPECT_EQ(fm().WorkCH, 2);
    w->Check1->click();
    EXPECT_EQ(fm().UseRadio, 1);
    w->Text2->setFocus();
    Type(w->Text2, "120");
    w->Combo1[0]->setFocus();  // leaving the box stores it
    EXPECT_EQ(w->Text2->text(), "108.00");
    EXPECT_EQ(fm().ScanFre.raw(), "108.00");
}

TEST_F(RadioFixture, ClosingStoresTheOpenEditAndAReopenedWindowStartsClean) {
    open();
    edit(4, "95");
    w->close();
    EXPECT_EQ(stored(4), "95.00 ");
    EXPECT_EQ(w->Text1->contextMenuPolicy(), Qt::DefaultContextMenu);
    fm().FMCH[3] = "97.00";
    open();
    EXPECT_EQ(w->EditRow(), 0);
    w->MSFlexGrid1->setCurrentCell(9, 1);
    EXPECT_EQ(stored(4), "97.00 ");
}

TEST_F(RadioFixture, CaptionsInChinese) {
    open(Language::Chinese);
    EXPECT_EQ(w->windowTitle(), "收音机设置");
    EXPECT_EQ(w->MSFlexGrid1->horizontalHeaderItem(1)->text(), "频率[MHz]");
    EXPECT_EQ(Items(w->Combo1[0]), (QStringList{"扫描", "信道"}));
    EXPECT_EQ(w->Check1->text(), "收音机使用");
    EXPECT_EQ(w->Label1[2]->text(), "收音机扫描频率[MHz]");
    w.reset();
    open(Language::English);
    EXPECT_EQ(w->MSFlexGrid1->horizontalHeaderItem(1)->text(), "Frequency[Mhz]");
    EXPECT_EQ(w->MSFlexGrid1->item(19, 0)->text(), "20");
}

}  // namespace
}  // namespace tmk

namespace tmk {
namespace {

TEST_F(RadioFixture, EnterInTheListsAndTheBoxMovesTheFocusOn) {
    open();
    w->Check1->setFocus();
    ASSERT_TRUE(w->Check1->hasFocus());
    test::Key(w->Check1, Qt::Key_Return, "\r");
    EXPECT_FALSE(w->Check1->hasFocus());
    EXPECT_FALSE(w->Check1->isChecked());
    w->Text2->setFocus();
    test::Type(w->Text2, "80");
    test::Key(w->Text2, Qt::Key_Return, "\r");
    EXPECT_FALSE(w->Text2->hasFocus());
    EXPECT_EQ(fm().ScanFre.raw(), "80.00 ");
}

}  // namespace
}  // namespace tmk
