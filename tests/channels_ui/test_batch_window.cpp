// The batch channel editor on the offscreen platform: what it shows at
// opening for a stored item choice, the item panel and its record, the
// enabling rules, the typing rules, and Apply as a user runs it, checked in
// the channel table and in the open channel grid.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstdlib>

#include "channels/batch_fun.h"
#include "channels/ui/batch_window.h"
#include "channels/ui/channel_grid_window.h"
#include "channels_ui/channel_window_fixture.h"
#include "data/channel_lookup.h"
#include "data/fixed_text.h"
#include "platform/folders.h"
#include "lang/lang_file.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"
#include "support/test_process.h"

namespace tmk {
namespace {

using test::Band;
using test::k245;
using test::k400;

// The fixture's 440 MHz lies outside this band, so the VFO and channel 1 are held at its upper
// edge, 174. That message goes to the fixture's own prompter and leaves Batch::prompter empty.
constexpr Band k136{"136 - 174 MHz", 136, 174};

QStringList ItemsOf(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    return items;
}

// One editor together with what it works on. The windows use doc, fun and prompter, so they are
// declared after them and destroyed before them. The lambdas made in open() capture this, so a
// Batch has to stay where it was built.
struct Batch {
    test::TempFolder settings;
    Folders folders{test::ShareDir(), settings.path()};
    Document doc;
    BatchFunRec fun{};
    test::ScriptedPrompter prompter;
    // The one object that both windows are given, by openGrid and by open, so that they can know
    // of each other.
    std::shared_ptr<ChannelWindows> hub = std::make_shared<ChannelWindows>();
    std::unique_ptr<ChannelGridWindow> grid;
    std::unique_ptr<BatchWindow> w;
    // Counts the calls of saveBatchFun, so a test can tell that opening wrote nothing.
    int saves = 0;

    explicit Batch(const Band& band = k400) {
        test::MakeChannelDocument(doc, band);
        DefaultBatchFun(fun);
    }
    void openGrid() {
        ChannelGridWindow::Hooks hooks;
        hooks.windows = hub;
        grid = std::make_unique<ChannelGridWindow>(doc, Language::English, false, prompter, hooks);
        // The unique_ptr owns the grid; if closing deleted it too, it would be destroyed twice.
        grid->setAttribute(Qt::WA_DeleteOnClose, false);
        grid->show();
    }
    void open(Language lang = Language::English) {
        BatchWindow::Services s;
        const std::string file = lang == Language::Chinese ? "chinese.ini" : "english.ini";
        s.langText = [this, file, lang](int id) { return GetLangText(folders, file, id, lang == Language::Chinese ? CodePage::GB18030 : CodePage::Windows1252); };
        // Writes a real file into the temporary settings folder, where savedFile reads it back.
        s.saveBatchFun = [this] {
            ++saves;
            SaveBatchFun(fun, folders);
        };
        s.windows = hub;
        // A second call builds a new window on the same doc and fun, then destroys the previous
        // one.
        w = std::make_unique<BatchWindow>(doc, lang, fun, prompter, s);
        w->show();
        // Keyboard focus needs an active window; without the wait, hasFocus and the rules that run
        // on leaving a box would depend on timing.
        QApplication::setActiveWindow(w.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    std::string savedFile() const { return test::TempFolder::read(settings / kBatchFunFile); }
    CHInfoRec* channel(int no) {
        // The index counts from 1 and the array from 0; without a match the result is nullptr.
        const int16_t i = FindChIndex(doc.gRadioData, static_cast<int16_t>(no));
        return i > 0 ? &doc.gRadioData.CH[i - 1] : nullptr;
    }
    // The user selects a box's text and types over it.
    void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        // Sends single keys, so the box's key rules come into play, which setText would bypass.
        // The focus stays in the box; call leave() for what happens afterwards.
        QTest::keyClicks(box, text);
    }
    void leave(QLineEdit* box) {
        box->setFocus();
        // Moving the focus to the button ends the edit without pressing it.
        w->CommandApply->setFocus();
    }
    // Aims near the left edge, at the indicator of a check box or option button, because the
    // middle of a wide one can lie beyond its text and miss.
    void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2)); }
    void pick(QComboBox* list, int index) {
        list->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the
        // user.
        emit list->activated(index);
    }
};

TEST(BatchWindow, OpensWithTheStoredChoiceAndDefaultValues) {
    Batch b(k136);
    b.open();
    BatchWindow& w = *b.w;
    EXPECT_EQ(w.windowTitle(), "Batch Channel Edit");
    EXPECT_TRUE(w.Frame1->isVisible());
    EXPECT_FALSE(w.Frame2->isVisible());
    EXPECT_EQ(w.CommandFun->text(), "&Set Edit Items");
    EXPECT_EQ(w.Text2[0]->text(), "136.00000");
    EXPECT_EQ(w.Text2[3]->text(), "136.00000");
    EXPECT_EQ(w.Text2[2]->text(), "0.00000");
    for (int i : {1, 4, 5, 6, 8, 9}) EXPECT_EQ(w.Text2[i]->text(), "0") << i;
    EXPECT_EQ(w.Text2[7]->text(), "");
    EXPECT_EQ(w.Text1[0]->text(), "1");
    EXPECT_EQ(w.Text1[1]->text(), "128");
    // Every input of the default record is shown.
    for (QWidget* input : std::initializer_list<QWidget*>{w.Text2[0], w.Text2[2], w.Combo1[0], w.Combo1[1],
                                                          w.Text2[7], w.Combo1[2], w.Combo1[6], w.Check1[0],
                                                          w.Check1[3], w.Check1[4]})
        EXPECT_TRUE(input->isVisible()) << input->objectName().toStdString();
    // All channels, TX default, fixed name and encode following decode disable their inputs.
    for (QWidget* off : std::initializer_list<QWidget*>{w.Text1[0], w.Text1[1], w.Check4, w.Text2[2], w.Text2[3],
                                                        w.Text2[4], w.Option4[0], w.Option5[1], w.Text2[8],
                                                        w.Text2[9], w.Option7[0], w.Combo1[1], w.Text2[6],
                                                        w.Option10[0], w.Check3[1]})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    EXPECT_TRUE(w.Combo1[0]->isEnabled());
    // This tick makes encode follow decode, which is why Combo1[1] is disabled above while
    // Combo1[0] is not.
    EXPECT_TRUE(w.Check3[2]->isChecked());
    EXPECT_EQ(w.Combo1[0]->count(), 283);
    EXPECT_EQ(w.Combo1[0]->itemText(0), "None");
    EXPECT_EQ(ItemsOf(w.Combo1[2]), (QStringList{"Low", "High"}));
    EXPECT_EQ(ItemsOf(w.Combo1[4]), (QStringList{"Off", "BOT", "EOT", "Both"}));
    EXPECT_EQ(ItemsOf(w.Combo1[5]), (QStringList{"Narrow(12.5KHz)", "Wide(25KHz)"}));
    EXPECT_EQ(ItemsOf(w.Combo1[6]), (QStringList{"Off", "Carrier", "Repeater"}));
    // Each step label ends left of its input.
    EXPECT_LT(w.Label4[0]->geometry().right(), w.Text2[0]->x());
    // The label must not end too far away either: the gap stays within about 12 pixels.
    EXPECT_GT(w.Label4[0]->geometry().right(), w.Text2[0]->x() - 12);
}

TEST(BatchWindow, ChineseTextsAndThe245BandsBandwidthList) {
    Batch b(k245);
    b.open(Language::Chinese);
    EXPECT_EQ(b.w->windowTitle(), "信道批量编辑");
    EXPECT_EQ(b.w->Option1[1]->text(), "从信道");
    EXPECT_EQ(b.w->Combo1[0]->itemText(0), "无");
    // The 245 band offers the narrow width alone, where the 136 band in the test above has two
    // entries.
    EXPECT_EQ(ItemsOf(b.w->Combo1[5]), (QStringList{"窄带(12.5KHz)"}));
}

TEST(BatchWindow, NoItemChosenShowsNoInputs) {
    Batch b;
    b.fun = {};
    b.fun[6] = 1;  // carried only
    b.open();
    for (QWidget* child : b.w->Frame1->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(child) || qobject_cast<QComboBox*>(child) || qobject_cast<QCheckBox*>(child) ||
            qobject_cast<QRadioButton*>(child)) {
            EXPECT_FALSE(child->isVisible()) << child->objectName().toStdString();
        }
    }
    for (QCheckBox* box : b.w->Check2) {
        // The array has empty places, so the pointer is tested first.
        if (box) {
            EXPECT_FALSE(box->isChecked());
        }
    }
    // A record of zeros and ones needs no correction, so opening must not write the file.
    EXPECT_EQ(b.saves, 0);
}

TEST(BatchWindow, AStoredValueAboveOneIsTickedAndSavedAsOne) {
    Batch b;
    b.fun = {};
    b.fun[5] = 2;
    b.fun[20] = 1;
    b.open();
    // Box 6 belongs to byte 5: box numbers and record positions differ.
    EXPECT_TRUE(b.w->Check2[6]->isChecked());
    EXPECT_EQ(b.fun[5], 1);
    EXPECT_EQ(b.fun[20], 1);
    // Nothing has been clicked yet, so opening alone must have saved the corrected record.
    const std::string file = b.savedFile();
    ASSERT_EQ(file.size(), 21u);
    EXPECT_EQ(file[5], 1);
    EXPECT_EQ(file[20], 1);
}

TEST(BatchWindow, ItemPanelChangesTheRecordAndTheInputs) {
    Batch b;
    // Byte 19 is carried along from the stored record: neither of the two select buttons below may
    // change it.
    b.fun[19] = 1;
    b.open();
    BatchWindow& w = *b.w;
    b.click(w.CommandFun);
    EXPECT_TRUE(w.Frame2->isVisible());
    EXPECT_FALSE(w.Frame1->isVisible());
    EXPECT_EQ(w.CommandFun->text(), "&Edit Values");
    b.click(w.Check2[6]);  // TX power
    EXPECT_EQ(b.fun[5], 0);
    // Read while the item panel is still open: the click itself saves.
    EXPECT_EQ(b.savedFile()[5], 0);
    b.click(w.CommandFun);
    EXPECT_FALSE(w.Combo1[2]->isVisible());
    EXPECT_FALSE(w.Label3[6]->isVisible());
    b.click(w.CommandFun);
    b.click(w.CommandSelNone);
    for (const BatchFunItem& item : kBatchFunLayout)
        EXPECT_EQ(b.fun[item.byte], item.byte == 19 ? 1 : 0) << item.byte;
    // Sets just the bytes that have a check box; one whose checkBox is below 0 stays as it was.
    b.click(w.CommandSelAll);
    for (const BatchFunItem& item : kBatchFunLayout)
        EXPECT_EQ(b.fun[item.byte], item.checkBox >= 0 || item.byte == 19 ? 1 : 0) << item.byte;
    const std::string file = b.savedFile();
    // The length is explicit because the literal contains NULs. Byte 19 is the 1 set at the start
    // of the test.
    EXPECT_EQ(file, std::string("\1\1\1\1\1\1\0\1\1\1\0\0\0\0\1\0\1\1\1\1\0", 21));
    b.click(w.CommandFun);
    EXPECT_TRUE(w.Combo1[2]->isVisible());
}

TEST(BatchWindow, OptionsAndTicksFollowTheEnableRules) {
    Batch b;
    b.open();
    BatchWindow& w = *b.w;
    b.click(w.Option1[1]);
    EXPECT_TRUE(w.Text1[0]->isEnabled());
    EXPECT_TRUE(w.Check4->isEnabled());
    // Option3 chooses how TX is given: [1] opens the offset box, Text2[2], and [2] closes it again
    // in favour of the inputs for a TX frequency.
    b.click(w.Option3[1]);
    EXPECT_TRUE(w.Text2[2]->isEnabled());
    EXPECT_FALSE(w.Text2[3]->isEnabled());
    b.click(w.Option3[2]);
    EXPECT_FALSE(w.Text2[2]->isEnabled());
    EXPECT_TRUE(w.Option5[1]->isEnabled());
    b.click(w.Option6[1]);
    EXPECT_TRUE(w.Text2[8]->isEnabled());
    b.click(w.Check3[2]);  // encode no longer follows decode
    EXPECT_TRUE(w.Check3[1]->isEnabled());
    EXPECT_TRUE(w.Combo1[1]->isEnabled());
    // A random code leaves nothing to pick, so the list closes again although encode no longer
    // follows decode.
    b.click(w.Check3[1]);  // random encode
    EXPECT_FALSE(w.Combo1[1]->isEnabled());
    b.click(w.Check3[0]);  // random decode
    EXPECT_FALSE(w.Text2[5]->isEnabled());
    // Talk around and reverse exclude each other when ticked.
    b.click(w.Check1[3]);
    b.click(w.Check1[4]);
    EXPECT_FALSE(w.Check1[3]->isChecked());
    b.click(w.Check1[3]);
    EXPECT_FALSE(w.Check1[4]->isChecked());
    // Unticking one must not tick the other.
    b.click(w.Check1[3]);
    EXPECT_FALSE(w.Check1[3]->isChecked());
    EXPECT_FALSE(w.Check1[4]->isChecked());
}

// The window has no default button: Enter on a check box or an option
// button changes nothing (no panel switch, no tick, no apply); a button
// that holds the focus is pressed by Enter.
TEST(BatchWindow, EnterOnACheckBoxOrOptionButtonDoesNothing) {
    Batch b;
    b.openGrid();
    b.open();
    BatchWindow& w = *b.w;
    // Copies taken before the first key, to compare the whole channel data and item choice at the
    // end.
    const RadioDataRec before = b.doc.gRadioData;
    const BatchFunRec fun = b.fun;
    auto enterOn = [&](QAbstractButton* button) {
        button->setFocus();
        // Inside a lambda ASSERT_TRUE returns from the lambda alone, so the loop still goes on to
        // the next button.
        ASSERT_TRUE(button->hasFocus()) << button->objectName().toStdString();
        const bool checked = button->isChecked();
        QTest::keyClick(button, Qt::Key_Return);
        EXPECT_EQ(button->isChecked(), checked) << button->objectName().toStdString();
    };
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             w.Check1[0], w.Check1[3], w.Check3[0], w.Check3[2], w.Option1[1], w.Option2[1], w.Option6[0]}) {
        enterOn(button);
        EXPECT_TRUE(w.Frame1->isVisible()) << button->objectName().toStdString();
        EXPECT_FALSE(w.Frame2->isVisible());
    }
    b.click(w.CommandFun);
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{w.Check2[0], w.Check2[14]}) {
        enterOn(button);
        EXPECT_TRUE(w.Frame2->isVisible()) << button->objectName().toStdString();
    }
    EXPECT_TRUE(b.doc.gRadioData == before);
    EXPECT_TRUE(b.fun == fun);
    EXPECT_TRUE(b.prompter.log.empty());

    // The item panel is showing at this point, so the press must bring Frame1 back.
    w.CommandFun->setFocus();
    QTest::keyClick(w.CommandFun, Qt::Key_Return);
    EXPECT_TRUE(w.Frame1->isVisible());
    EXPECT_FALSE(w.CommandFun->isDefault());
}

TEST(BatchWindow, TypingRulesOfTheBoxes) {
    Batch b;
    b.open();
    BatchWindow& w = *b.w;
    b.click(w.Option1[1]);
    // The rows depend on their order: box 4 selects Option3[2] if it is disabled, box 3 then finds
    // itself enabled, and box 2 needs Option3[1] afterwards. Values past a limit are moved to it:
    // channel 200 becomes 128, a step of 1500 becomes 1000, and 300 MHz is lifted to 400, the
    // lower edge of the band.
    struct Case {
        int box;  // -1, -2: Text1(0), Text1(1)
        const char* typed;
        const char* shown;
    } cases[] = {
        {-1, "0", "1"},       {-2, "200", "128"},   {-1, "57", "57"},        {1, "1500", "1000"},
        {4, "12.50", "12.5"}, {0, "300", "400.00000"}, {3, "440.0001", "440.00000"}, {5, "7", "7"},
        {7, "Ab1-?x", "Ab1x"}, {2, "1.5", "1.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QLineEdit* box = c.box == -1 ? w.Text1[0] : c.box == -2 ? w.Text1[1] : w.Text2[c.box];
        if (!box->isEnabled()) {
            if (c.box == 3 || c.box == 4) b.click(w.Option3[2]);
            if (c.box == 2) b.click(w.Option3[1]);
        }
        b.type(box, c.typed);
        b.leave(box);
        EXPECT_EQ(box->text(), c.shown);
    }
    // Paste is not taken; Backspace is, also in the name box.
    QApplication::clipboard()->setText("99");
    w.Text2[5]->setFocus();
    QTest::keySequence(w.Text2[5], QKeySequence::Paste);
    EXPECT_EQ(w.Text2[5]->text(), "7");
    w.Text2[7]->setFocus();
    // The cursor goes to the end with nothing selected, so Backspace removes just the x from Ab1x.
    w.Text2[7]->end(false);
    QTest::keyClick(w.Text2[7], Qt::Key_Backspace);
    EXPECT_EQ(w.Text2[7]->text(), "Ab1");
    // Emptying a range box shows "1".
    w.Text1[1]->setFocus();
    w.Text1[1]->selectAll();
    QTest::keyClick(w.Text1[1], Qt::Key_Backspace);
    // Checked with the focus still in the box: the 1 appears at the key press, not on leaving.
    EXPECT_EQ(w.Text1[1]->text(), "1");
    // A number step longer than the first number is cut on leaving it.
    b.click(w.Option6[1]);
    b.type(w.Text2[8], "5");
    b.leave(w.Text2[8]);
    // The first number, 5, has one digit, so a step of 12 is cut to one digit and becomes 1.
    b.type(w.Text2[9], "12");
    b.leave(w.Text2[9]);
    EXPECT_EQ(w.Text2[9]->text(), "1");
}

TEST(BatchWindow, ApplyFillsTheRangeAndRefreshesTheGrid) {
    Batch b(k136);
    b.openGrid();
    b.open();
    BatchWindow& w = *b.w;
    // RX 145 MHz rising by 12.5 kHz, offset -0.6 MHz, decode 67.0 rising one
    // tone per channel, names CH01..., high power, channels 20 down to 18.
    b.click(w.Option1[1]);
    // The range is typed from high to low. Filling still starts at the lowest channel, so 18 gets
    // 145.00000 and 20 gets 145.02500.
    b.type(w.Text1[0], "20");
    b.type(w.Text1[1], "18");
    b.type(w.Text2[0], "145");
    b.type(w.Text2[1], "12.5");
    b.click(w.Option3[1]);
    b.type(w.Text2[2], "0.6");
    b.click(w.Option4[1]);
    // Index 1 is 67.0. With the step of 1 below, channels 18 to 20 get the codes 1 to 3, and
    // encode takes the same values because it follows decode.
    b.pick(w.Combo1[0], 1);
    b.type(w.Text2[5], "1");
    b.type(w.Text2[7], "CH");
    b.click(w.Option6[1]);
    // The leading zero sets a width of two digits: CH01, CH02, CH03.
    b.type(w.Text2[8], "01");
    b.type(w.Text2[9], "1");
    b.pick(w.Combo1[2], 1);
    b.pick(w.Combo1[6], 2);
    b.click(w.Check1[0]);
    b.click(w.CommandApply);

    EXPECT_TRUE(w.isVisible());
    // The box was typed as 145 and must now show the full five decimals.
    EXPECT_EQ(w.Text2[0]->text(), "145.00000");
    const char* rx[] = {"145.00000", "145.01250", "145.02500"};
    for (int n = 18; n <= 20; ++n) {
        SCOPED_TRACE(n);
        const CHInfoRec* ch = b.channel(n);
        ASSERT_NE(ch, nullptr);
        EXPECT_EQ(ch->RxFre.raw(), rx[n - 18]);
        EXPECT_EQ(ch->Duplex, 1);
        // The stored offset is padded to nine characters, and the name below to six.
        EXPECT_EQ(ch->Offset.raw(), "0.60000  ");
        EXPECT_EQ(ch->DecCode, n - 17);
        EXPECT_EQ(ch->EncCode, n - 17);
        EXPECT_EQ(ch->CHName.raw(), "CH0" + std::to_string(n - 17) + "  ");
        EXPECT_EQ(ch->TxPower, 1);
        EXPECT_EQ(ch->BusyLock, 2);
        EXPECT_EQ(ch->ScanAdd, 1);
    }
    // The channel just below the range must not have been created.
    EXPECT_EQ(b.channel(17), nullptr);
    EXPECT_EQ(w.lastChanges().added, (std::vector<int16_t>{18, 19, 20}));
    // The grid shows the new channels without being reopened.
    EXPECT_EQ(b.grid->cellText(19 + 1, 1), "145.01250");
    EXPECT_TRUE(b.prompter.log.empty());
}

TEST(BatchWindow, ClearOutsideTheRangeWithoutItems) {
    Batch b;
    for (int n : {2, 3, 9}) {
        ChannelContext ctx{b.doc, b.prompter, Language::English, nullptr};
        // Together with channel 1 from the fixture this makes four channels.
        AddCh(ctx, n, "440.00000");
    }
    // With no item chosen Apply has no values to write, which leaves the clearing as its one
    // effect.
    b.fun = {};
    b.open();
    BatchWindow& w = *b.w;
    b.click(w.Check4);  // disabled while all channels: no effect
    // The click on the disabled box set no tick, so this first Apply must keep the four channels.
    b.click(w.CommandApply);
    EXPECT_EQ(b.doc.gRadioData.CHCount, 4);
    b.click(w.Option1[1]);
    b.click(w.Check4);
    b.type(w.Text1[0], "2");
    b.type(w.Text1[1], "3");
    b.click(w.CommandApply);
    // Channels 1 and 9 lie outside 2 to 3 and are removed; 2 and 3 stay.
    EXPECT_EQ(b.doc.gRadioData.CHCount, 2);
    EXPECT_EQ(b.channel(1), nullptr);
    EXPECT_EQ(b.channel(9), nullptr);
}

TEST(BatchWindow, ReopeningKeepsTheChoiceAndResetsTheValues) {
    Batch b;
    b.open();
    b.click(b.w->CommandFun);
    // The default record has this item on, so the click turns it off. The choice is kept in fun,
    // which outlives the window.
    b.click(b.w->Check2[0]);
    b.click(b.w->CommandFun);
    b.type(b.w->Text2[7], "AB");
    b.click(b.w->Option3[2]);
    b.click(b.w->CommandClose);
    EXPECT_FALSE(b.w->isVisible());
    // Builds a new window: the item choice comes back from fun, while texts and options start from
    // their defaults again.
    b.open();
    EXPECT_FALSE(b.w->Check2[0]->isChecked());
    EXPECT_FALSE(b.w->Text2[0]->isVisible());
    EXPECT_EQ(b.w->Text2[7]->text(), "");
    EXPECT_TRUE(b.w->Option3[0]->isChecked());
    EXPECT_TRUE(b.w->Frame1->isVisible());
}

}  // namespace
}  // namespace tmk
