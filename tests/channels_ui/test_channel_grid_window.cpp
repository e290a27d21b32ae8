// The channel grid window on the offscreen platform: layout, the texts of
// every column, the band rules and refresh.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>

#include "channels/ui/channel_grid_window.h"
#include "support/scripted_prompter.h"

namespace tmk {
namespace {

// The transmit side follows from offset and duplex together: with duplex 2 an RX of 145.00000 and
// an offset of 0.60000 show a TX of 145.60000, while duplex 0 shows as off.
CHInfoRec Channel(int no, const char* rx, const char* offset = "0.00000", int duplex = 0) {
    CHInfoRec ch;
    ch.No = static_cast<int16_t>(no);
    ch.InUse = 1;
    ch.RxFre.assignWithNul(rx);
    ch.Offset.assignWithNul(offset);
    ch.Duplex = static_cast<int16_t>(duplex);
    return ch;
}

// The band string has to be in place before the window is built, since it decides the rows, hidden
// columns and list items. The VFO is a record of its own, outside the CH array and not counted in
// CHCount.
Document DocIn(const char* band) {
    Document doc;
    doc.gBandStr = band;
    doc.gRadioData.VFO = Channel(0, "440.00000");
    return doc;
}

// A record's place in CH is the order of adding, not its channel number: channel 12 added second
// sits in CH[1] but appears in grid row 13.
void Add(Document& doc, const CHInfoRec& ch) { doc.gRadioData.CH[doc.gRadioData.CHCount++] = ch; }

// The hooks capture this, so a Grid must stay where it was built. The window is declared last and
// so destroyed first, while the counters and the prompter it uses still exist. The document is
// held by the caller and must outlive the Grid.
struct Grid {
    test::ScriptedPrompter prompter;
    int loads = 0, unloads = 0;
    std::unique_ptr<ChannelGridWindow> w;
    Grid(Document& doc, Language lang = Language::English, bool offsetMode = false) {
        ChannelGridWindow::Hooks hooks;
        hooks.onLoad = [this] { ++loads; };
        hooks.onUnload = [this] { ++unloads; };
        // The load hook already runs during this construction, as the window is never shown here;
        // w is still null at that moment, so the hook may touch only the counter.
        w = std::make_unique<ChannelGridWindow>(doc, lang, offsetMode, prompter, hooks);
        // The unique_ptr owns the window; if closing deleted it as well, the later reset would
        // delete it a second time.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    // Row 0 is the heading and row 1 the VFO, so channel n is read with row n + 1.
    QStringList row(int r) const {
        QStringList cells;
        for (int c = 0; c < 12; ++c) cells << w->cellText(r, c);
        return cells;
    }
};

TEST(ChannelGridWindow, ShowsEveryFieldOfAChannelInTxMode) {
    Document doc = DocIn("400 - 480 MHz");
    CHInfoRec ch = Channel(1, "145.00000", "0.60000", 2);
    ch.DecCode = 1;      // 67.0
    ch.EncCode = 167;    // first inverted DCS code
    ch.TxPower = 1;
    ch.ScanAdd = 1;
    ch.OptSignal = 2;    // FleetSig is not among the grid's items: the first shows
    ch.PTTID = 3;
    ch.Spacing = 1;
    Add(doc, ch);
    Add(doc, Channel(12, "446.10000"));
    Grid g(doc);

    EXPECT_EQ(g.loads, 1);
    // One heading row, the VFO row and 128 channels.
    EXPECT_EQ(g.w->gridRows(), 130);
    EXPECT_EQ(g.w->fixedRows(), 1);
    EXPECT_EQ(g.row(0), (QStringList{"CH", "RX Frequency", "Duplex", "TX Frequency", "CTCSS/DCS Decode",
                                     "CTCSS/DCS Encode", "TX Power", "Scan Add", "Opt Signal", "PTT ID",
                                     "Channel Spacing", "More"}));
    EXPECT_EQ(g.row(1)[0], "VFO");
    EXPECT_EQ(g.row(1)[1], "440.00000");
    EXPECT_EQ(g.row(2), (QStringList{"1", "145.00000", "+", "145.60000", "67.0", "D017I", "High", "Add", "None",
                                     "Both", "25K(Wide)", ">>"}));
    EXPECT_EQ(g.row(13)[1], "446.10000");
    // A channel without a record still shows its number and the ">>" cell.
    EXPECT_EQ(g.row(3), (QStringList{"2", "", "", "", "", "", "", "", "", "", "", ">>"}));
    EXPECT_EQ(g.row(129)[0], "128");
    EXPECT_EQ(g.w->currentRow(), 1);
    EXPECT_EQ(g.w->currentColumn(), 1);
    EXPECT_EQ(g.w->windowTitle(), "Channel Information[Channel - VFO]");
    EXPECT_EQ(g.w->CommandClose->text(), "&Close");
    EXPECT_EQ(g.w->CommandCHInfoEdit->text(), "Channel Edit");

    // 10800 x 6000 twips; columns are as wide as the program makes them, or
    // wider where the system's font needs it.
    EXPECT_GE(g.w->sizeHint().width(), 720);
    // At 15 twips to the pixel, 6000 twips make 400 pixels.
    EXPECT_EQ(g.w->sizeHint().height(), 400);
    // A zero marks a hidden column. Duplex and Opt Signal are hidden here, yet their cells still
    // hold text, as row 2 above shows.
    const int widths[12] = {500, 1000, 0, 1000, 1500, 1500, 1000, 1000, 0, 800, 1000, 1000};
    for (int c = 0; c < 12; ++c) {
        if (widths[c] == 0)
            EXPECT_EQ(g.w->columnWidthTwips(c), 0) << c;
        else
            EXPECT_GE(g.w->columnWidthTwips(c), widths[c] - 15) << c;
    }
    const QFontMetrics fm(g.w->grid()->font());
    EXPECT_GE(g.w->grid()->columnWidth(10), fm.horizontalAdvance("12.5K(Narrow)"));
    EXPECT_TRUE(g.prompter.log.empty());
}

TEST(ChannelGridWindow, OffsetModeShowsOffsetAndDuplexInChinese) {
    Document doc = DocIn("400 - 480 MHz");
    Add(doc, Channel(1, "145.00000", "0.60000", 2));
    Add(doc, Channel(2, "145.00000", "0.60000", 0));
    Grid g(doc, Language::Chinese, true);
    EXPECT_EQ(g.w->cellText(0, 2), "差频方向");
    EXPECT_EQ(g.w->cellText(0, 3), "差频频率");
    EXPECT_EQ(g.w->cellText(0, 4), "解码");
    EXPECT_EQ(g.w->cellText(0, 9), "PTT ID");
    EXPECT_EQ(g.w->cellText(0, 11), "更多");
    EXPECT_EQ(g.row(2)[2], "+");
    // In this mode the column holds the offset itself; TX mode would show 145.60000 for the same
    // record.
    EXPECT_EQ(g.row(2)[3], "0.60000");
    EXPECT_EQ(g.row(3)[2], "关");
    EXPECT_EQ(g.row(3)[4], "无");
    EXPECT_EQ(g.row(3)[6], "低");
    EXPECT_GE(g.w->columnWidthTwips(2), 800 - 15);
    EXPECT_GE(g.w->sizeHint().width(), 773);  // 11600 twips wide in offset mode
    EXPECT_EQ(g.w->windowTitle().toStdString(), "信道信息[信道 - VFO]");
    EXPECT_EQ(g.w->CommandClose->text().toStdString(), "关闭(&C)");
}

TEST(ChannelGridWindow, Band476HidesTheVfoAndPttIdAndShowsChannels1To80) {
    Document doc = DocIn("476 - 477.995 MHz");
    Add(doc, Channel(1, "476.42500"));
    Add(doc, Channel(80, "477.00000"));
    Add(doc, Channel(81, "477.10000"));
    Grid g(doc);
    // The hidden VFO row still counts: heading, VFO and 80 channels. It is also one of the two
    // fixed rows, which is why the cursor starts in row 2.
    EXPECT_EQ(g.w->gridRows(), 82);
    EXPECT_EQ(g.w->fixedRows(), 2);
    EXPECT_FALSE(g.w->rowVisible(1));
    EXPECT_EQ(g.w->columnWidthTwips(9), 0);
    EXPECT_EQ(g.w->currentRow(), 2);
    EXPECT_EQ(g.w->windowTitle(), "Channel Information[Channel - 1]");
    EXPECT_EQ(g.row(2)[1], "476.42500");
    EXPECT_EQ(g.row(81)[1], "477.00000");
    EXPECT_EQ(g.w->grid()->rowCount(), 81);  // channel 81 has no row
    EXPECT_TRUE(g.prompter.log.empty());
}

TEST(ChannelGridWindow, SpacingListOf245BandHoldsOnlyNarrow) {
    Document doc = DocIn("245 - 246 MHz");
    // The record keeps its 440.00000, but a VFO not in use shows an empty row.
    doc.gRadioData.VFO.InUse = 0;
    CHInfoRec ch = Channel(1, "245.50000");
    ch.Spacing = 1;
    Add(doc, ch);
    Grid g(doc);
    EXPECT_EQ(g.row(2)[10], "12.5K(Narrow)");
    EXPECT_EQ(g.row(1), (QStringList{"VFO", "", "", "", "", "", "", "", "", "", "", ">>"}));
}

TEST(ChannelGridWindow, ReShowGridFollowsTheTable) {
    Document doc = DocIn("400 - 480 MHz");
    Add(doc, Channel(5, "440.00000"));
    Grid g(doc);
    EXPECT_EQ(g.row(6)[1], "440.00000");
    doc.gRadioData.CH[0].RxFre.assignWithNul("441.12500");
    // The argument is a grid row, not a channel number: row 6 is channel 5.
    g.w->reShowGrid(6);
    EXPECT_EQ(g.row(6)[1], "441.12500");
    // The record itself stays in CH[0]; the count alone decides that it no longer exists.
    doc.gRadioData.CHCount = 0;  // the channel was deleted
    g.w->reShowGrid(6);
    EXPECT_EQ(g.row(6), (QStringList{"5", "", "", "", "", "", "", "", "", "", "", ">>"}));
    // With the count at zero this overwrites CH[0]. Two rows are affected, so the whole grid is
    // filled again instead of one row.
    Add(doc, Channel(7, "442.00000"));
    g.w->SetGridData();
    EXPECT_EQ(g.row(8)[1], "442.00000");
}

TEST(ChannelGridWindow, DamagedDataIsSkippedAndReportedOnce) {
    Document doc = DocIn("400 - 480 MHz");
    Add(doc, Channel(1, "abc"));
    Add(doc, Channel(300, "440.00000"));  // no row for this number
    CHInfoRec ch = Channel(3, "440.00000");
    ch.DecCode = 999;  // outside the list: its first item
    ch.TxPower = -4;
    Add(doc, ch);
    // This must come after the last Add, which uses the count as its index.
    doc.gRadioData.CHCount = 500;  // beyond the table: held to 128
    Grid g(doc);
    // A bad record does not stop the filling: channel 1 keeps an empty RX cell and channel 3 is
    // still shown.
    EXPECT_EQ(g.prompter.texts(), std::vector<std::string>{"frmCommChInfo_ShowAllFredata"});
    EXPECT_EQ(g.row(2)[1], "");
    EXPECT_EQ(g.row(4)[1], "440.00000");
    EXPECT_EQ(g.row(4)[4], "None");
    EXPECT_EQ(g.row(4)[6], "Low");
}

TEST(ChannelGridWindow, ClosingTellsTheProgram) {
    Document doc = DocIn("400 - 480 MHz");
    Grid g(doc);
    EXPECT_FALSE(g.w->CommandCHInfoEdit->isEnabled());  // no way to open the channel editor given
    g.w->commitPendingEdit();                            // nothing is being edited
    g.w->CommandClose->click();
    EXPECT_EQ(g.unloads, 1);
    g.w.reset();
    // Destroying a window that was already closed must not report the unload again.
    EXPECT_EQ(g.unloads, 1);
}

}  // namespace
}  // namespace tmk
