// Editing inside the channel grid on the offscreen platform: a user clicks
// or moves to cells, types and picks, and the channel table and the grid
// row show the result.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTest>

#include "channels/band476.h"
#include "channels/channel_freq.h"
#include "channels/channel_table.h"
#include "channels/ui/channel_grid_window.h"
#include "data/channel_lookup.h"
#include "channels_ui/channel_window_fixture.h"
#include "support/scripted_prompter.h"

namespace tmk {
namespace {

using test::k245;
using test::k400;
using test::k476;
using test::Band;

struct GridEdit {
    Document doc;
    test::ScriptedPrompter prompter;
    std::shared_ptr<ChannelWindows> hub = std::make_shared<ChannelWindows>();
    ChannelWindows& windows = *hub;
    int editorOpened = 0;
    std::unique_ptr<ChannelGridWindow> w;

    explicit GridEdit(const Band& band = k400, bool offsetMode = false) {
        test::MakeChannelDocument(doc, band);
        ChannelGridWindow::Hooks hooks;
        hooks.windows = hub;
        hooks.openChannelEditor = [this] { ++editorOpened; };
        w = std::make_unique<ChannelGridWindow>(doc, Language::English, offsetMode, prompter, hooks);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        QApplication::setActiveWindow(w.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    const CHInfoRec* channel(int no) const {
        const int16_t i = FindChIndex(doc.gRadioData, static_cast<int16_t>(no));
        return i > 0 ? &doc.gRadioData.CH[i - 1] : nullptr;
    }
    // A click on a cell, as the user makes it.
    void click(int row, int column) {
        QTableWidget* g = w->grid();
        const QRect r = g->visualRect(g->model()->index(row - 1, column));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }
    void type(const char* text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    void enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
    std::pair<int, int> cell() const { return {w->currentRow(), w->currentColumn()}; }
};

TEST(ChannelGridEdit, StartsWithTheRxEditorOnTheVfo) {
    GridEdit g;
    EXPECT_EQ(g.cell(), std::make_pair(1, 1));
    ASSERT_EQ(g.w->openEditor(), g.w->Text1);
    EXPECT_TRUE(g.w->Text1->hasFocus());
    EXPECT_EQ(g.w->Text1->text(), "440.00000");
    EXPECT_EQ(g.w->Text1->selectedText(), "440.00000");
    EXPECT_EQ(g.windows.gGridRow, 1);
}

TEST(ChannelGridEdit, ARowWithoutChannelOpensItsRxCellAndTypingAddsTheChannel) {
    GridEdit g;
    g.click(5, 6);  // channel 4 does not exist: the cursor goes to its RX cell
    EXPECT_EQ(g.cell(), std::make_pair(5, 1));
    EXPECT_EQ(g.w->windowTitle(), "Channel Information[Channel - 4]");
    ASSERT_EQ(g.w->openEditor(), g.w->Text1);
    EXPECT_EQ(g.w->Text1->text(), "");
    EXPECT_EQ(g.channel(4), nullptr);
    // The highlighted cell is the cursor's, not the one clicked.
    const QModelIndexList selected = g.w->grid()->selectionModel()->selectedIndexes();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(std::make_pair(selected[0].row() + 1, selected[0].column()), std::make_pair(5, 1));

    g.type("435.1");
    g.enter();
    ASSERT_NE(g.channel(4), nullptr);
    EXPECT_EQ(g.channel(4)->RxFre.view(), "435.10000");
    EXPECT_EQ(g.w->cellText(5, 1), "435.10000");
    EXPECT_EQ(g.w->cellText(5, 3), "435.10000");  // TX follows a new channel's RX
    EXPECT_EQ(g.cell(), std::make_pair(5, 3));
    EXPECT_EQ(g.w->openEditor(), g.w->Text1);
    EXPECT_TRUE(g.prompter.log.empty());
}

// A list placed over a cell shows its whole item beside its drop arrow,
// every item of every list column, in English and in Chinese, in the TX and
// the offset mode and in the bands whose lists differ; a list wider than its
// cell lies over the cell beside it, inside the grid.
TEST(ChannelGridEdit, PlacedListsShowTheirWholeItems) {
    for (const Language lang : {Language::English, Language::Chinese})
        for (const Band& band : {k400, k476})
            for (const bool offsetMode : {false, true}) {
                SCOPED_TRACE(std::string(band.text) + (offsetMode ? " offset" : " TX") +
                             (lang == Language::Chinese ? " zh" : " en"));
                Document doc;
                test::MakeChannelDocument(doc, band);
                test::ScriptedPrompter prompter;
                ChannelGridWindow w(doc, lang, offsetMode, prompter, {});
                w.show();
                QApplication::setActiveWindow(&w);
                ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
                const int row = band.text == k476.text ? 3 : 2;  // channel 1, or 2 (1 has no tone editor there)
                int placed = 0;
                for (int column = 2; column <= kGridLastEditColumn; ++column) {
                    if (w.grid()->isColumnHidden(column) || column == kEditOffset || column == kEditOptSignal) continue;
                    w.grid()->setCurrentCell(row - 1, column);
                    auto* list = qobject_cast<QComboBox*>(w.openEditor());
                    ASSERT_NE(list, nullptr) << column;
                    ++placed;
                    QStyleOptionComboBox option;
                    option.initFrom(list);
                    option.frame = list->hasFrame();
                    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                                      QStyle::SC_ComboBoxEditField, list);
                    EXPECT_GE(list->x(), 0) << column;
                    EXPECT_LE(list->geometry().right(), w.grid()->viewport()->width()) << column;
                    const QFontMetrics fm(list->font());
                    for (int i = 0; i < list->count(); ++i)
                        EXPECT_LE(fm.horizontalAdvance(list->itemText(i)), field.width())
                            << column << " \"" << list->itemText(i).toStdString() << "\"";
                }
                EXPECT_GE(placed, offsetMode ? 6 : 5);
            }
}

TEST(ChannelGridEdit, EnterVisitsTheEditableColumnsInOrder) {
    struct Case {
        Band band;
        bool offsetMode;
        int startRow;
        std::vector<int> columns;
    };
    const Case cases[] = {
        {k400, false, 2, {3, 4, 5, 6, 7, 9, 10, 1}},
        {k400, true, 2, {2, 3, 4, 5, 6, 7, 9, 10, 1}},
        {k476, true, 2, {2, 3, 4, 5, 6, 7, 10, 1}},
    };
    for (const Case& c : cases) {
        GridEdit g(c.band, c.offsetMode);
        g.click(c.startRow, 1);
        for (int column : c.columns) {
            g.enter();
            EXPECT_EQ(g.w->currentColumn(), column) << c.band.text << " offset " << c.offsetMode;
            ASSERT_NE(g.w->openEditor(), nullptr) << column;
            EXPECT_TRUE(g.w->openEditor()->hasFocus()) << column;
        }
        EXPECT_EQ(g.w->currentRow(), c.startRow + 1);
        EXPECT_TRUE(g.prompter.log.empty());
    }
}

TEST(ChannelGridEdit, EnterInTheLastCellWrapsToTheFirstRow) {
    for (const Band& band : {k400, k476}) {
        GridEdit g(band);
        const int last = g.w->gridRows() - 1;
        ChannelContext ctx{g.doc, g.prompter, Language::English, nullptr};
        if (band.text == k400.text) AddCh(ctx, last - 1, "440.00000");
        g.w->SetGridData();
        g.click(last, 10);
        g.enter();
        EXPECT_EQ(g.cell(), std::make_pair(band.text == k476.text ? 2 : 1, 1)) << band.text;
        EXPECT_EQ(g.w->openEditor(), g.w->Text1);
    }
}

TEST(ChannelGridEdit, ListPickCommitsAtOnceAndPlacingCommitsNothing) {
    GridEdit g;
    g.click(2, 6);
    auto* power = g.w->Combo2_0;
    ASSERT_EQ(g.w->openEditor(), power);
    EXPECT_EQ(power->currentText(), "High");  // the cell's text, nothing committed
    EXPECT_EQ(g.channel(1)->TxPower, 1);

    QTest::keyClick(power, Qt::Key_Up);  // the user picks "Low"
    EXPECT_EQ(g.channel(1)->TxPower, 0);
    EXPECT_EQ(g.w->cellText(2, 6), "Low");
    EXPECT_EQ(g.w->openEditor(), nullptr);
    EXPECT_EQ(g.cell(), std::make_pair(2, 6));

    g.click(2, 6);  // a click on the current cell enters it again
    ASSERT_EQ(g.w->openEditor(), power);
    QTest::keyClick(power, Qt::Key_Down);
    EXPECT_EQ(g.channel(1)->TxPower, 1);
    EXPECT_EQ(g.w->openEditor(), nullptr);

    QTest::keyClick(g.w->grid(), Qt::Key_Return);  // Enter in the grid reopens it
    ASSERT_EQ(g.w->openEditor(), power);
    g.enter();  // Enter in the list moves on
    EXPECT_EQ(g.cell(), std::make_pair(2, 7));
    EXPECT_EQ(g.w->openEditor(), g.w->Combo4_0);
}

TEST(ChannelGridEdit, EveryListColumnStoresThePickedPosition) {
    struct Case {
        int column;
        int16_t CHInfoRec::*field;
        int16_t expected;
        const char* cellText;
    };
    const Case cases[] = {
        {4, &CHInfoRec::DecCode, 1, "67.0"},     {5, &CHInfoRec::EncCode, 1, "67.0"},
        {7, &CHInfoRec::ScanAdd, 0, "Del"},      {9, &CHInfoRec::PTTID, 1, "BOT"},
        {10, &CHInfoRec::Spacing, 0, "12.5K(Narrow)"},
    };
    for (const Case& c : cases) {
        GridEdit g;
        const int16_t before = g.channel(1)->*c.field;
        g.click(2, c.column);
        QComboBox* list = qobject_cast<QComboBox*>(g.w->openEditor());
        ASSERT_NE(list, nullptr) << c.column;
        QTest::keyClick(list, before == 0 ? Qt::Key_Down : Qt::Key_Up);
        EXPECT_EQ(g.channel(1)->*c.field, c.expected) << c.column;
        EXPECT_EQ(g.w->cellText(2, c.column), c.cellText) << c.column;
    }
}

TEST(ChannelGridEdit, TypedTxFrequencyBecomesOffsetAndDuplex) {
    GridEdit g;
    g.click(2, 3);
    ASSERT_EQ(g.w->openEditor(), g.w->Text1);
    g.type("445.5");
    g.enter();
    EXPECT_EQ(FormatFre(g.channel(1)->Offset.view()), "5.50000");
    EXPECT_EQ(g.channel(1)->Duplex, 2);
    EXPECT_EQ(g.w->cellText(2, 3), "445.50000");
    EXPECT_EQ(g.cell(), std::make_pair(2, 4));

    // Changing the RX in TX mode keeps the TX frequency.
    g.click(2, 1);
    g.type("441");
    g.enter();
    EXPECT_EQ(g.channel(1)->RxFre.view(), "441.00000");
    EXPECT_EQ(g.w->cellText(2, 3), "445.50000");
}

TEST(ChannelGridEdit, OffsetModeKeepsTheDuplexWhenRxOrOffsetChange) {
    GridEdit g(k400, true);
    g.click(2, 2);
    QTest::keyClick(g.w->Combo7, Qt::Key_Down);  // "-", committed at once
    EXPECT_EQ(g.channel(1)->Duplex, 1);
    EXPECT_EQ(g.w->openEditor(), nullptr);
    QTest::keyClick(g.w->grid(), Qt::Key_Return);
    QTest::keyClick(g.w->Combo7, Qt::Key_Down);  // "+"
    EXPECT_EQ(g.channel(1)->Duplex, 2);
    g.click(2, 3);
    g.type("5");
    g.enter();
    EXPECT_EQ(g.channel(1)->Duplex, 2);
    EXPECT_EQ(g.w->cellText(2, 3), "5.00000");
    g.click(2, 1);
    g.type("441");
    g.enter();
    EXPECT_EQ(g.channel(1)->Duplex, 2);
    EXPECT_EQ(g.w->cellText(2, 2), "+");
    EXPECT_EQ(g.w->cellText(2, 1), "441.00000");
}

TEST(ChannelGridEdit, Band476DuplexOffersOffAndPlusAndTonesOfChannels5And35AreFixed) {
    GridEdit g(k476, true);
    g.click(2, 2);
    ASSERT_EQ(g.w->openEditor(), g.w->Combo8);
    ASSERT_EQ(g.w->Combo8->count(), 2);
    EXPECT_EQ(g.w->Combo8->itemText(1), "+");
    QTest::keyClick(g.w->Combo8, Qt::Key_Down);  // the pick itself commits nothing
    EXPECT_EQ(g.channel(1)->Duplex, 0);
    g.enter();  // concluding the cell does
    EXPECT_EQ(g.channel(1)->Duplex, 2);
    EXPECT_EQ(g.w->cellText(2, 2), "+");

    for (int column : {4, 5}) {
        g.click(6, column);  // channel 5
        EXPECT_EQ(g.w->openEditor(), nullptr) << column;
        g.click(37, column);  // channel 36 has an editor
        EXPECT_EQ(g.w->openEditor(), g.w->Combo1_0) << column;
        g.click(36, column);  // channel 35
        EXPECT_EQ(g.w->openEditor(), nullptr) << column;
    }
}

TEST(ChannelGridEdit, EmptyRxMovesDownAndDeletesTheChannelItHeld) {
    GridEdit g;
    ChannelContext ctx{g.doc, g.prompter, Language::English, nullptr};
    AddCh(ctx, 2, "441.00000");
    g.w->SetGridData();
    g.click(3, 1);
    QTest::keyClick(g.w->Text1, Qt::Key_Delete);  // the text was selected
    g.enter();
    EXPECT_EQ(g.channel(2), nullptr);
    EXPECT_EQ(g.w->cellText(3, 1), "");
    EXPECT_EQ(g.cell(), std::make_pair(4, 1));
    g.enter();  // an untouched empty cell: moves down, nothing changes
    EXPECT_EQ(g.cell(), std::make_pair(5, 1));
    EXPECT_EQ(g.doc.gRadioData.CHCount, 1);
}

TEST(ChannelGridEdit, RxBoxTakesOnlyDigitsAndPointUpToNineAndHasNoContextMenu) {
    GridEdit g;
    g.click(3, 1);
    g.type("4a-3");
    QKeyEvent accented(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("é"));
    QApplication::sendEvent(g.w->Text1, &accented);
    g.type("5.x12345678");
    EXPECT_EQ(g.w->Text1->text(), "435.12345");
    EXPECT_EQ(g.w->Text1->contextMenuPolicy(), Qt::NoContextMenu);
    // Pasted text obeys the same rule, and Ctrl+V itself is dropped.
    g.w->Text1->clear();
    g.w->Text1->insert("12ab");
    EXPECT_EQ(g.w->Text1->text(), "");
    QTest::keyClick(g.w->Text1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(g.w->Text1->text(), "");
}

TEST(ChannelGridEdit, OutOfRangeRxIsReportedOnceAndShownCorrected) {
    GridEdit g;
    g.click(2, 1);
    g.type("500");
    g.enter();
    EXPECT_EQ(g.prompter.texts(), std::vector<std::string>{"Frequency is out of range."});
    EXPECT_EQ(g.w->cellText(2, 1), "480.00000");  // held at the band's upper edge
    EXPECT_EQ(g.channel(1)->RxFre.view(), "480.00000");
}

TEST(ChannelGridEdit, ClosingOrCommitPendingEditCommitsTheTypedText) {
    {
        GridEdit g;
        g.click(2, 1);
        g.type("442");
        g.w->commitPendingEdit();
        EXPECT_EQ(g.channel(1)->RxFre.view(), "442.00000");
        EXPECT_EQ(g.w->openEditor(), nullptr);
    }
    {
        GridEdit g;
        g.click(2, 1);
        g.type("443");
        g.w->CommandClose->click();
        EXPECT_EQ(g.channel(1)->RxFre.view(), "443.00000");
        EXPECT_EQ(g.windows.grid, nullptr);
        EXPECT_EQ(g.w->Text1->contextMenuPolicy(), Qt::DefaultContextMenu);
    }
}

TEST(ChannelGridEdit, LeavingTheEditorForAnotherControlCommits) {
    GridEdit g;
    g.click(2, 1);
    g.type("444");
    g.w->CommandCHInfoEdit->setFocus();  // the focus moves to a button of the window
    EXPECT_EQ(g.channel(1)->RxFre.view(), "444.00000");
}

TEST(ChannelGridEdit, ArrowKeysMoveTheCursorAndCommitTheEdit) {
    GridEdit g;
    g.click(2, 1);
    g.type("445");
    QTest::keyClick(g.w->Text1, Qt::Key_Down);
    EXPECT_EQ(g.channel(1)->RxFre.view(), "445.00000");
    EXPECT_EQ(g.cell(), std::make_pair(3, 1));
    EXPECT_EQ(g.w->openEditor(), g.w->Text1);
    EXPECT_TRUE(g.w->Text1->hasFocus());
}

// A pick of the item a list already shows is stored: a wide channel of the
// 245 MHz band shows "12.5K(Narrow)", and picking it makes the channel narrow.
TEST(ChannelGridEdit, PickingTheShownItemStoresIt) {
    GridEdit g(k245);
    g.doc.gRadioData.CH[FindChIndex(g.doc.gRadioData, 1) - 1].Spacing = 1;
    g.w->SetGridData();
    g.click(2, 10);
    auto* spacing = g.w->Combo3_0;
    ASSERT_EQ(g.w->openEditor(), spacing);
    ASSERT_EQ(spacing->count(), 1);
    EXPECT_EQ(g.channel(1)->Spacing, 1);  // placing the list commits nothing
    spacing->showPopup();
    QTest::keyClick(spacing->view(), Qt::Key_Return);  // the user picks "12.5K(Narrow)"
    EXPECT_EQ(g.channel(1)->Spacing, 0);
    EXPECT_EQ(g.w->openEditor(), nullptr);
}

// Leaving a cell, by a click elsewhere or by Enter, and the program's commit
// before a save or a write store only what the user changed there: a value
// the cell shows that its commit would store anew (a wide channel shown
// narrow in the 245 MHz band, a frequency off the raster, a text that is not
// a frequency) stays as it is; a pick or a typed value is stored, by the
// rules.
TEST(ChannelGridEdit, LeavingACellStoresOnlyWhatTheUserChanged) {
    {
        GridEdit g(k245);
        g.doc.gRadioData.CH[FindChIndex(g.doc.gRadioData, 1) - 1].Spacing = 1;
        g.w->SetGridData();
        g.click(2, 10);
        ASSERT_EQ(g.w->openEditor(), g.w->Combo3_0);
        g.click(2, 6);
        EXPECT_EQ(g.channel(1)->Spacing, 1);
        EXPECT_TRUE(g.prompter.log.empty());
        g.click(2, 10);
        // The user picks the narrow item that the list shows: it is stored.
        QComboBox* list = g.w->Combo3_0;
        QTest::mouseClick(list, Qt::LeftButton);
        ASSERT_TRUE(list->view()->isVisible());
        QTest::keyClick(list->view(), Qt::Key_Return);
        EXPECT_EQ(g.channel(1)->Spacing, 0);
        EXPECT_EQ(g.w->cellText(2, 10), "12.5K(Narrow)");
    }
    for (const bool offsetMode : {false, true}) {
        SCOPED_TRACE(offsetMode ? "offset mode" : "TX mode");
        GridEdit g(k400, offsetMode);
        ChannelContext ctx{g.doc, g.prompter, Language::English, nullptr};
        AddCh(ctx, 2, "441.00000");
        g.doc.gRadioData.CH[0].RxFre = "440.00030";
        g.doc.gRadioData.CH[1].RxFre = "441.00030";
        g.w->SetGridData();
        g.click(2, 1);
        EXPECT_EQ(g.w->Text1->text(), "440.00030");
        g.click(2, 6);
        EXPECT_EQ(g.channel(1)->RxFre.view(), "440.00030");
        EXPECT_EQ(g.w->cellText(2, 1), "440.00030");
        g.click(3, 1);
        EXPECT_FALSE(g.w->holdsUserEdit());
        g.w->commitUserEdit();
        EXPECT_EQ(g.channel(2)->RxFre.view(), "441.00030");
        EXPECT_EQ(g.w->openEditor(), g.w->Text1);  // still open on the cell
        g.enter();
        EXPECT_EQ(g.channel(2)->RxFre.view(), "441.00030");
        g.click(3, 1);
        g.type("442");
        EXPECT_TRUE(g.w->holdsUserEdit());
        g.w->commitUserEdit();
        EXPECT_EQ(g.channel(2)->RxFre.view(), "442.00000");
        EXPECT_FALSE(g.w->holdsUserEdit());
        g.click(2, 1);
        g.type("440.0003");  // typed off the raster: the rules apply to it
        g.click(2, 6);
        EXPECT_EQ(g.channel(1)->RxFre.view(), "440.00025");
        EXPECT_TRUE(g.prompter.log.empty());
    }
    {
        GridEdit g;
        ChannelContext ctx{g.doc, g.prompter, Language::English, nullptr};
        AddCh(ctx, 2, "441.00000");
        g.doc.gRadioData.CH[1].RxFre = "44x.1";
        g.w->SetGridData();
        g.click(3, 1);
        EXPECT_EQ(g.w->Text1->text(), "");
        g.click(2, 6);
        ASSERT_NE(g.channel(2), nullptr);
        EXPECT_EQ(g.channel(2)->RxFre.view().substr(0, 5), "44x.1");
    }
}

// An editor left as it was filled while the table changed behind the window
// (the document replaced without the grid showing it) writes nothing back;
// what the user typed into it is still committed.
TEST(ChannelGridEdit, AnUntouchedEditorNeverWritesAnOlderStateBack) {
    GridEdit g;
    g.click(2, 1);  // channel 1's RX, untouched
    g.doc.gRadioData.CH[0].RxFre = "445.00000";
    g.w->commitPendingEdit();
    EXPECT_EQ(g.channel(1)->RxFre.view(), "445.00000");

    g.click(2, 6);  // its power list, untouched, and then no channel at all
    g.doc.gRadioData.CHCount = 0;
    g.w->commitPendingEdit();
    EXPECT_EQ(g.doc.gRadioData.CHCount, 0);

    g.click(3, 1);
    g.type("441");
    g.doc.gRadioData.CHCount = 1;
    g.w->commitPendingEdit();
    ASSERT_NE(g.channel(2), nullptr);
    EXPECT_EQ(g.channel(2)->RxFre.view(), "441.00000");
}

// Only the arrow keys move the grid's cursor, never into the channel-number
// column; a letter does not search the rows, and Enter reopens the editor.
TEST(ChannelGridEdit, OnlyTheArrowKeysMoveTheCursor) {
    GridEdit g;
    g.click(2, 6);
    QTest::keyClick(g.w->Combo2_0, Qt::Key_Up);  // "Low", committed; the grid has the focus
    ASSERT_EQ(g.w->openEditor(), nullptr);
    ASSERT_TRUE(g.w->grid()->hasFocus());
    for (const char* keys : {"H", "v", "1", " "}) {
        QTest::keyClicks(g.w->grid(), keys);
        EXPECT_EQ(g.cell(), std::make_pair(2, 6)) << keys;
        EXPECT_EQ(g.w->openEditor(), nullptr) << keys;
    }
    for (Qt::Key key : {Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown, Qt::Key_PageUp}) {
        QTest::keyClick(g.w->grid(), key);
        EXPECT_EQ(g.cell(), std::make_pair(2, 6)) << key;
    }
    QTest::keyClick(g.w->grid(), Qt::Key_Tab);  // Tab leaves the grid for the next control
    EXPECT_EQ(g.cell(), std::make_pair(2, 6));
    g.w->grid()->setFocus();
    QTest::keyClick(g.w->grid(), Qt::Key_Down);
    // Channel 2 does not exist: the cursor is sent to its RX cell.
    EXPECT_EQ(g.cell(), std::make_pair(3, 1));
    g.w->grid()->setFocus();
    QTest::keyClick(g.w->grid(), Qt::Key_Left);  // column 0 is fixed
    EXPECT_EQ(g.cell(), std::make_pair(3, 1));
    QTest::keyClick(g.w->grid(), Qt::Key_Up);
    EXPECT_EQ(g.cell(), std::make_pair(2, 1));
}

// A click on a channel number changes nothing: the number column is fixed.
TEST(ChannelGridEdit, AClickOnTheChannelNumberColumnChangesNothing) {
    GridEdit g;
    g.click(2, 6);
    const QString caption = g.w->windowTitle();
    for (int row : {2, 5, 1}) {
        g.click(row, 0);
        EXPECT_EQ(g.cell(), std::make_pair(2, 6)) << row;
        EXPECT_EQ(g.w->windowTitle(), caption) << row;
        EXPECT_EQ(g.windows.gGridRow, 2) << row;
    }
    QTableWidget* grid = g.w->grid();
    const QPoint number = grid->visualRect(grid->model()->index(3, 0)).center();
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, number);
    EXPECT_EQ(g.cell(), std::make_pair(2, 6));
}

TEST(ChannelGridEdit, MoreColumnBringsUpTheChannelEditorOnAnyRow) {
    GridEdit g;
    g.click(9, 11);  // channel 8 does not exist: no RX check here
    EXPECT_EQ(g.editorOpened, 1);
    EXPECT_EQ(g.windows.gGridRow, 9);
    EXPECT_EQ(g.cell(), std::make_pair(9, 11));
}

// The channel editor's change of a row is not undone by an editor left open
// on that row in the grid, and a commit goes to the row the editor was
// placed on even when the shared row moved.
TEST(ChannelGridEdit, AnOpenEditorNeverOverwritesAChangeMadeElsewhere) {
    GridEdit g;
    g.click(2, 6);  // power list open on channel 1, showing "High"
    g.doc.gRadioData.CH[0].TxPower = 0;
    g.windows.reShowGrid(2);  // as SetChData does after the channel editor's change
    EXPECT_EQ(g.w->Combo2_0->currentText(), "Low");
    g.windows.gGridRow = 30;  // the channel editor chose another channel
    g.w->commitPendingEdit();
    EXPECT_EQ(g.channel(1)->TxPower, 0);
    EXPECT_EQ(g.channel(29), nullptr);

    g.click(2, 1);
    g.type("441");
    g.windows.gGridRow = 30;
    g.w->commitPendingEdit();
    EXPECT_EQ(g.channel(1)->RxFre.view(), "441.00000");
    EXPECT_EQ(g.channel(29), nullptr);

    // Text typed for a cell that a change elsewhere left alone stays; a cell
    // that the change rewrote shows the new value, typed text or not.
    g.click(2, 1);
    g.type("442");
    g.doc.gRadioData.CH[0].TxPower = 1;
    g.windows.reShowGrid(2);
    EXPECT_EQ(g.w->Text1->text(), "442");
    g.doc.gRadioData.CH[0].RxFre = "443.00000";
    g.windows.reShowGrid(2);
    EXPECT_EQ(g.w->Text1->text(), "443.00000");
    g.w->commitPendingEdit();
    EXPECT_EQ(g.channel(1)->RxFre.view(), "443.00000");
    EXPECT_EQ(g.channel(1)->TxPower, 1);
}

}  // namespace
}  // namespace tmk
