// The radio information view on the offscreen platform: captions in both
// languages, the layout, every field of the record in its control, and that
// nothing can be changed or written back.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "settings/ui/radio_info_view.h"
#include "platform/code_page.h"
#include "platform/twips.h"

namespace tmk {
namespace {

// Builds the radio information view over a record, fetches its controls by object name and
// compares what they show with tables of expected strings, mostly once per language. Child finds a
// control and Text reads its visible string by trying the widget classes the view uses, so one
// table can mix labels, boxes, lists and the button. A widget of another class fails the running
// test and yields an empty string. Text needs a non-null widget, which is why the table loops test
// the result of Child first.
QString Text(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w)) return p->toPlainText();
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (auto* b = qobject_cast<const QPushButton*>(w)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    ADD_FAILURE() << "no text for " << w->objectName().toStdString();
    return {};
}

// The search goes through all descendants, so controls inside Frame1 are found as well. EXPECT is
// used because gtest's ASSERT macros cannot return from a function with a result; a missing name
// is reported and null goes back to the caller.
QWidget* Child(QWidget& v, const char* name) {
    auto* w = v.findChild<QWidget*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Two rows stand out: Label1_7 has no caption in Chinese, and the title of Frame1 is the same
// Chinese text in both languages.
TEST(RadioInfoView, CaptionsInBothLanguages) {
    const struct {
        const char* control;
        const char* english;
        const char* chinese;
    } cases[] = {
        {"Label2", "Area Code", "销售区号"},
        {"Label1_0", "Manufacture Code", "生产批号"},
        {"Label1_9", "User Code", "客户代码"},
        {"Label1_1", "Radio Type", "机型"},
        {"Label1_2", "Frequency", "频段"},
        {"Label1_3", "Serial Number", "序列号"},
        {"Label1_4", "Producted Date", "出厂日期"},
        {"Label1_5", "Maintained Date", "维修日期"},
        {"Label1_8", "Version", "固件版本"},
        {"Label1_6", "Maintained", "维修原因"},
        {"Label1_7", "Description", ""},
        {"Label1_10", "Dealer Code", "经销商代码"},
        {"Label1_11", "Stock Date", "入库时间"},
        {"Label1_12", "Sell Date", "销售时间"},
        {"Label1_13", "Seller", "经手人"},
        {"CommandClose", "&Close", "关闭(&C)"},
        {"Frame1", "销售商信息", "销售商信息"},
    };
    RadioInfoRec info;
    for (Language lang : {Language::English, Language::Chinese}) {
        // The code page follows the language, GB18030 for Chinese and Windows-1252 for English;
        // the captions are expected to come from the language alone.
        RadioInfoView v(lang, info, lang == Language::Chinese ? CodePage::GB18030 : CodePage::Windows1252);
        EXPECT_EQ(v.windowTitle().toStdString(), lang == Language::English ? "Embedded Message" : "嵌入信息");
        for (const auto& c : cases) {
            QWidget* w = Child(v, c.control);
            // A missing control has already failed in Child; going on lets the remaining captions
            // still be checked.
            if (!w) continue;
            EXPECT_EQ(Text(w).toStdString(), lang == Language::English ? c.english : c.chinese) << c.control;
        }
    }
}

// Rows from top to bottom, each label 50 twips to the left of its value
// column; the dealer rows inside Frame1.
TEST(RadioInfoView, RowsAndLabelsBesideTheirValues) {
    // The record stays at its defaults, since only positions, sizes and colours are measured here.
    RadioInfoRec info;
    for (Language lang : {Language::English, Language::Chinese}) {
        RadioInfoView v(lang, info, CodePage::Windows1252);
        v.show();
        // Positions are final only once the layout has run for the shown window, so a view that
        // never appears ends the test before anything is measured.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
        const struct {
            const char* label;
            const char* value;
        } rows[] = {
            {"Label2", "Text1_0"},   {"Label1_0", "Text1_6"},  {"Label1_9", "Text1_7"},
            {"Label1_1", "Combo1_0"}, {"Label1_2", "Combo1_1"}, {"Label1_3", "Text1_1"},
            {"Label1_4", "Text1_2"},  {"Label1_5", "Text1_3"},  {"Label1_8", "Text1_5"},
            {"Label1_6", "Text1_4"},  {"Label1_10", "Text1_8"}, {"Label1_11", "Text1_9"},
            {"Label1_12", "Text1_10"}, {"Label1_13", "Text1_11"},
        };
        // Starts below zero so that a first label at y = 0 still counts as further down.
        int lastY = -1;
        for (const auto& r : rows) {
            QWidget* label = Child(v, r.label);
            QWidget* value = Child(v, r.value);
            if (!label || !value) continue;
            // Both corners are taken in the view's coordinates. The dealer rows have Frame1 as
            // parent, and their own x() and y() would count from the frame and not compare with
            // the rows above.
            const QPoint labelTopLeft = label->mapTo(&v, QPoint(0, 0));
            const QPoint valueTopLeft = value->mapTo(&v, QPoint(0, 0));
            EXPECT_GT(labelTopLeft.y(), lastY) << r.label;
            lastY = labelTopLeft.y();
            // A label with nothing to show has a hint of zero width, and the gap beside it is then
            // not checked.
            if (label->sizeHint().width() > 0) {
                // The gap runs from the label's right edge to the value's left edge: a label at x
                // = 10 that is 60 wide needs its value at 70 + Twips(50).
                EXPECT_EQ(valueTopLeft.x() - (labelTopLeft.x() + label->width()), Twips(50)) << r.label;
            }
            // The length of the name tells the dealer rows apart: "Label1_9" has 8 characters and
            // belongs to the window, "Label1_10" to "Label1_13" have 9 and must have Frame1 as
            // parent. A renamed label would upset this test.
            EXPECT_EQ(label->parentWidget() == Child(v, "Frame1"), std::string_view(r.label).size() > 8) << r.label;
        }
        // The note's second label stands below the first.
        EXPECT_GT(Child(v, "Label1_7")->y(), Child(v, "Label1_6")->y());
        // The note box is three rows high, the others one.
        auto* note = v.findChild<QPlainTextEdit*>("Text1_4");
        // At least three lines of text, as the frame and margins add to the height.
        EXPECT_GE(note->height(), 3 * note->fontMetrics().lineSpacing());
        EXPECT_GT(note->height(), Child(v, "Text1_0")->height());
        // The version box takes the window's background.
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            EXPECT_EQ(v.Text1[5]->palette().color(group, QPalette::Base), v.palette().color(group, QPalette::Window));
    }
}

// An index from 0 to 4 selects the band at that position. Anything outside falls back to the first
// band: 5 is the first value past the end, and -1 covers the negative side of the signed field.
TEST(RadioInfoView, BandListHoldsTheFiveBandsAndSelectsByIndex) {
    const QStringList bands = {"136 - 174 MHz", "245 - 246 MHz", "400 - 480 MHz", "144 - 146 MHz",
                               "476 - 477.995 MHz"};
    const struct {
        int16_t index;
        int selected;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 0}, {7, 0}, {-1, 0}};
    for (const auto& c : cases) {
        RadioInfoRec info;
        info.BandIndex = c.index;
        RadioInfoView v(Language::English, info, CodePage::Windows1252);
        QStringList items;
        for (int i = 0; i < v.Combo1[1]->count(); ++i) items << v.Combo1[1]->itemText(i);
        // The lists are compared whole, so the order counts too: the record holds a position, and
        // a moved band would show a wrong frequency range for the same index.
        EXPECT_EQ(items, bands);
        EXPECT_EQ(v.Combo1[1]->currentIndex(), c.selected) << c.index;
        EXPECT_EQ(v.Combo1[1]->currentText(), bands[c.selected]) << c.index;
    }
}

// A known code is replaced by its model name (RN572 shows TMK27P), an unknown one is shown as it
// is, and an empty code still gives one item, with empty text.
TEST(RadioInfoView, ModelListHoldsOnlyTheModelName) {
    const struct {
        const char* code;
        const char* shown;
    } cases[] = {{"RN572", "TMK27P"}, {"AB123", "AB123"}, {"", ""}};
    for (const auto& c : cases) {
        RadioInfoRec info;
        info.ModelCode = c.code;
        RadioInfoView v(Language::Chinese, info, CodePage::GB18030);
        ASSERT_EQ(v.Combo1[0]->count(), 1) << c.code;
        EXPECT_EQ(v.Combo1[0]->currentIndex(), 0) << c.code;
        EXPECT_EQ(v.Combo1[0]->currentText(), c.shown) << c.code;
        v.ShowByData();  // showing again still leaves one item
        EXPECT_EQ(v.Combo1[0]->count(), 1);
    }
}

// The text fields all differ from one another, so a value that lands in the wrong control is
// noticed.
RadioInfoRec FullRecord() {
    RadioInfoRec info;
    info.ModelCode = "RN572";
    info.BandIndex = 2;
    info.AreaCode = "0086";
    info.SerialNo = "1234567890123456";
    info.ProductDate = "2026-01-02";
    info.MaintainDate = "2026-03-04";
    info.MaintainNote = "key replaced";
    info.Version = "V300  ";
    info.MakeCode = "MK000001";
    info.UserCode = "U042";
    // The length is given because a plain literal would end at the NUL. The 8 bytes are "ab", two
    // spaces, the NUL and "xyz"; the view is expected to show the first four and drop what follows
    // the NUL.
    info.DealerCode = std::string_view("ab  \0xyz", 8);
    info.StockDate = "2026-05-06";
    info.SellDate = "2026-07-08";
    info.Seller = "Wang";  // four letters and twelve spaces
    return info;
}

// Two controls show a translation and not the stored value: RN572 appears as TMK27P, and band
// index 2 as the third band, 400 - 480 MHz. The spaces at the end of the version are kept.
TEST(RadioInfoView, EveryFieldInItsControl) {
    const struct {
        const char* control;
        const char* shown;
    } cases[] = {
        {"Text1_0", "0086"},        {"Text1_1", "1234567890123456"}, {"Text1_2", "2026-01-02"},
        {"Text1_3", "2026-03-04"},  {"Text1_4", "key replaced"},     {"Text1_5", "V300  "},
        {"Text1_6", "MK000001"},    {"Text1_7", "U042"},             {"Text1_8", "ab  "},
        {"Text1_9", "2026-05-06"},  {"Text1_10", "2026-07-08"},      {"Text1_11", "Wang"},
        {"Combo1_0", "TMK27P"},     {"Combo1_1", "400 - 480 MHz"},
    };
    // One table serves both languages because the record's texts are plain ASCII, which both code
    // pages decode alike.
    const RadioInfoRec info = FullRecord();
    for (Language lang : {Language::English, Language::Chinese}) {
        RadioInfoView v(lang, info, lang == Language::Chinese ? CodePage::GB18030 : CodePage::Windows1252);
        for (const auto& c : cases) {
            QWidget* w = Child(v, c.control);
            if (w) {
                EXPECT_EQ(Text(w).toStdString(), c.shown) << c.control;
            }
        }
    }
}

TEST(RadioInfoView, TextsShownThroughTheCodePageOfTheLanguage) {
    RadioInfoRec info;
    info.Seller = "\xCD\xF5";  // 王 in GB18030
    // The stored line end is CR LF; the box must show it as a single line break, with no stray CR.
    info.MaintainNote = "line 1\r\nline 2";
    RadioInfoView zh(Language::Chinese, info, CodePage::GB18030);
    EXPECT_EQ(zh.Text1[11]->text().toStdString(), "王");
    EXPECT_EQ(zh.noteBox->toPlainText(), "line 1\nline 2");
    RadioInfoView en(Language::English, info, CodePage::Windows1252);
    // The same two bytes that make one Chinese character are two letters here, 0xCD and 0xF5 each
    // standing for itself.
    EXPECT_EQ(en.Text1[11]->text().toStdString(), "Íõ");
}

// Typing, pasting or opening a list changes nothing, and closing leaves the
// record as it was.
TEST(RadioInfoView, NothingCanBeChangedOrWrittenBack) {
    RadioInfoRec info = FullRecord();
    // A copy from before the view exists, compared after each way of closing to prove that nothing
    // was written back.
    const RadioInfoRec before = info;
    for (bool byTitleBar : {false, true}) {
        RadioInfoView v(Language::English, info, CodePage::Windows1252);
        v.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
        QList<QWidget*> values;
        // Text1 has a null entry, as the note is a plain text box and is held in noteBox.
        for (QLineEdit* box : v.Text1)
            if (box) values << box;
        values << v.noteBox << v.Combo1[0] << v.Combo1[1];
        // Eleven line edits, the note and two lists. The count guards against a control being left
        // out of the loop below.
        ASSERT_EQ(values.size(), 14);
        for (QWidget* w : values) {
            // The note's box stays enabled so that it can scroll; it is read
            // only and its text cannot be selected.
            if (w == v.noteBox) {
                EXPECT_TRUE(v.noteBox->isReadOnly());
                // Read only alone would still allow selecting and copying.
                EXPECT_EQ(v.noteBox->textInteractionFlags(), Qt::NoTextInteraction);
            } else {
                EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
            }
            const QString shown = Text(w);
            // Each input could alter some kind of control: letters and Ctrl+V a text box, Down the
            // current item of a list, Ctrl+A a selection, and a click could open a list.
            w->setFocus();
            QTest::keyClicks(w, "zz");
            QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(w, Qt::Key_Down);
            QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
            QTest::mouseClick(w, Qt::LeftButton);
            // Sent to the viewport, which receives the mouse in a scrolling text box; a double
            // click would normally select a word.
            QTest::mouseDClick(v.noteBox->viewport(), Qt::LeftButton);
            EXPECT_EQ(Text(w), shown) << w->objectName().toStdString();
        }
        EXPECT_FALSE(v.noteBox->textCursor().hasSelection());
        // It looks like the disabled boxes.
        for (auto role : {QPalette::Text, QPalette::Base})
            EXPECT_EQ(v.noteBox->palette().color(QPalette::Active, role),
                      v.Text1[0]->palette().color(QPalette::Disabled, role));
        EXPECT_FALSE(v.Combo1[0]->view()->isVisible());
        EXPECT_FALSE(v.Combo1[1]->view()->isVisible());
        EXPECT_TRUE(v.CommandClose->isEnabled());
        if (byTitleBar)
            v.close();
        else
            v.CommandClose->click();
        EXPECT_FALSE(v.isVisible());
        EXPECT_TRUE(info == before);
    }
}

// A full note of 96 bytes (48 characters in Chinese) is shown whole, with no
// scroll bar; a note of 48 short lines, more than the box grows to, scrolls
// to its last line.
TEST(RadioInfoView, TheWholeNoteCanBeRead) {
    const struct {
        Language lang;
        CodePage page;
        const char* note;
    } fullNotes[] = {
        {Language::English, CodePage::Windows1252,
         "Replaced the PTT switch and battery contacts, retuned the receiver, checked TX power: all good!!"},
        {Language::Chinese, CodePage::GB18030,
         "更换发射按键与电池触点，重新调整接收机并检查发射功率，清洁外壳与键盘，更新固件后全部功能测试正常"},
    };
    for (const auto& c : fullNotes) {
        RadioInfoRec info = FullRecord();
        const std::string bytes = FromUtf8(c.note, c.page);
        // Checks the test data itself: 96 English characters of one byte each, or 48 Chinese ones
        // of two bytes each.
        ASSERT_EQ(bytes.size(), 96u);
        info.MaintainNote = bytes;
        RadioInfoView v(c.lang, info, c.page);
        v.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
        EXPECT_EQ(v.noteBox->toPlainText(), QString::fromUtf8(c.note));
        EXPECT_FALSE(v.noteBox->verticalScrollBar()->isVisible()) << c.note;
        // A range of zero means that no line is out of sight, which a hidden bar alone would not
        // prove.
        EXPECT_EQ(v.noteBox->verticalScrollBar()->maximum(), 0) << c.note;
    }

    RadioInfoRec info = FullRecord();
    std::string lines;
    // Each line is a letter and a line feed, so 48 lines fill 96 bytes. The letters start again
    // after z, and the last line is "v" (47 % 26 = 21).
    for (int i = 0; i < 48; ++i) lines += std::string(1, static_cast<char>('a' + i % 26)) + "\n";
    info.MaintainNote = lines;
    RadioInfoView v(Language::English, info, CodePage::Windows1252);
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    // The box grows to eight rows at most.
    EXPECT_LE(v.noteBox->height(), 8 * v.noteBox->fontMetrics().lineSpacing() + Twips(180));
    QScrollBar* bar = v.noteBox->verticalScrollBar();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(bar->isEnabled());
    EXPECT_GE(v.noteBox->height(), 3 * v.noteBox->fontMetrics().lineSpacing());
    v.noteBox->setFocus();
    // More presses than needed: at about eight rows a page, seven would pass the 48 lines and the
    // empty one after the last line feed.
    for (int i = 0; i < 10; ++i) QTest::keyClick(v.noteBox, Qt::Key_PageDown);
    // Without a range above zero the next check would hold trivially, as 0 equals 0.
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(v.noteBox->toPlainText().toStdString(), lines);
}

TEST(RadioInfoView, ShownModallyAndClosedByItsButton) {
    const RadioInfoRec info = FullRecord();
    RadioInfoView v(Language::Chinese, info, CodePage::GB18030);
    bool wasModal = false;
    // Queued before exec because exec blocks until the view closes. The timer fires inside its
    // event loop, where the modal state can be seen, and the click then lets exec return.
    QTimer::singleShot(0, [&] {
        wasModal = QApplication::activeModalWidget() == &v;
        v.CommandClose->click();
    });
    v.exec();
    EXPECT_TRUE(wasModal);
    EXPECT_TRUE(v.isModal());
    EXPECT_TRUE(v.isWindow());
}

}  // namespace
}  // namespace tmk
