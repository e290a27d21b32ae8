// The function setup window offscreen: what opening it writes back, what a
// user's picks store, the band rule, the call response and the autodial
// list.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "settings/ui/opt_features_window.h"
#include "settings_window_fixture.h"

namespace tmk {
namespace {

using test::Items;
using test::Pick;

// The band text selects which controls the window shows; with the 476 band some of them are
// hidden.
constexpr const char* kBand400 = "400 - 480 MHz";
constexpr const char* kBand476 = "476 - 477.995 MHz";

// Builds a document whose lists all have something to offer: at least channel 1 by default, and
// digits in autodial memory 1. Tests that need empty lists must undo this, by passing {} and
// clearing the memory.
Document DocIn(const char* band, std::initializer_list<int> channels = {1}) {
    Document doc;
    doc.gBandStr = band;
    for (int n : channels) {
        CHInfoRec& ch = doc.gRadioData.CH[static_cast<std::size_t>(doc.gRadioData.CHCount++)];
        ch.No = static_cast<int16_t>(n);
        ch.InUse = 1;
    }
    doc.gRadioData.DTMF.AutodialMemory[0].Code = "123";
    // 1 is the stored form of "0.5", the first item, so opening the window leaves it unchanged.
    doc.gRadioData.OptFeat.VOXDelay = 1;
    return doc;
}

// The window writes straight into the document it is given, so the document has to outlive it. The
// tests read their results from that same object.
std::unique_ptr<OptFeaturesWindow> Open(Document& doc, int16_t radioFlag3 = 0, Language lang = Language::English) {
    return std::make_unique<OptFeaturesWindow>(doc, lang, radioFlag3, CodePage::Windows1252);
}

TEST(OptFeaturesWindow, OpeningWritesBackEveryValueOutsideItsList) {
    Document doc = DocIn(kBand476, {5, 2, 9});
    OptFeatRec& o = doc.gRadioData.OptFeat;
    // From here on most values match no item of their list. Opening shows the first item for these
    // and stores it back, so each field ends at what the first item stands for, not always at 0:
    // VOXDelay becomes 1 and AutodialMem becomes 1.
    o.VOXDelay = 30;
    o.Backlight = 2;
    o.CallResponse = 3;
    o.PriorityCH = 3;      // channel 4 is not in the table
    o.WorkCH = 8;          // channel 9 is
    o.WorkMode = 5;        // hidden in this band, stored all the same
    o.TBSTFre = -1;
    o.AutodialMem = 7;     // memory 7 is empty
    o.VoicePrompt = 9;     // never shown
    o.TailEliminator = 3;  // never shown, in its list
    o.OffsetStep = 40;     // never stored
    o.SquelchLevel = 255;
    auto w = Open(doc);
    EXPECT_EQ(w->Combo3[1]->currentText(), "0.5");
    EXPECT_EQ(o.VOXDelay, 1);
    EXPECT_EQ(w->Combo1[6]->currentText(), "Off");
    EXPECT_EQ(o.Backlight, 0);
    EXPECT_EQ(o.CallResponse, 0);
    EXPECT_EQ(w->Combo2->currentText(), "Off");
    EXPECT_EQ(Items(w->Combo1[3]), (QStringList{"2", "5", "9"}));
    EXPECT_EQ(w->Combo1[3]->currentText(), "2");
    // The first item is channel 2, and channel fields hold the number less one, hence 1. WorkCH
    // keeps 8 because channel 9 is in the table.
    EXPECT_EQ(o.PriorityCH, 1);
    EXPECT_EQ(o.WorkCH, 8);
    EXPECT_EQ(o.WorkMode, 0);
    EXPECT_EQ(o.TBSTFre, 0);
    EXPECT_EQ(o.AutodialMem, 1);
    EXPECT_EQ(o.VoicePrompt, 0);
    EXPECT_EQ(o.TailEliminator, 3);
    // OffsetStep has no store rule, so even a value of 40 passes through untouched.
    EXPECT_EQ(o.OffsetStep, 40);
    EXPECT_EQ(o.SquelchLevel, 0);
}

TEST(OptFeaturesWindow, BandDecidesWhatIsShown) {
    for (const char* band : {kBand400, kBand476}) {
        Document doc = DocIn(band);
        auto w = Open(doc);
        // Compared as text, since comparing the two pointers would not compare the band names.
        const bool shown = std::string(band) == kBand400;
        // These depend on the band. The window itself is never shown here, so isVisible would be
        // false for each control; isVisibleTo asks whether a control would appear along with the
        // window.
        for (QWidget* c : std::initializer_list<QWidget*>{w->Check1[5], w->Combo1[17], w->Label1[17], w->Combo2,
                                                          w->Label1[8], w->Combo1[19], w->Label1[19], w->Combo1[14],
                                                          w->Label1[14]})
            EXPECT_EQ(c->isVisibleTo(w.get()), shown) << band << " " << c->objectName().toStdString();
        // Hidden in both bands, though some of these fields are still written back on opening.
        for (QWidget* c : std::initializer_list<QWidget*>{w->Combo1[2], w->Combo1[7], w->Combo1[8], w->Combo1[13],
                                                          w->Combo1[15], w->Check1[2], w->Check1[6], w->Check2[0],
                                                          w->Text1, w->Label2})
            EXPECT_FALSE(c->isVisibleTo(w.get())) << band << " " << c->objectName().toStdString();
        EXPECT_TRUE(w->Combo1[0]->isVisibleTo(w.get()));
        EXPECT_TRUE(w->Check1[8]->isVisibleTo(w.get()));
    }
}

TEST(OptFeaturesWindow, PicksAndTicksAreStoredAtOnce) {
    Document doc = DocIn(kBand400, {3, 7});
    // Gives the autodial list a second item, "12", whose position 1 differs from the stored 12.
    // Storing the position by mistake would fail below.
    doc.gRadioData.DTMF.AutodialMemory[11].Code = "55";
    auto w = Open(doc);
    OptFeatRec& o = doc.gRadioData.OptFeat;
    Pick(w->Combo1[9], "180");
    // 180 seconds is item 12 of a list in steps of 15.
    EXPECT_EQ(o.TOT, 12);
    Pick(w->Combo1[9], "Off");
    EXPECT_EQ(o.TOT, 0);
    Pick(w->Combo1[1], "12.5K");
    EXPECT_EQ(o.RxStep, 3);
    Pick(w->Combo1[6], "Auto");
    EXPECT_EQ(o.Backlight, 1);
    Pick(w->Combo1[3], "7");
    // Channel "7" is stored as 6, one less than its number, although it is item 1 in this list.
    EXPECT_EQ(o.PriorityCH, 6);
    Pick(w->Combo1[18], "3");
    EXPECT_EQ(o.WorkCH, 2);
    Pick(w->Combo1[19], "12");
    // Unlike a channel, an autodial memory is stored under its own number.
    EXPECT_EQ(o.AutodialMem, 12);
    Pick(w->Combo3[1], "5.0");
    EXPECT_EQ(o.VOXDelay, 10);
    Pick(w->Combo3[0], "9");
    EXPECT_EQ(o.VOXLevel, 9);
    Pick(w->Combo1[17], "1450Hz");
    EXPECT_EQ(o.TBSTFre, 3);
    Pick(w->Combo1[14], "Channel");
    EXPECT_EQ(o.WorkMode, 1);
    w->Check1[5]->click();
    EXPECT_EQ(o.BandExtension, 1);
    w->Check2[2]->click();
    EXPECT_EQ(o.VOXProceedTone, 1);
    w->Check2[2]->click();
    EXPECT_EQ(o.VOXProceedTone, 0);
    // Nothing else moved.
    EXPECT_EQ(o.RxStep, 3);
    EXPECT_EQ(o.TOT, 0);
}

TEST(OptFeaturesWindow, CallResponseOffersVibrationOnlyWithTheRadioFlag) {
    // Opening is what changes the field. With flag 0 a stored 1 finds only "Off" and becomes 0;
    // with flag 1 it is kept. Values outside the offered items, 3 or -4, become 0 even with the
    // flag set.
    struct Case {
        int16_t stored, flag3, after;
        QStringList offered;
        QString shown;
    } cases[] = {
        {1, 0, 0, {"Off"}, "Off"},
        {1, 1, 1, {"Off", "Vibration"}, "Vibration"},
        {3, 1, 0, {"Off", "Vibration"}, "Off"},
        {-4, 1, 0, {"Off", "Vibration"}, "Off"},
    };
    for (const Case& c : cases) {
        Document doc = DocIn(kBand400);
        doc.gRadioData.OptFeat.CallResponse = c.stored;
        auto w = Open(doc, c.flag3);
        EXPECT_EQ(Items(w->Combo2), c.offered);
        EXPECT_EQ(w->Combo2->currentText(), c.shown);
        EXPECT_EQ(doc.gRadioData.OptFeat.CallResponse, c.after);
    }
    Document doc = DocIn(kBand400);
    auto w = Open(doc, 1);
    Pick(w->Combo2, "Vibration");
    EXPECT_EQ(doc.gRadioData.OptFeat.CallResponse, 1);
    // Combo1[8] is the hidden list for the same setting; a pick in Combo2 has to carry over to it.
    EXPECT_EQ(w->Combo1[8]->currentText(), "Vibration");
    Pick(w->Combo2, "Off");
    EXPECT_EQ(doc.gRadioData.OptFeat.CallResponse, 0);
}

TEST(OptFeaturesWindow, EmptyChannelAndAutodialListsKeepTheirFields) {
    Document doc = DocIn(kBand400, {});
    // Clears the memory that DocIn fills, so the autodial list is empty too.
    doc.gRadioData.DTMF.AutodialMemory[0].Code = FixedText<16>();
    doc.gRadioData.OptFeat.PriorityCH = 40;
    doc.gRadioData.OptFeat.WorkCH = 41;
    doc.gRadioData.OptFeat.AutodialMem = 9;
    auto w = Open(doc);
    // With no items there is no first item to select, so the index stays -1 and nothing is stored.
    // The odd values 40, 41 and 9 therefore survive, where a list with items would have replaced
    // them.
    EXPECT_EQ(w->Combo1[3]->currentIndex(), -1);
    EXPECT_EQ(w->Combo1[19]->currentIndex(), -1);
    EXPECT_EQ(doc.gRadioData.OptFeat.PriorityCH, 40);
    EXPECT_EQ(doc.gRadioData.OptFeat.WorkCH, 41);
    EXPECT_EQ(doc.gRadioData.OptFeat.AutodialMem, 9);
}

TEST(OptFeaturesWindow, FlagsOtherThanZeroOrOneOpenAndStayUntilClicked) {
    Document doc = DocIn(kBand400);
    doc.gRadioData.OptFeat.Beep = 5;  // a radio byte
    doc.gRadioData.OptFeat.KeyLocked = 1;
    doc.gRadioData.OptFeat.BatterySave = 0;
    auto w = Open(doc);
    // A flag other than 0 shows as ticked, but opening must not turn the 5 into a 1: check boxes
    // are stored on a click, not on opening.
    EXPECT_TRUE(w->Check1[1]->isChecked());
    EXPECT_EQ(doc.gRadioData.OptFeat.Beep, 5);
    EXPECT_TRUE(w->Check1[4]->isChecked());
    EXPECT_FALSE(w->Check1[0]->isChecked());
    w->Check1[1]->click();
    // The box was ticked, so the click clears it and stores 0.
    EXPECT_EQ(doc.gRadioData.OptFeat.Beep, 0);
}

TEST(OptFeaturesWindow, ReShowDTMFIDFollowsTheAutodialMemories) {
    Document doc = DocIn(kBand400);
    doc.gRadioData.DTMF.AutodialMemory[3].Code = "44";
    doc.gRadioData.OptFeat.AutodialMem = 4;
    auto w = Open(doc);
    EXPECT_EQ(Items(w->Combo1[19]), (QStringList{"1", "4"}));
    EXPECT_EQ(w->Combo1[19]->currentText(), "4");
    // Memory 4 emptied elsewhere; the reference was set back to 1.
    doc.gRadioData.DTMF.AutodialMemory[3].Code = FixedText<16>();
    doc.gRadioData.OptFeat.AutodialMem = 1;
    // The window does not watch the document; the list and its selection change only once this is
    // called.
    w->ReShowDTMFID();
    EXPECT_EQ(Items(w->Combo1[19]), (QStringList{"1"}));
    EXPECT_EQ(w->Combo1[19]->currentText(), "1");
    // The last memory emptied: the list is empty, the field keeps its value.
    doc.gRadioData.DTMF.AutodialMemory[0].Code = FixedText<16>();
    w->ReShowDTMFID();
    EXPECT_EQ(w->Combo1[19]->count(), 0);
    // An empty list stores nothing, so the field still refers to memory 1, now without digits.
    EXPECT_EQ(doc.gRadioData.OptFeat.AutodialMem, 1);
}

TEST(OptFeaturesWindow, CaptionsInChinese) {
    Document doc = DocIn(kBand400);
    auto w = Open(doc, 0, Language::Chinese);
    EXPECT_EQ(w->windowTitle(), "功能设定");
    EXPECT_EQ(w->Frame2->title(), "声控设置");
    EXPECT_EQ(w->Label1[9]->text(), "超时定时器[秒]");
    EXPECT_EQ(w->Check1[7]->text(), "无信令时尾音消除");
    EXPECT_EQ(w->Combo1[9]->itemText(0), "关");
    EXPECT_EQ(w->Combo1[9]->itemText(12), "180");
    EXPECT_EQ(w->Combo1[4]->itemText(2), "名称+信道号");
    EXPECT_EQ(w->CommandClose->text(), "关闭(&C)");
    // Each label ends 100 twips (7 pixels) before its list.
    EXPECT_EQ(w->Label1[0]->geometry().right() + 1 + 7, w->Combo1[0]->x());
}

TEST(OptFeaturesWindow, CaptionsInEnglish) {
    Document doc = DocIn(kBand400);
    auto w = Open(doc);
    EXPECT_EQ(w->windowTitle(), "Function Setup");
    EXPECT_EQ(w->Label1[10]->text(), "TOT Warnig Time[s]");
    EXPECT_EQ(w->Check1[5]->text(), "Freqency Band Extension");
    EXPECT_EQ(w->Label3[1]->text(), "VOX Delay Time[s]");
    // The ampersand is part of the button's text and marks the shortcut letter.
    EXPECT_EQ(w->CommandClose->text(), "&Close");
}

}  // namespace
}  // namespace tmk
