// The DTMF window offscreen: what opening it stores back, the Decode page
// that cannot be chosen, the code boxes' filter, and the autodial memories
// with the re-check of their references when an edit ends.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "settings/ui/dtmf_window.h"
#include "settings_window_fixture.h"
#include "support/scripted_prompter.h"

namespace tmk {
namespace {

using test::Items;
using test::Key;
using test::Pick;
using test::Type;

// A Decode list's own switch (the page it sits on cannot be chosen).
bool Enabled(const QWidget* list) { return list->isEnabledTo(list->parentWidget()); }

struct CountingViews : ChannelViews {
    int reShows = 0, editorShows = 0;
    void ReShowDTMFID() override { ++reShows; }
    void SetGridEditData(bool) override { ++editorShows; }
};

struct DtmfFixture : ::testing::Test {
    Document doc;
    test::ScriptedPrompter prompter;
    CountingViews views;
    std::unique_ptr<DtmfWindow> w;
    DTMFRec& d() { return doc.gRadioData.DTMF; }
    void addChannel(int no, int16_t autodial, int16_t idLen) {
        CHInfoRec& ch = doc.gRadioData.CH[static_cast<std::size_t>(doc.gRadioData.CHCount++)];
        ch.No = static_cast<int16_t>(no);
        ch.InUse = 1;
        ch.AutodialMem = autodial;
        ch.IDCodeLen = idLen;
        ch.IDCode = "12345";
    }
    void open(Language lang = Language::English) {
        w = std::make_unique<DtmfWindow>(ChannelContext{doc, prompter, lang, &views});
        test::Activate(w.get());
    }
    void editMemory(int n, const QString& text) {
        w->MSFlexGrid1->setCurrentCell(n - 1, 1);
        if (w->EditRow() != n) emit w->MSFlexGrid1->cellClicked(n - 1, 1);
        ASSERT_EQ(w->EditRow(), n);
        ASSERT_TRUE(w->Text3->hasFocus());
        Key(w->Text3, Qt::Key_Backspace, "\b");
        Type(w->Text3, text);
    }
};

TEST_F(DtmfFixture, OpeningStoresBackWhatTheListsShow) {
    d().Speed = 20;
    d().FirstDigitTime = 25;
    d().FirstDigitDelay = 20;
    d().GroupCode = 5;
    d().DecodeResponse = 0;
    d().AutoAnswer = 2;
    d().DecodeType = 1;
    d().BOTCode.Code = "1E2";
    d().BOTCode.Len = 9;
    addChannel(1, 1, 10);
    addChannel(2, 1, 3);
    open();
    EXPECT_EQ(w->Combo1[0]->currentText(), "50");
    EXPECT_EQ(d().Speed, 1);
    EXPECT_EQ(w->Combo1[1]->currentText(), "Off");
    EXPECT_EQ(d().FirstDigitTime, 0);
    EXPECT_EQ(w->Combo1[2]->currentText(), "100");
    EXPECT_EQ(d().FirstDigitDelay, 20);
    EXPECT_EQ(d().GroupCode, 0);
    EXPECT_EQ(d().AutoAnswer, 0);
    EXPECT_FALSE(Enabled(w->Combo2[2]));
    EXPECT_TRUE(Enabled(w->Combo2[3]));
    EXPECT_EQ(w->Text1[0]->text(), "1*2");
    EXPECT_EQ(d().BOTCode.Len, 3);
    // The decode type sets every channel's ID-code length.
    EXPECT_EQ(doc.gRadioData.CH[0].IDCodeLen, 3);
    EXPECT_EQ(doc.gRadioData.CH[0].IDCode.raw().substr(0, 3), "000");
    EXPECT_EQ(doc.gRadioData.CH[1].IDCode.raw().substr(0, 5), "12345");
    // The Decode page cannot be chosen; the window opens on the memories.
    EXPECT_FALSE(w->SSTab1->isTabEnabled(1));
    EXPECT_EQ(w->SSTab1->currentIndex(), 2);
}

TEST_F(DtmfFixture, PicksAreStoredAndSwitchTheirNeighbours) {
    addChannel(1, 1, 3);
    open();
    Pick(w->Combo1[3], "1000");
    EXPECT_EQ(d().StarHashTone, 200);
    Pick(w->Combo1[4], "16s");
    EXPECT_EQ(d().DCodeAssign, 16);
    Pick(w->Combo2[4], "#");
    EXPECT_EQ(d().GroupCode, 15);
    Pick(w->Combo2[0], "Code Squelch");
    EXPECT_EQ(d().DecodeType, 0);
    EXPECT_FALSE(Enabled(w->Combo2[3]));
    EXPECT_EQ(doc.gRadioData.CH[0].IDCodeLen, 10);
    Pick(w->Combo2[1], "Beep Tone & Response");
    EXPECT_TRUE(Enabled(w->Combo2[2]));
    Pick(w->Combo2[2], "Auto Answer Code");
    EXPECT_EQ(d().AutoAnswer, 2);
    Pick(w->Combo2[1], "Beep Tone");
    EXPECT_EQ(d().AutoAnswer, 0);
    w->Check1->click();
    EXPECT_EQ(d().SideTone, 1);
}

TEST_F(DtmfFixture, CodeBoxesTakeTheDtmfAlphabetOnly) {
    open();
    w->SSTab1->setCurrentIndex(0);
    w->Text1[1]->setFocus();
    Type(w->Text1[1], "a-e*#9");
    EXPECT_EQ(w->Text1[1]->text(), "A*#9");
    EXPECT_EQ(d().EOTCode.Code.raw(), "AEF9            ");
    EXPECT_EQ(d().EOTCode.Len, 4);
    Type(w->Text1[1], "123456789012345");
    EXPECT_EQ(w->Text1[1]->text().size(), 16);
    EXPECT_EQ(d().EOTCode.Len, 16);
    // Text from elsewhere (the box keeps its context menu) is reduced too.
    w->Text1[1]->setText("1x2 *");
    EXPECT_EQ(w->Text1[1]->text(), "12*");
    EXPECT_EQ(d().EOTCode.Code.raw(), "12E             ");
    // Pasted or dropped, E and F are digits of the code: shown "*" and "#".
    w->Text1[1]->setText("12eF-x");
    EXPECT_EQ(w->Text1[1]->text(), "12*#");
    EXPECT_EQ(d().EOTCode.Code.raw(), "12EF            ");
    EXPECT_EQ(d().EOTCode.Len, 4);
    // Typed, they do nothing.
    w->Text1[1]->clear();
    Type(w->Text1[1], "eEfF1");
    EXPECT_EQ(w->Text1[1]->text(), "1");
    EXPECT_EQ(d().EOTCode.Code.raw(), "1               ");
    w->Text1[1]->clear();
    EXPECT_EQ(d().EOTCode.Len, 0);
    EXPECT_EQ(d().EOTCode.Code.raw(), std::string(16, ' '));
}

// A code box and the memory editor select their whole text when they get
// the focus, by a click as by Tab: what is typed then replaces the code.
TEST_F(DtmfFixture, CodeBoxesSelectTheirWholeTextOnAClick) {
    d().BOTCode.Code = "12";
    d().BOTCode.Len = 2;
    open();
    w->SSTab1->setCurrentIndex(0);
    ASSERT_EQ(w->Text1[0]->text(), "12");
    w->Text1[1]->setFocus();
    QTest::mouseClick(w->Text1[0], Qt::LeftButton, {}, w->Text1[0]->rect().center());
    ASSERT_TRUE(w->Text1[0]->hasFocus());
    EXPECT_EQ(w->Text1[0]->selectedText(), "12");
    Type(w->Text1[0], "3");
    EXPECT_EQ(w->Text1[0]->text(), "3");
    // A second click in the box that has the focus places the caret.
    QTest::mouseClick(w->Text1[0], Qt::LeftButton, {}, w->Text1[0]->rect().center());
    EXPECT_FALSE(w->Text1[0]->hasSelectedText());

    w->SSTab1->setCurrentIndex(2);
    editMemory(1, "12");
    w->MSFlexGrid1->setFocus();
    QTest::mouseClick(w->Text3, Qt::LeftButton, {}, w->Text3->rect().center());
    ASSERT_TRUE(w->Text3->hasFocus());
    Type(w->Text3, "3");
    EXPECT_EQ(w->Text3->text(), "3");
}

TEST_F(DtmfFixture, RetypingAMemoryKeepsItsReferencesUntilTheEditEnds) {
    d().AutodialMemory[2].Code = "333";
    d().AutodialMemory[2].Len = 3;
    addChannel(1, 3, 10);
    doc.gRadioData.OptFeat.AutodialMem = 3;
    open();
    EXPECT_EQ(w->MSFlexGrid1->item(2, 1)->text(), "333");
    editMemory(3, "");
    EXPECT_EQ(d().AutodialMemory[2].Len, 0);  // stored at once
    Type(w->Text3, "45");
    EXPECT_EQ(d().AutodialMemory[2].Code.raw().substr(0, 2), "45");
    w->commitPendingEdit();
    EXPECT_EQ(doc.gRadioData.CH[0].AutodialMem, 3);
    EXPECT_EQ(doc.gRadioData.OptFeat.AutodialMem, 3);
    EXPECT_EQ(views.reShows, 1);

    // Emptying it and moving to another memory ends the edit: references to
    // the empty memory fall back to 1.
    Key(w->Text3, Qt::Key_Backspace, "\b");
    Key(w->Text3, Qt::Key_Backspace, "\b");
    w->MSFlexGrid1->setCurrentCell(6, 1);
    EXPECT_EQ(doc.gRadioData.CH[0].AutodialMem, 1);
    EXPECT_EQ(doc.gRadioData.OptFeat.AutodialMem, 1);
    EXPECT_EQ(views.reShows, 2);
    EXPECT_GE(views.editorShows, 2);
    EXPECT_EQ(w->EditRow(), 7);
}

// Enter and Tab in a memory's editor move the focus on to the next control,
// the Close button, as from any other box; the grid's cursor stays on the
// memory, which is stored.
TEST_F(DtmfFixture, EnterAndTabInTheMemoryEditorMoveToTheNextControl) {
    open();
    const struct {
        Qt::Key key;
        int memory;
    } cases[] = {{Qt::Key_Return, 2}, {Qt::Key_Tab, 5}};
    for (const auto& c : cases) {
        editMemory(c.memory, "12");
        QTest::keyClick(w->Text3, c.key);
        EXPECT_TRUE(w->CommandClose->hasFocus()) << c.key;
        EXPECT_EQ(w->MSFlexGrid1->currentRow(), c.memory - 1) << c.key;
        EXPECT_EQ(w->EditRow(), c.memory) << c.key;
        EXPECT_EQ(d().AutodialMemory[static_cast<std::size_t>(c.memory - 1)].Code.raw().substr(0, 3), "12 ");
    }
}

TEST_F(DtmfFixture, NothingIsStoredBeforeAMemoryRowIsEntered) {
    d().AutodialMemory[0].Code = "1";
    open();
    const RadioDataRec before = doc.gRadioData;
    w->MSFlexGrid1->setFocus();
    w->CommandClose->setFocus();
    w->commitPendingEdit();
    EXPECT_EQ(doc.gRadioData, before);
    EXPECT_EQ(w->EditRow(), 0);
    EXPECT_EQ(views.reShows, 0);
    // The first click on memory 1 enters it.
    emit w->MSFlexGrid1->cellClicked(0, 1);
    EXPECT_EQ(w->EditRow(), 1);
    EXPECT_TRUE(w->Text3->isVisible());
    EXPECT_EQ(w->Text3->text(), "1");
}

TEST_F(DtmfFixture, CaptionsInChinese) {
    open(Language::Chinese);
    EXPECT_EQ(w->windowTitle(), "DTMF(双音多频)");
    EXPECT_EQ(w->SSTab1->tabText(0), "编码");
    EXPECT_EQ(w->SSTab1->tabText(2), "自动拨号存储器");
    EXPECT_EQ(w->Check1->text(), "DTMF 侧音");
    EXPECT_EQ(Items(w->Combo2[1]), (QStringList{"关", "提示音", "提示音且回复"}));
    EXPECT_EQ(w->MSFlexGrid1->horizontalHeaderItem(0)->text(), "编号");
}

}  // namespace
}  // namespace tmk
