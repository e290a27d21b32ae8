// The channel editor window on the offscreen platform: what it shows for a
// channel, an empty number and the VFO in each band and mode, and what its
// controls commit when a user types, picks and checks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "channels/band476.h"
#include "channels/channel_table.h"
#include "channels/ui/channel_edit_window.h"
#include "channels/ui/channel_grid_window.h"
#include "data/channel_lookup.h"
#include "channels_ui/channel_window_fixture.h"
#include "support/scripted_prompter.h"
#include "support/text_input.h"

namespace tmk {
namespace {

using test::k245;
using test::k400;
using test::k476;
using test::Band;

QStringList ItemsOf(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    return items;
}

struct Editor {
    Document doc;
    test::ScriptedPrompter prompter;
    std::shared_ptr<ChannelWindows> hub = std::make_shared<ChannelWindows>();
    std::unique_ptr<ChannelEditWindow> w;
    bool offsetMode;

    explicit Editor(const Band& band = k400, bool offset = false) : offsetMode(offset) {
        test::MakeChannelDocument(doc, band);
    }
    void open(int row, Language lang = Language::English, CodePage page = CodePage::Windows1252) {
        hub->gGridRow = static_cast<int16_t>(row);
        w = std::make_unique<ChannelEditWindow>(doc, lang, offsetMode, prompter, hub, page);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        QApplication::setActiveWindow(w.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    CHInfoRec* channel(int no) {
        if (no == 0) return &doc.gRadioData.VFO;
        const int16_t i = FindChIndex(doc.gRadioData, static_cast<int16_t>(no));
        return i > 0 ? &doc.gRadioData.CH[i - 1] : nullptr;
    }
    // The user chooses a channel in the selector.
    void choose(const char* number) {
        w->Combo1->setCurrentIndex(w->Combo1->findText(number));
        emit w->Combo1->activated(w->Combo1->currentIndex());
    }
    // The user picks an item of a list.
    void pick(QComboBox* list, const QString& text) {
        list->setCurrentIndex(list->findText(text));
        emit list->activated(list->currentIndex());
    }
    void typeInto(QLineEdit* box, const char* text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
};

TEST(ChannelEditWindow, ShowsTheSharedRowsChannelWithEveryField) {
    Editor e;
    CHInfoRec& ch = *e.channel(1);
    ch.Offset = "005.00000";
    ch.Duplex = 1;
    ch.DecCode = 1;
    ch.EncCode = 51;
    ch.TxPower = 0;
    ch.Spacing = 0;
    ch.PTTID = 2;
    ch.BusyLock = 2;
    ch.CHName = "AB12  ";
    ch.ScanAdd = 1;
    ch.Reverse = 1;
    ch.TxInhibit = 1;
    e.open(2);
    ChannelEditWindow& w = *e.w;
    EXPECT_EQ(w.windowTitle(), "Channel Edit");
    EXPECT_EQ(w.Combo1->count(), 129);
    EXPECT_EQ(w.Combo1->itemText(0), "VFO");
    EXPECT_EQ(w.Combo1->currentText(), "1");
    EXPECT_EQ(w.Text1->text(), "440.00000");
    EXPECT_EQ(w.Text2->text(), "435.00000");  // TX mode: the TX frequency
    EXPECT_EQ(w.Label2[2]->text(), "TX Frequency");
    EXPECT_FALSE(w.Combo2[0]->isVisible());  // no duplex in TX mode
    EXPECT_FALSE(w.Label2[1]->isVisible());
    EXPECT_EQ(w.Text4->text(), "AB12");
    EXPECT_EQ(w.Combo2[1]->currentText(), "67.0");
    EXPECT_EQ(w.Combo2[2]->currentText(), "D017N");
    EXPECT_EQ(w.Combo2[3]->currentText(), "Low");
    EXPECT_EQ(w.Combo2[4]->currentText(), "12.5K(Narrow)");
    EXPECT_EQ(w.Combo2[6]->currentText(), "EOT");
    EXPECT_EQ(ItemsOf(w.Combo2[8]), (QStringList{"Off", "Carrier", "Repeater"}));
    EXPECT_EQ(w.Combo2[8]->currentText(), "Repeater");
    EXPECT_TRUE(w.Check1[0]->isChecked());
    EXPECT_TRUE(w.Check1[1]->isChecked());
    EXPECT_FALSE(w.Check1[2]->isChecked());
    EXPECT_TRUE(w.Check1[3]->isChecked());
    EXPECT_EQ(w.CommandClose->text(), "&Close");
    // Labels stand 100 twips left of their controls.
    EXPECT_NEAR(w.Label2[0]->geometry().right() + 1, w.Text1->x() - 7, 1);
    EXPECT_EQ(e.hub->editor, e.w.get());
    EXPECT_TRUE(e.prompter.log.empty());
}

// A fixed dialog border: inside the main window's work area the window has a
// close box and no maximise or minimise button, and keeps its size.
TEST(ChannelEditWindow, AsAChildWindowItOffersOnlyItsCloseBox) {
    Editor e;
    e.open(2);
    QMdiArea area;
    QMdiSubWindow* sub = area.addSubWindow(e.w.get());
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    area.show();
    sub->show();
    const Qt::WindowFlags flags = sub->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(sub->isVisible());
    EXPECT_EQ(e.w->size(), QSize(487, 376));
    area.removeSubWindow(e.w.get());
}

TEST(ChannelEditWindow, ChineseCaptionsAndEnterMovesOnInTabOrder) {
    Editor e(k400, true);
    e.channel(1)->DecCode = 1;
    e.open(2, Language::Chinese);
    ChannelEditWindow& w = *e.w;
    EXPECT_EQ(w.windowTitle().toStdString(), "信道编辑");
    EXPECT_EQ(w.Label1->text().toStdString(), "信道");
    EXPECT_EQ(w.Label2[2]->text().toStdString(), "差频频率");
    EXPECT_EQ(w.Label2[8]->text().toStdString(), "PTT ID");
    EXPECT_EQ(w.Check1[3]->text().toStdString(), "发射禁止");
    EXPECT_EQ(w.CommandClose->text().toStdString(), "关闭(&C)");
    EXPECT_EQ(ItemsOf(w.Combo2[8]).join(",").toStdString(), "关,载波,Repeater");
    EXPECT_EQ(w.Combo2[0]->currentText().toStdString(), "关");

    w.Combo2[3]->setFocus();
    QTest::keyClick(w.Combo2[3], Qt::Key_Return);
    EXPECT_TRUE(w.Combo2[4]->hasFocus());
    w.Check1[2]->setFocus();
    QTest::keyClick(w.Check1[2], Qt::Key_Return);
    EXPECT_TRUE(w.CommandClose->hasFocus());
    // The channel selector moves on as well: its next control is the name.
    w.Combo1->setFocus();
    QTest::keyClick(w.Combo1, Qt::Key_Return);
    EXPECT_TRUE(w.Text4->hasFocus());
    EXPECT_EQ(w.Combo1->currentText(), "1");
}

// Damaged values are shown as the first item of their list (or an empty
// box) and stay in the record until the user changes them; a shared row
// the selector does not list shows its first item.
TEST(ChannelEditWindow, DamagedValuesShowTheFirstItemAndStayUntouched) {
    Editor e;
    CHInfoRec& ch = *e.channel(1);
    ch.RxFre = "12x.4";
    ch.TxPower = 7;
    ch.PTTID = -1;
    ch.DecCode = 999;
    ch.BusyLock = 5;
    const CHInfoRec before = ch;
    e.open(2);
    EXPECT_EQ(e.w->Text1->text(), "");
    EXPECT_EQ(e.w->Combo2[3]->currentText(), "Low");
    EXPECT_EQ(e.w->Combo2[6]->currentText(), "Off");
    EXPECT_EQ(e.w->Combo2[1]->currentText(), "None");
    EXPECT_EQ(e.w->Combo2[8]->currentText(), "Off");
    e.w->commitPendingEdit();
    EXPECT_TRUE(*e.channel(1) == before);

    e.w.reset();
    e.open(200);
    EXPECT_EQ(e.w->Combo1->currentText(), "VFO");
    EXPECT_EQ(e.hub->gGridRow, 1);
}

TEST(ChannelEditWindow, VfoHasNoNameAndNoScanAdd) {
    Editor e;
    e.open(1);
    EXPECT_EQ(e.w->Combo1->currentText(), "VFO");
    EXPECT_FALSE(e.w->Text4->isVisible());
    EXPECT_FALSE(e.w->Label4->isVisible());
    EXPECT_FALSE(e.w->Check1[0]->isEnabled());
    EXPECT_FALSE(e.w->Check1[0]->isChecked());
}

TEST(ChannelEditWindow, AnEmptyNumberOffersOnlyTheRxBoxAndTypingThereAddsTheChannel) {
    Editor e;
    e.open(2);
    e.choose("7");
    ChannelEditWindow& w = *e.w;
    EXPECT_EQ(e.hub->gGridRow, 8);
    for (int i : {0, 1, 2, 3, 4, 6, 8}) {
        EXPECT_EQ(w.Combo2[i]->currentText(), " ") << i;
        EXPECT_FALSE(w.Combo2[i]->isEnabled()) << i;
    }
    for (QCheckBox* b : w.Check1) {
        EXPECT_FALSE(b->isEnabled());
        EXPECT_FALSE(b->isChecked());
    }
    EXPECT_FALSE(w.Text2->isEnabled());
    EXPECT_FALSE(w.Text4->isEnabled());
    EXPECT_TRUE(w.Text2->text().isEmpty());
    EXPECT_TRUE(w.Text1->isEnabled());

    e.typeInto(w.Text1, "438.5");
    ASSERT_NE(e.channel(7), nullptr);
    EXPECT_EQ(e.channel(7)->RxFre.view(), "438.50000");
    EXPECT_EQ(w.Text2->text(), "438.50000");
    EXPECT_TRUE(w.Text2->isEnabled());
    EXPECT_TRUE(w.Combo2[3]->isEnabled());
    EXPECT_EQ(ItemsOf(w.Combo2[3]), (QStringList{"Low", "High"}));
    EXPECT_TRUE(w.Check1[0]->isEnabled());
    EXPECT_TRUE(w.Text2->hasFocus());  // Enter moved on
    EXPECT_TRUE(e.prompter.log.empty());
}

TEST(ChannelEditWindow, Band476OffersItsFixedPlanOnly) {
    Editor e(k476, true);
    for (int i = 0; i < kBand476Channels; ++i) e.doc.gRadioData.CH[i].Offset = kBand476Offset;
    e.doc.gRadioData.CHCount = 60;  // channels 61 to 80 are missing
    e.open(2);
    ChannelEditWindow& w = *e.w;
    EXPECT_EQ(w.Combo1->count(), 80);
    EXPECT_EQ(w.Combo1->itemText(0), "1");
    EXPECT_FALSE(w.Text2->isEnabled());
    EXPECT_FALSE(w.Combo2[4]->isEnabled());
    EXPECT_FALSE(w.Combo2[6]->isVisible());
    EXPECT_FALSE(w.Label2[8]->isVisible());
    EXPECT_FALSE(w.Combo2[0]->isVisible());
    ASSERT_TRUE(w.Combo3->isVisible());
    EXPECT_EQ(ItemsOf(w.Combo3), (QStringList{"Off", "+"}));
    EXPECT_TRUE(w.Combo3->isEnabled());

    e.pick(w.Combo3, "+");  // channel 1 is a repeater channel
    EXPECT_EQ(e.channel(1)->Duplex, 2);
    EXPECT_EQ(w.Combo3->currentText(), "+");
    EXPECT_EQ(w.Text2->text(), "0.75000");
    // Enter moves on from the other lists, but not from this one.
    w.Combo3->setFocus();
    QTest::keyClick(w.Combo3, Qt::Key_Return);
    EXPECT_TRUE(w.Combo3->hasFocus());
    EXPECT_EQ(e.channel(1)->Duplex, 2);

    struct Case {
        const char* number;
        bool duplex, tones, txInhibit;
    };
    for (const Case& c : {Case{"9", false, true, true}, Case{"48", true, true, true}, Case{"5", true, false, true},
                          Case{"35", false, false, true}, Case{"22", false, true, false}}) {
        e.choose(c.number);
        EXPECT_EQ(w.Combo3->isEnabled(), c.duplex) << c.number;
        EXPECT_EQ(w.Combo2[1]->isEnabled(), c.tones) << c.number;
        EXPECT_EQ(w.Combo2[2]->isEnabled(), c.tones) << c.number;
        EXPECT_EQ(w.Check1[3]->isEnabled(), c.txInhibit) << c.number;
    }

    // Channels 61 to 63 cannot be created here.
    e.choose("62");
    EXPECT_FALSE(w.Text1->isEnabled());
    e.choose("64");
    EXPECT_TRUE(w.Text1->isEnabled());
}

TEST(ChannelEditWindow, Band245ShowsAWideChannelAsNarrowWithoutChangingIt) {
    Editor e(k245);
    e.channel(1)->Spacing = 1;
    e.open(2);
    EXPECT_EQ(ItemsOf(e.w->Combo2[4]), (QStringList{"12.5K(Narrow)"}));
    EXPECT_EQ(e.w->Combo2[4]->currentText(), "12.5K(Narrow)");
    EXPECT_EQ(e.channel(1)->Spacing, 1);
    e.pick(e.w->Combo2[4], "12.5K(Narrow)");
    EXPECT_EQ(e.channel(1)->Spacing, 0);
}

// A list the user did not pick from stores nothing, however it is left
// (for another control, by closing the window, for another window, by the
// program's commit before a save or a write), also where it shows other
// than the record holds (a wide channel of the 245 MHz band shown narrow, a
// "Repeater" without a decode tone shown "Off"); the user's pick stores at
// once, the item shown included.
TEST(ChannelEditWindow, AListStoresOnlyTheUsersPick) {
    enum class Leave { OtherControl, Close, OtherWindow, ProgramCommit };
    for (Leave how : {Leave::OtherControl, Leave::Close, Leave::OtherWindow, Leave::ProgramCommit}) {
        SCOPED_TRACE(static_cast<int>(how));
        Editor e(k245);
        e.channel(1)->Spacing = 1;
        e.channel(1)->BusyLock = 2;
        e.open(2);
        QComboBox* spacing = e.w->Combo2[4];
        QComboBox* busy = e.w->Combo2[8];
        EXPECT_EQ(busy->currentText(), "Off");
        QTest::mouseClick(spacing, Qt::LeftButton);  // the list opens and closes again
        if (QWidget* popup = QApplication::activePopupWidget()) QTest::keyClick(popup, Qt::Key_Escape);
        ASSERT_TRUE(spacing->hasFocus());
        switch (how) {
        case Leave::OtherControl:
            QTest::keyClick(spacing, Qt::Key_Tab);
            ASSERT_TRUE(e.w->Combo2[6]->hasFocus());
            busy->setFocus(Qt::MouseFocusReason);
            e.w->Check1[0]->setFocus(Qt::MouseFocusReason);
            break;
        case Leave::Close: e.w->close(); break;
        case Leave::OtherWindow: {
            QWidget other;
            other.show();
            QApplication::setActiveWindow(&other);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
            break;
        }
        case Leave::ProgramCommit:
            EXPECT_FALSE(e.w->holdsUserEdit());
            e.w->commitUserEdit();
            break;
        }
        EXPECT_EQ(e.channel(1)->Spacing, 1);
        EXPECT_EQ(e.channel(1)->BusyLock, 2);
    }
    Editor e(k245);
    e.channel(1)->Spacing = 1;
    e.open(2);
    QComboBox* spacing = e.w->Combo2[4];
    QTest::mouseClick(spacing, Qt::LeftButton);
    ASSERT_TRUE(spacing->view()->isVisible());
    QTest::keyClick(spacing->view(), Qt::Key_Return);  // the narrow item it shows
    EXPECT_EQ(e.channel(1)->Spacing, 0);
}

TEST(ChannelEditWindow, BusyLockOutFollowsTheDecode) {
    Editor e;
    e.channel(1)->DecCode = 1;
    e.channel(1)->EncCode = 1;
    e.channel(1)->BusyLock = 2;
    e.open(2);
    ChannelEditWindow& w = *e.w;

    e.pick(w.Combo2[1], "69.3");  // tone to tone keeps "Repeater"
    EXPECT_EQ(e.channel(1)->DecCode, 2);
    EXPECT_EQ(e.channel(1)->BusyLock, 2);
    EXPECT_EQ(w.Combo2[8]->currentText(), "Repeater");

    e.pick(w.Combo2[1], "None");  // tone to none drops it to "Off"
    EXPECT_EQ(e.channel(1)->DecCode, 0);
    EXPECT_EQ(e.channel(1)->BusyLock, 0);
    EXPECT_EQ(ItemsOf(w.Combo2[8]), (QStringList{"Off", "Carrier"}));

    e.pick(w.Combo2[1], "67.0");  // a tone offers it again
    EXPECT_EQ(ItemsOf(w.Combo2[8]), (QStringList{"Off", "Carrier", "Repeater"}));
    e.pick(w.Combo2[8], "Repeater");
    EXPECT_EQ(e.channel(1)->BusyLock, 2);
}

TEST(ChannelEditWindow, ARepeaterLockOutWithoutDecodeShowsOffAndKeepsTheRecord) {
    Editor e;
    e.channel(1)->BusyLock = 2;
    e.open(2);
    EXPECT_EQ(e.w->Combo2[8]->currentText(), "Off");
    EXPECT_EQ(e.channel(1)->BusyLock, 2);
}

TEST(ChannelEditWindow, ADecodeOnAChannelWithoutTonesSetsTheEncodeToo) {
    Editor e;
    e.open(2);
    e.pick(e.w->Combo2[1], "D023N");
    EXPECT_EQ(e.channel(1)->DecCode, 52);
    EXPECT_EQ(e.channel(1)->EncCode, 52);
    EXPECT_EQ(e.w->Combo2[2]->currentText(), "D023N");
}

TEST(ChannelEditWindow, ReverseAndTalkAroundExcludeEachOther) {
    Editor e;
    e.channel(1)->TalkAround = 1;
    e.open(2);
    ChannelEditWindow& w = *e.w;
    w.Check1[1]->click();
    EXPECT_EQ(e.channel(1)->Reverse, 1);
    EXPECT_EQ(e.channel(1)->TalkAround, 0);
    EXPECT_FALSE(w.Check1[2]->isChecked());
    w.Check1[2]->click();
    EXPECT_EQ(e.channel(1)->TalkAround, 1);
    EXPECT_EQ(e.channel(1)->Reverse, 0);
    w.Check1[2]->click();  // unchecking changes only that field
    EXPECT_EQ(e.channel(1)->TalkAround, 0);
    EXPECT_EQ(e.channel(1)->Reverse, 0);
    w.Check1[0]->click();
    EXPECT_EQ(e.channel(1)->ScanAdd, 0);
    w.Check1[3]->click();
    EXPECT_EQ(e.channel(1)->TxInhibit, 1);
}

TEST(ChannelEditWindow, ListsCommitThePickedPosition) {
    Editor e(k400, true);
    e.open(2);
    ChannelEditWindow& w = *e.w;
    EXPECT_TRUE(w.Combo2[0]->isVisible());
    EXPECT_EQ(w.Label2[2]->text(), "OffSet Frequency");
    e.pick(w.Combo2[3], "High");
    e.pick(w.Combo2[6], "Both");
    e.pick(w.Combo2[8], "Carrier");
    e.pick(w.Combo2[4], "25K(Wide)");
    e.pick(w.Combo2[0], "-");
    EXPECT_EQ(e.channel(1)->TxPower, 1);
    EXPECT_EQ(e.channel(1)->PTTID, 3);
    EXPECT_EQ(e.channel(1)->BusyLock, 1);
    EXPECT_EQ(e.channel(1)->Spacing, 1);
    EXPECT_EQ(e.channel(1)->Duplex, 1);
    // The offset and the RX keep the duplex direction.
    e.typeInto(w.Text2, "5");
    EXPECT_EQ(e.channel(1)->Duplex, 1);
    EXPECT_EQ(w.Text2->text(), "5.00000");
    e.typeInto(w.Text1, "441");
    EXPECT_EQ(e.channel(1)->Duplex, 1);
    EXPECT_EQ(e.channel(1)->RxFre.view(), "441.00000");
}

TEST(ChannelEditWindow, NameBoxTakesSixUppercaseLettersAndDigits) {
    Editor e;
    e.open(2);
    QLineEdit* name = e.w->Text4;
    name->setFocus();
    QTest::keyClicks(name, "ab-c 1xyz");
    EXPECT_EQ(name->text(), "ABC1XY");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(e.channel(1)->CHName.view(), "ABC1XY");
    EXPECT_EQ(name->contextMenuPolicy(), Qt::DefaultContextMenu);
}

// A byte of a name that the code page cannot show (a lone 0x80 in GB18030)
// stays that byte when the user adds to the name and counts as the one byte
// it takes in the name's six; the box still takes only capitals and digits
// though it holds a character they are not.
TEST(ChannelEditWindow, AnEditedNameKeepsTheBytesItCannotShow) {
    Editor e;
    e.channel(1)->CHName = "A\x80" "B";
    e.open(2, Language::Chinese, CodePage::GB18030);
    QLineEdit* name = e.w->Text4;
    name->setFocus();
    name->end(false);
    QTest::keyClicks(name, "c-def");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(e.channel(1)->CHName.view(), "A\x80" "BCDE");
}

// Undo brings back a byte the code page cannot show, and no key joins such a
// byte into another character ("C" after the lead byte 0xB0 would).
TEST(ChannelEditWindow, UndoBringsBackAKeptByteAndNoKeyJoinsIt) {
    Editor e;
    e.channel(1)->CHName = "A\xB0";
    e.open(2, Language::Chinese, CodePage::GB18030);
    QLineEdit* name = e.w->Text4;
    name->setFocus();
    name->end(false);
    QTest::keyClicks(name, "c1");
    QTest::keyClick(name, Qt::Key_Backspace);
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_EQ(name->text(), "A");
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(e.channel(1)->CHName.view(), "A\xB0" "1   ");
}

// A key the name box turns into its capital, and text pasted (by key or
// from the box's menu), dropped or composed that the box cuts or refuses,
// leave the box its Undo: a paste is one step of its own, and Ctrl+Z gives
// back, step by step, the name as it was, which Enter then stores.
TEST(ChannelEditWindow, WhatTheNameBoxFoldsCutsOrRefusesLeavesItsUndo) {
    // Of "x-y1z9": the capitals and digits, while the name's six bytes last.
    const struct {
        const char* name;
        std::function<void(QLineEdit*)> edit;
        const char* shown;
        std::vector<const char*> undone;  // the box after each Ctrl+Z
    } cases[] = {
        {"lowercase keys", [](QLineEdit* b) { QTest::keyClicks(b, "cd"); }, "ABCD", {"AB"}},
        {"Ctrl+V", [](QLineEdit* b) { test::Paste(b, "x-y1z9"); }, "ABXY1Z", {"AB"}},
        {"the box's menu", [](QLineEdit* b) { test::PasteFromMenu(b, "x-y1z9"); }, "ABXY1Z", {"AB"}},
        {"a drop", [](QLineEdit* b) { test::Drop(b, "x-y1z9"); }, "ABXY1Z", {"AB"}},
        {"an input method", [](QLineEdit* b) { test::Compose(b, "x-y1z9"); }, "ABXY1Z", {"AB"}},
        {"Backspace, then a paste of nothing the box takes",
         [](QLineEdit* b) {
             QTest::keyClick(b, Qt::Key_Backspace);
             test::Paste(b, "-?");
         },
         "A", {"AB"}},
        {"a key, a paste the box cuts, a key",
         [](QLineEdit* b) {
             QTest::keyClicks(b, "c");
             test::Paste(b, "d-e");
             QTest::keyClicks(b, "f");
         },
         "ABCDEF", {"ABCDE", "ABC", "AB"}},
        {"all deleted, then a paste the box cuts",
         [](QLineEdit* b) {
             QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(b, Qt::Key_Delete);
             test::Paste(b, "x-y");
         },
         "XY", {"", "AB"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Editor e;
        e.channel(1)->CHName = "AB";
        const std::string stored(e.channel(1)->CHName.view());
        e.open(2);
        QLineEdit* name = e.w->Text4;
        name->setFocus();
        name->end(false);
        c.edit(name);
        EXPECT_EQ(name->text(), c.shown);
        for (const char* undone : c.undone) {
            test::Undo(name);
            EXPECT_EQ(name->text(), undone);
        }
        QTest::keyClick(name, Qt::Key_Return);
        EXPECT_EQ(e.channel(1)->CHName.view(), stored);
    }
}

TEST(ChannelEditWindow, FrequencyBoxesFilterKeysAndReportAnOutOfRangeValueOnce) {
    Editor e;
    e.open(2);
    ChannelEditWindow& w = *e.w;
    EXPECT_EQ(w.Text1->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_EQ(w.Text2->contextMenuPolicy(), Qt::NoContextMenu);
    w.Text2->setFocus();
    w.Text2->selectAll();
    QTest::keyClicks(w.Text2, "4a9-0.1234567");
    EXPECT_EQ(w.Text2->text(), "490.12345");
    QTest::keyClick(w.Text2, Qt::Key_Return);
    EXPECT_EQ(e.prompter.texts(), std::vector<std::string>{"Frequency is out of range."});
    EXPECT_EQ(w.Text2->text(), "480.00000");
    EXPECT_FALSE(w.Text2->hasFocus());
}

TEST(ChannelEditWindow, EmptyingTheVfoRxChangesNothing) {
    Editor e;
    e.open(1);
    e.typeInto(e.w->Text1, "");
    QTest::keyClick(e.w->Text1, Qt::Key_Backspace);
    e.w->Text1->setFocus();
    e.w->Text1->selectAll();
    QTest::keyClick(e.w->Text1, Qt::Key_Delete);
    e.w->commitPendingEdit();
    EXPECT_EQ(e.channel(0)->RxFre.view(), "440.00000");
    EXPECT_EQ(e.w->Text1->text(), "440.00000");
}

// A box the user did not touch keeps the record as it is when a menu opens
// over it, when another window takes the focus and when the program commits
// before a save or a write, even where leaving it would move its frequency
// onto the raster. What the user typed is committed by all but the menu.
TEST(ChannelEditWindow, AnUntouchedBoxIsNoEditOfTheUsers) {
    Editor e(k400);
    e.channel(1)->RxFre = "440.00030";
    e.open(2);
    const RadioDataRec opened = e.doc.gRadioData;
    // Another window (a message) takes the focus, and gives it back.
    auto elsewhere = [&e] {
        QWidget other;
        other.show();
        other.activateWindow();
        QApplication::setActiveWindow(&other);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
        other.close();
        e.w->activateWindow();
        QApplication::setActiveWindow(e.w.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(e.w.get()));
    };
    e.w->Text1->setFocus();
    {
        QMenu menu;
        menu.addAction("File");
        menu.popup(e.w->mapToGlobal(QPoint(0, 0)));
        QApplication::processEvents();
        menu.close();
    }
    elsewhere();
    EXPECT_EQ(e.doc.gRadioData, opened);
    ASSERT_TRUE(e.w->Text1->hasFocus());
    EXPECT_FALSE(e.w->holdsUserEdit());
    e.w->commitUserEdit();
    EXPECT_EQ(e.doc.gRadioData, opened);

    e.w->Text1->selectAll();
    QTest::keyClicks(e.w->Text1, "445");
    EXPECT_TRUE(e.w->holdsUserEdit());
    elsewhere();
    EXPECT_EQ(e.channel(1)->RxFre.view(), "445.00000");
    EXPECT_FALSE(e.w->holdsUserEdit());

    e.w->Text4->setFocus();
    QTest::keyClicks(e.w->Text4, "ab");
    e.w->commitUserEdit();
    EXPECT_EQ(e.channel(1)->CHName.view(), "AB    ");
    EXPECT_TRUE(e.prompter.log.empty());
}

// Leaving a box the user did not change stores nothing: a frequency off the
// raster, a name holding a byte the code page cannot show, a text that is
// not a frequency stay as they are, by Tab, by a click, by Enter and by
// closing the window. What the user typed is stored by the rules.
TEST(ChannelEditWindow, LeavingABoxStoresOnlyWhatTheUserChanged) {
    for (const bool offsetMode : {false, true}) {
        SCOPED_TRACE(offsetMode ? "offset mode" : "TX mode");
        Editor e(k400, offsetMode);
        CHInfoRec& ch = *e.channel(1);
        ch.RxFre = "440.00030";
        ch.CHName = "A\x81";  // a byte Windows-1252 leaves unassigned
        const CHInfoRec before = ch;
        e.open(2);
        ASSERT_EQ(e.w->Text1->text(), "440.00030");
        QTest::mouseClick(e.w->Text1, Qt::LeftButton);
        QTest::keyClick(e.w->Text1, Qt::Key_Tab);
        ASSERT_TRUE(e.w->Text2->hasFocus());
        QTest::mouseClick(e.w->Text4, Qt::LeftButton);
        QTest::keyClick(e.w->Text4, Qt::Key_Return);
        QTest::mouseClick(e.w->Text1, Qt::LeftButton);
        QTest::keyClick(e.w->Text1, Qt::Key_Return);
        QTest::mouseClick(e.w->Text1, Qt::LeftButton);
        e.w->close();  // the RX box holds the focus
        EXPECT_TRUE(*e.channel(1) == before);
        EXPECT_TRUE(e.prompter.log.empty());

        e.open(2);
        QTest::mouseClick(e.w->Text4, Qt::LeftButton);
        QTest::mouseClick(e.w->Text1, Qt::LeftButton);  // entered by the click: all selected
        QTest::keyClicks(e.w->Text1, "440.0003");
        QTest::keyClick(e.w->Text1, Qt::Key_Tab);
        EXPECT_EQ(e.channel(1)->RxFre.view(), "440.00025");
        EXPECT_EQ(e.w->Text1->text(), "440.00025");
        EXPECT_EQ(e.channel(1)->CHName, before.CHName);
    }
    {
        Editor e;
        ChannelContext ctx{e.doc, e.prompter, Language::English, nullptr};
        AddCh(ctx, 2, "441.00000");
        e.channel(2)->RxFre = "44x.1";
        e.open(3);
        EXPECT_EQ(e.w->Text1->text(), "");
        QTest::mouseClick(e.w->Text1, Qt::LeftButton);
        QTest::keyClick(e.w->Text1, Qt::Key_Tab);
        e.w->commitPendingEdit();
        ASSERT_NE(e.channel(2), nullptr);
        EXPECT_EQ(e.channel(2)->RxFre.view().substr(0, 5), "44x.1");
    }
}

// A box or list left as it was filled while the record changed behind the
// window (the document replaced without the window showing it) writes
// nothing back.
TEST(ChannelEditWindow, AnUntouchedControlNeverWritesAnOlderStateBack) {
    Editor e;
    e.open(2);
    e.w->Text1->setFocus();
    e.channel(1)->RxFre = "445.00000";
    e.w->commitPendingEdit();
    EXPECT_EQ(e.channel(1)->RxFre.view(), "445.00000");
    e.w->Combo2[3]->setFocus();  // TX power, showing "High"
    e.channel(1)->TxPower = 0;
    e.w->Text2->setFocus();
    EXPECT_EQ(e.channel(1)->TxPower, 0);
    e.doc.gRadioData.CHCount = 0;
    e.w->close();
    EXPECT_EQ(e.doc.gRadioData.CHCount, 0);
}

TEST(ChannelEditWindow, ClosingCommitsTheTypedText) {
    Editor e;
    e.open(2);
    e.w->Text1->setFocus();
    e.w->Text1->selectAll();
    QTest::keyClicks(e.w->Text1, "442");
    e.w->CommandClose->click();
    EXPECT_EQ(e.channel(1)->RxFre.view(), "442.00000");
    EXPECT_EQ(e.hub->editor, nullptr);
    EXPECT_EQ(e.w->Text1->contextMenuPolicy(), Qt::DefaultContextMenu);
}

// Both windows on one shared row: each grid placement switches the editor,
// each commit in either window shows in the other, and choosing a channel
// in the editor leaves the grid cursor where it is.
TEST(ChannelEditWindow, FollowsTheGridAndTheGridFollowsItsCommits) {
    Editor e;
    ChannelContext ctx{e.doc, e.prompter, Language::English, nullptr};
    AddCh(ctx, 5, "445.00000");
    int opened = 0;
    ChannelGridWindow::Hooks hooks;
    hooks.windows = e.hub;
    hooks.openChannelEditor = [&] { ++opened; };
    ChannelGridWindow grid(e.doc, Language::English, false, e.prompter, hooks);
    grid.setAttribute(Qt::WA_DeleteOnClose, false);
    grid.show();
    e.open(1);
    ASSERT_EQ(e.hub->grid, &grid);

    grid.grid()->setCurrentCell(5, 6);  // channel 5, TX power
    EXPECT_EQ(e.w->Combo1->currentText(), "5");
    EXPECT_EQ(e.w->Text1->text(), "445.00000");
    grid.grid()->setCurrentCell(8, 11);  // ">>" on a row without a channel
    EXPECT_EQ(e.w->Combo1->currentText(), "8");
    EXPECT_EQ(opened, 1);

    e.choose("5");
    EXPECT_EQ(e.hub->gGridRow, 6);
    EXPECT_EQ(grid.currentRow(), 9);
    e.pick(e.w->Combo2[3], "Low");
    EXPECT_EQ(grid.cellText(6, 6), "Low");
    EXPECT_EQ(e.channel(5)->TxPower, 0);

    grid.grid()->setCurrentCell(5, 1);  // a commit in the grid shows in the editor
    grid.Text1->setText("446");
    grid.commitPendingEdit();
    EXPECT_EQ(e.w->Text1->text(), "446.00000");
    grid.close();
    EXPECT_EQ(e.hub->grid, nullptr);
}

}  // namespace
}  // namespace tmk
