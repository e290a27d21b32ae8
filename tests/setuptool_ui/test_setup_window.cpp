// The setup tool's main window and protect dialog, offscreen: captions in
// both languages, the label alignment, the port list and its refresh, the
// boxes' behaviour, and a read and a write through the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <filesystem>
#include <functional>
#include <map>

#include "platform/qt/screen_place_qt.h"
#include "platform/twips.h"
#include "setuptool/ui/protect_dialog.h"
#include "setuptool/text_rules.h"
#include "setuptool/ui/setup_main_window.h"
#include "widgets/typed_text_filter.h"
#include "setuptool_harness.h"
#include "support/temp_folder.h"
#include "support/text_input.h"
#include "support/user_events.h"

namespace tmk {
namespace {

using namespace setuptool;
using test::Compose;
using test::Drop;
using test::FromMenu;
using test::Paste;
using test::Redo;
using test::Undo;
using test::WithMenu;

// A text in the bytes of the Chinese code page.
std::string Gb(const char* utf8) { return FromUtf8(utf8, CodePage::GB18030); }

struct FakePorts : PortList {
    std::vector<std::string> list;
    std::vector<std::string> ports() const override { return list; }
};

// The window with the simulated radio on a virtual clock.
struct WindowRig {
    test::TempFolder dir;
    SecretBoxSealer sealer{dir / "answer.key"};
    SetupSettings settings{dir / "mysetup.ini", dir / "mysetup.ini", sealer, CodePage::Windows1252};
    test::VirtualClock clock;
    sim::SimRadio radio;
    test::FakeLink link{clock, radio};
    test::FakeTimer linkTimer{clock}, waitTimer{clock};
    test::ScriptedPrompter prompter;
    FakePorts ports;
    test::FakeProtectDialog dialog;
    std::unique_ptr<SetupMainWindow> window;

    explicit WindowRig(bool chinese = false, std::vector<std::string> portList = {"COM3", "COM9"},
                       const std::string& ini = {}) {
        ports.list = std::move(portList);
        if (!ini.empty()) dir.write("mysetup.ini", ini);
        window = std::make_unique<SetupMainWindow>(SetupWindowEnv{link, linkTimer, waitTimer, prompter, ports, settings,
                                                                  dialog, chinese,
                                                                  [] { return Today{2026, 12, 17, "2026-12-17"}; }});
    }
    template <class T>
    T* find(const char* name) const {
        T* w = window->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString text(int i) const {
        return i == 4 ? find<QPlainTextEdit>("Text1_4")->toPlainText()
                      : TypedTextFilter::Text(find<QLineEdit>(QStringLiteral("Text1_%1").arg(i).toUtf8().constData()));
    }
    std::string ini() const { return test::TempFolder::read(dir / "mysetup.ini"); }
    void run() {
        clock.runUntil([&] { return window->session().gCommType == 0; }, clock.now() + 60000);
    }
};

int RightEdge(const QWidget* w) { return w->x() + w->width(); }

TEST(SetupWindow, EnglishStartShowsCaptionsDefaultsAndAlignedLabels) {
    WindowRig rig;
    EXPECT_EQ(rig.window->windowTitle(), "TMK27PSetO");
    EXPECT_EQ(rig.find<QGroupBox>("Frame1")->title(), "Machine Information");
    EXPECT_EQ(rig.find<QGroupBox>("Frame2")->title(), "Dealer Information");
    EXPECT_EQ(rig.find<QLabel>("Label1_13")->text(), "Program PassWord");
    EXPECT_EQ(rig.find<QLabel>("Label3")->text(), "Com Port:");
    EXPECT_EQ(rig.find<QPushButton>("Command1")->text(), "&Read");
    EXPECT_EQ(rig.find<QPushButton>("Command3")->text(), "退出");
    EXPECT_EQ(rig.find<QCheckBox>("Check4")->text(), "Squelch 2(Otherwise Squelch 1)");
    EXPECT_FALSE(rig.find<QCheckBox>("Check1")->isVisibleTo(rig.window.get()));
    EXPECT_FALSE(rig.find<QLineEdit>("Text1_5")->isVisibleTo(rig.window.get()));
    // Right edges 50 twips before the reference controls.
    const int gap = Twips(50);
    const auto* column = rig.find<QLineEdit>("Text1_0");
    for (const char* l : {"Label2", "Label1_0", "Label1_1", "Label1_2", "Label1_7", "Label1_8"})
        EXPECT_EQ(RightEdge(rig.find<QLabel>(l)), column->x() - gap) << l;
    for (const char* l : {"Label1_9", "Label1_10", "Label1_11", "Label1_12"})
        EXPECT_EQ(RightEdge(rig.find<QLabel>(l)), rig.find<QLineEdit>("Text1_8")->x() - gap) << l;
    EXPECT_EQ(RightEdge(rig.find<QLabel>("Label1_13")), rig.find<QLineEdit>("Text1_12")->x() - gap);
    // The default record; the lists.
    EXPECT_EQ(rig.text(1), "2026121700000001");
    EXPECT_EQ(rig.text(6), "12-1-E-1");
    EXPECT_EQ(rig.text(7), "001A");
    auto* band = rig.find<QComboBox>("Combo1_1");
    ASSERT_EQ(band->count(), 2);
    EXPECT_EQ(band->itemText(0), "400 - 480 MHz");
    EXPECT_EQ(band->currentText(), "476 - 477.995 MHz");
    EXPECT_EQ(rig.find<QComboBox>("Combo1_0")->currentText(), "TMK27P");
    EXPECT_FALSE(rig.find<QPushButton>("Command7")->isVisibleTo(rig.window.get()));
    auto* password = rig.find<QLineEdit>("Text1_12");
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(TypedTextFilter::Limit(password), 4);
    EXPECT_FALSE(rig.find<QLineEdit>("Text1_1")->isEnabled());
    EXPECT_TRUE(rig.find<QLineEdit>("Text1_8")->isEnabled());
    // First start: the first listed port is chosen and written.
    EXPECT_EQ(rig.find<QComboBox>("Combo2")->currentText(), "COM3");
    EXPECT_EQ(rig.window->state().gComPort, 3);
    EXPECT_NE(rig.ini().find("comPort=3"), std::string::npos);
}

TEST(SetupWindow, ChineseStartShowsChineseCaptions) {
    WindowRig rig(true);
    EXPECT_EQ(rig.find<QGroupBox>("Frame1")->title(), "机器配置");
    EXPECT_EQ(rig.find<QLabel>("Label1_13")->text(), "写频密码");
    EXPECT_EQ(rig.find<QPushButton>("Command2")->text(), "写入(&W)");
    EXPECT_EQ(rig.find<QPushButton>("Command3")->text(), "退出");
    EXPECT_EQ(RightEdge(rig.find<QLabel>("Label1_13")), rig.find<QLineEdit>("Text1_12")->x() - Twips(50));
}

TEST(SetupWindow, PortListFollowsTheSystemsPortsAndTheChosenPortStaysWhileMissing) {
    {
        WindowRig rig(false, {"COM3", "COM9"}, "[language]\r\ncomPort=9\r\n");
        auto* list = rig.find<QComboBox>("Combo2");
        EXPECT_EQ(rig.window->state().gComPort, 9);
        EXPECT_EQ(list->currentText(), "COM9");
        for (const auto& ports : std::vector<std::vector<std::string>>{{"COM3"}, {}}) {
            rig.ports.list = ports;  // the adapter is unplugged, or every port is gone
            rig.window->reShowComPorts();
            EXPECT_EQ(rig.window->state().gComPort, 9);
            EXPECT_EQ(list->currentIndex(), -1);
            EXPECT_FALSE(rig.window->InComPorts(9));
        }
        // With no port listed at all there is nothing to open.
        rig.find<QPushButton>("Command1")->click();
        rig.find<QPushButton>("Command2")->click();
        EXPECT_EQ(rig.prompter.texts(), (std::vector<std::string>{"No Com Port!", "No Com Port!"}));
        EXPECT_EQ(rig.link.opens, 0);
        EXPECT_EQ(rig.window->state().gComPort, 9);
        rig.ports.list = {"COM3", "COM9"};  // and back: chosen again
        rig.window->reShowComPorts();
        EXPECT_EQ(rig.window->state().gComPort, 9);
        EXPECT_EQ(list->currentText(), "COM9");
        EXPECT_NE(rig.ini().find("comPort=9"), std::string::npos);  // the kept port never changed
        list->setCurrentIndex(0);
        emit list->activated(0);  // the user's pick is kept
        EXPECT_EQ(rig.window->state().gComPort, 3);
        EXPECT_NE(rig.ini().find("comPort=3"), std::string::npos);
    }
    {   // a kept port missing at start stays chosen and kept
        WindowRig rig(false, {"COM4", "COM6"}, "[language]\r\ncomPort=5\r\n");
        EXPECT_EQ(rig.window->state().gComPort, 5);
        EXPECT_EQ(rig.find<QComboBox>("Combo2")->currentIndex(), -1);
        EXPECT_NE(rig.ini().find("comPort=5"), std::string::npos);
    }
    for (const char* saved : {"abc", "99999", "-3"}) {  // no usable port kept: the first listed
        WindowRig rig(false, {"COM4", "COM6"}, std::string("[language]\r\ncomPort=") + saved + "\r\n");
        EXPECT_EQ(rig.window->state().gComPort, 4) << saved;
        EXPECT_NE(rig.ini().find("comPort=4"), std::string::npos) << saved;
    }
    {
        WindowRig rig(false, {});
        EXPECT_EQ(rig.window->state().gComPort, 0);
        rig.ports.list = {"COM9"};  // added while none is chosen: chosen
        rig.window->reShowComPorts();
        EXPECT_EQ(rig.window->state().gComPort, 9);
        EXPECT_EQ(rig.find<QComboBox>("Combo2")->currentText(), "COM9");
        rig.ports.list = {};
        rig.window->state().gComPort = 0;
        rig.find<QPushButton>("Command1")->click();
        EXPECT_EQ(rig.prompter.texts(), std::vector<std::string>{"No Com Port!"});
    }
}

TEST(SetupWindow, DateBoxesFillWithTodayOnFocusAndTextIsSelected) {
    WindowRig rig;
    rig.window->show();
    QApplication::setActiveWindow(rig.window.get());
    auto* stock = rig.find<QLineEdit>("Text1_9");
    stock->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(stock->text(), "2026-12-17");
    EXPECT_EQ(stock->selectedText(), "2026-12-17");
    auto* dealer = rig.find<QLineEdit>("Text1_8");
    dealer->setText("SHOP");
    dealer->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(dealer->selectedText(), "SHOP");
    auto* password = rig.find<QLineEdit>("Text1_12");
    password->setFocus();
    QTest::keyClicks(password, "12345");
    EXPECT_EQ(password->text(), "1234");

    // Back from its context menu a box is not entered again: an emptied
    // date stays empty, a part selected stays selected.
    ASSERT_TRUE(QTest::qWaitForWindowActive(rig.window.get()));
    test::ClickAt(stock);
    QTest::keyClick(stock, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(stock, Qt::Key_Delete);
    test::OpenContextMenu(stock);
    test::PressKey(Qt::Key_Escape);
    ASSERT_TRUE(stock->hasFocus());
    EXPECT_EQ(stock->text(), "");
    test::ClickAt(dealer);
    EXPECT_EQ(dealer->selectedText(), "SHOP");  // entered by the click
    dealer->setSelection(1, 2);
    test::OpenContextMenu(dealer);
    test::PressKey(Qt::Key_Escape);
    EXPECT_EQ(dealer->selectedText(), "HO");
    test::PressKey(Qt::Key_X);
    EXPECT_EQ(dealer->text(), "SxP");
}

TEST(SetupWindow, ReadAndWriteThroughTheWindow) {
    WindowRig rig(false, {"COM3"});
    rig.radio.putText(0x1A10, 0x110, "");
    rig.radio.putText(0x1A11, 5, "RN572");
    rig.radio.memory[0x1A16] = 2;
    rig.radio.putText(0x1A20, 16, "SN-42");
    rig.radio.putText(0x1A60, 16, "OLD DEALER");
    rig.radio.putText(0x1AA0, 96, "new antenna");
    rig.find<QPushButton>("Command1")->click();
    rig.run();
    EXPECT_EQ(rig.prompter.texts(), std::vector<std::string>{"Read Complete!"});
    EXPECT_EQ(rig.text(1), "SN-42");
    EXPECT_EQ(rig.text(8), "OLD DEALER");
    EXPECT_EQ(rig.text(4), "new antenna");
    EXPECT_EQ(rig.find<QComboBox>("Combo1_1")->currentText(), "400 - 480 MHz");

    auto* dealer = rig.find<QLineEdit>("Text1_8");
    dealer->selectAll();
    QTest::keyClicks(dealer, "NEW DEALER");
    rig.find<QComboBox>("Combo1_1")->setCurrentIndex(1);
    rig.prompter.answers = {PromptAnswer::Cancel};  // keep the radio's band
    rig.find<QPushButton>("Command2")->click();
    rig.run();
    EXPECT_EQ(rig.prompter.texts().back(), "Write Complete!");
    EXPECT_EQ(rig.prompter.texts()[1], "Frequencys is different. Overwrite?");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&rig.radio.memory[0x1A60]), 10), "NEW DEALER");
    EXPECT_EQ(rig.radio.memory[0x1A16], 2);
    EXPECT_EQ(rig.radio.memory[0x0A56], 2);
    EXPECT_EQ(rig.find<QComboBox>("Combo1_1")->currentText(), "400 - 480 MHz");
    EXPECT_EQ(rig.text(1), "SN-42");  // not numeric: the increment leaves it
}

TEST(SetupWindow, WhileAnOperationRunsNothingNewStartsAndTheWindowStaysOpen) {
    WindowRig rig(false, {"COM3", "COM9"}, "[language]\r\ncomPort=9\r\nQuestion=pet\r\n");
    rig.radio.putText(0x1A11, 5, "RN572");
    rig.radio.putText(0x1B10, 8, "dog");  // the radio's answer differs: Protect is shown
    rig.radio.putText(0x1A60, 16, "RADIO DEALER");
    rig.window->show();
    rig.find<QPushButton>("Command1")->click();
    ASSERT_TRUE(rig.window->session().running());
    rig.clock.runUntil([&] { return rig.radio.accesses().size() >= 3; }, 10000);

    rig.find<QPushButton>("Command2")->click();
    rig.find<QPushButton>("Command1")->click();
    auto* ports = rig.find<QComboBox>("Combo2");
    ports->setCurrentIndex(0);
    emit ports->activated(0);  // the user picks COM3
    EXPECT_EQ(rig.window->state().gComPort, 9);
    EXPECT_EQ(ports->currentText(), "COM9");
    EXPECT_NE(rig.ini().find("comPort=9"), std::string::npos);
    EXPECT_FALSE(rig.window->close());  // Exit or the close box: refused mid-operation
    EXPECT_TRUE(rig.window->isVisible());
    rig.find<QPushButton>("Command3")->click();
    EXPECT_TRUE(rig.window->isVisible());

    rig.run();
    EXPECT_EQ(rig.prompter.texts(), std::vector<std::string>{"Read Complete!"});
    EXPECT_EQ(rig.link.opens, 1);
    EXPECT_EQ(rig.text(8), "RADIO DEALER");
    EXPECT_FALSE(rig.link.isOpen());
    EXPECT_TRUE(rig.window->close());  // once it has ended, the window closes
}

// Today's date, put into the empty stock-date box on focus, is the user's
// value as much as what the user typed.
TEST(SetupWindow, AWriteBeforeAnyReadSendsOnlyWhatTheUserTypedOrWasPutInForThem) {
    WindowRig rig(false, {"COM3"});
    rig.radio.putText(0x1A11, 5, "RN572");
    rig.radio.memory[0x1A16] = 4;
    rig.radio.putText(0x1A4C, 4, "1234");
    rig.radio.putText(0x1A70, 16, "2025-01-01");
    rig.radio.putText(0x1A90, 16, "Wang");
    rig.window->show();
    QApplication::setActiveWindow(rig.window.get());
    auto* stock = rig.find<QLineEdit>("Text1_9");
    stock->setFocus();  // shows today's date, for the user
    QApplication::processEvents();
    auto* dealer = rig.find<QLineEdit>("Text1_8");
    dealer->setFocus();
    QTest::keyClicks(dealer, "SHOP");
    rig.find<QPushButton>("Command2")->click();
    rig.run();
    EXPECT_EQ(rig.prompter.texts(), std::vector<std::string>{"Write Complete!"});
    const auto text = [&](int a, int n) { return std::string(reinterpret_cast<const char*>(&rig.radio.memory[a]), n); };
    EXPECT_EQ(text(0x1A60, 5), std::string("SHOP\0", 5));
    EXPECT_EQ(text(0x1A70, 11), std::string("2026-12-17\0", 11));
    EXPECT_EQ(text(0x1A90, 5), std::string("Wang\0", 5));
    EXPECT_EQ(text(0x1A4C, 4), "1234");
    // The window shows what it showed: nothing of this radio's own, so the
    // next radio of a series keeps its own seller and password too.
    EXPECT_EQ(rig.text(8), "SHOP");
    EXPECT_EQ(rig.text(9), "2026-12-17");
    EXPECT_EQ(rig.text(11), "");
    EXPECT_EQ(rig.text(12), "");
    EXPECT_TRUE(rig.dialog.shown.empty());
}

TEST(SetupWindow, ProtectButtonShowsUntilTheRadiosQuestionIsAnswered) {
    WindowRig rig(false, {"COM3"}, "[language]\r\nQuestion=pet\r\nAnswer=plainold\r\n");
    EXPECT_EQ(rig.ini().find("plainold"), std::string::npos);  // sealed at once
    rig.radio.putText(0x1A10, 0x110, "");
    rig.radio.putText(0x1A11, 5, "RN572");
    rig.radio.putText(0x1B00, 16, "city");
    rig.radio.putText(0x1B10, 8, "paris");
    rig.find<QPushButton>("Command1")->click();
    rig.run();
    auto* protect = rig.find<QPushButton>("Command7");
    EXPECT_TRUE(protect->isVisibleTo(rig.window.get()));
    EXPECT_EQ(protect->text(), "&Protect");
    rig.dialog.entries.push_back(ProtectEntry{"city", "paris"});
    protect->click();
    EXPECT_FALSE(protect->isVisibleTo(rig.window.get()));
    ASSERT_EQ(rig.dialog.shown.size(), 1u);
    EXPECT_EQ(rig.dialog.shown[0].second.question, "city");
    EXPECT_EQ(rig.dialog.shown[0].second.answer, "plainold");
    EXPECT_NE(rig.ini().find("Question=city"), std::string::npos);
    EXPECT_EQ(rig.ini().find("paris"), std::string::npos);
}

TEST(ProtectDialogWindow, CaptionsMaskAndFilters) {
    for (const bool chinese : {false, true}) {
        ProtectPassWordDialog d({"q", "a"}, chinese ? Language::Chinese : Language::English, CodePage::GB18030);
        EXPECT_EQ(d.windowTitle(), chinese ? "密码保护" : "Protect PassWord");
        EXPECT_EQ(d.findChild<QPushButton*>("Command1_0")->text(), chinese ? "确定(&O)" : "&OK");
        EXPECT_EQ(d.findChild<QLabel*>("Label1_1")->text(), chinese ? "答案" : "Answer");
        const QString note = d.findChild<QPlainTextEdit*>("Text2")->toPlainText();
        EXPECT_TRUE(note.startsWith(chinese ? "例如:" : "For example,"));
        if (!chinese) {
            EXPECT_TRUE(note.endsWith("Note:\n"));
        }
        auto* question = d.findChild<QLineEdit*>("Text1_0");
        auto* answer = d.findChild<QLineEdit*>("Text1_1");
        EXPECT_EQ(answer->echoMode(), QLineEdit::Password);
        question->clear();
        answer->clear();
        QTest::keyClicks(question, "who? me");
        QTest::keyClicks(answer, "a b?c d");
        EXPECT_EQ(question->text(), "who me");
        EXPECT_EQ(answer->text(), "abcd");
        QTest::keyClicks(question, "0123456789abcdef");
        EXPECT_EQ(question->text().size(), 16);
        const ProtectEntry e = d.entered();
        EXPECT_EQ(e.answer, "abcd");
    }
}

// The window opens in the middle of the screen's free area; a window larger
// than that area opens with its top left corner on it.
TEST(SetupWindow, OpensCentredAndWholeOnTheScreen) {
    WindowRig rig;
    const QRect area = rig.window->screen()->availableGeometry();
    CentreOnScreen(*rig.window);
    EXPECT_LE((rig.window->geometry().center() - area.center()).manhattanLength(), 1);
    EXPECT_TRUE(area.contains(rig.window->geometry()));

    QWidget large;
    large.resize(area.width() + 400, area.height() + 300);
    CentreOnScreen(large);
    EXPECT_EQ(large.pos(), area.topLeft());
}

TEST(ProtectDialogWindow, FiltersHoldWhateverTheBoxesStartWith) {
    // The radio's question ends with "?", the remembered answer holds a blank.
    ProtectPassWordDialog d({"pet name?", "a b"}, Language::English, CodePage::Windows1252);
    auto* question = d.findChild<QLineEdit*>("Text1_0");
    auto* answer = d.findChild<QLineEdit*>("Text1_1");
    EXPECT_EQ(question->text(), "pet name?");  // shown as the radio holds it
    question->end(false);
    QTest::keyClicks(question, "a?b");
    EXPECT_EQ(question->text(), "pet name?ab");
    Paste(question, "\t?c\nd");
    Compose(question, "e?");
    EXPECT_EQ(question->text(), "pet name?abcde");
    answer->end(false);
    QTest::keyClicks(answer, "x y?z");
    Paste(answer, "\x7f" "1");  // what fits of a paste is filtered
    Compose(answer, "2");
    EXPECT_EQ(answer->text(), "a bxyz12");
    EXPECT_EQ(d.entered().question, "pet name?abcde");
}

TEST(SetupWindow, BoxesThatGoToTheRadioTakeOnlyWhatItsTextsHold) {
    for (const bool chinese : {false, true}) {
        WindowRig rig(chinese);
        for (const char* name : {"Text1_8", "Text1_9", "Text1_10", "Text1_11", "Text1_12"}) {
            auto* box = rig.find<QLineEdit>(name);
            box->clear();
            Paste(box, QString::fromUtf8("A\tB\nC\x1b\x7f\u4E2D"));
            QTest::keyClicks(box, "\x1b");
            Compose(box, QString::fromUtf8("\u00FF"));
            // The paste is filtered before it is cut to the box's field: the
            // password box (4 bytes) takes "ABC" and, in a Chinese start,
            // has no room left for a character of two bytes or more.
            const bool password = std::string(name) == "Text1_12";
            const QString expected = QString::fromUtf8(chinese ? (password ? "ABC" : "ABC\u4E2D\u00FF") : "ABC");
            EXPECT_EQ(box->text(), expected) << name << chinese;
        }
    }
}

// A Chinese start: a box takes only what its field holds in GB18030 bytes,
// typed, pasted or composed alike, and never half a character; so the
// radio, and the remembered answer, get what the box shows.
TEST(SetupWindow, AChineseTextTakesOnlyWhatItsFieldHoldsInBytes) {
    WindowRig rig(true);
    ProtectPassWordDialog dialog({"", ""}, Language::Chinese, CodePage::GB18030);
    struct Case {
        QLineEdit* box;
        const char* text;
        const char* kept;
    };
    const Case cases[] = {
        {rig.find<QLineEdit>("Text1_12"), "密码12", "密码"},
        {rig.find<QLineEdit>("Text1_8"), "A经销商代码测试一二", "A经销商代码测试"},
        {rig.find<QLineEdit>("Text1_11"), "经手人张三", "经手人张三"},
        {dialog.findChild<QLineEdit*>("Text1_0"), "A我的电话号码尾数", "A我的电话号码尾"},
        {dialog.findChild<QLineEdit*>("Text1_1"), "A旺财旺财", "A旺财旺"},
    };
    const std::function<void(QLineEdit*, const QString&)> ways[] = {
        [](QLineEdit* b, const QString& t) {  // key by key
            for (QChar ch : t) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
                QApplication::sendEvent(b, &press);
            }
        },
        [](QLineEdit* b, const QString& t) { Paste(b, t); },
        [](QLineEdit* b, const QString& t) { Compose(b, t); },
        [](QLineEdit* b, const QString& t) { Drop(b, t); },
    };
    for (const auto& c : cases) {
        for (const auto& enter : ways) {
            c.box->clear();
            enter(c.box, QString::fromUtf8(c.text));
            EXPECT_EQ(c.box->text(), QString::fromUtf8(c.kept)) << c.text;
        }
    }
    EXPECT_EQ(dialog.entered().answer, FromUtf8("A旺财旺", CodePage::GB18030));
    // Typed into the box over a text of its own: still nothing cut.
    auto* dealer = rig.find<QLineEdit>("Text1_8");
    dealer->end(false);
    QTest::keyClicks(dealer, "X");
    EXPECT_EQ(dealer->text(), QString::fromUtf8("A经销商代码测试X"));
}

// A radio holding bytes the code page cannot show, a lone lead byte, control
// characters, 0xFF inside the answer and bytes after a text's end.
void PutOddTexts(WindowRig& rig) {
    auto& m = rig.radio.memory;
    rig.radio.putText(0x1A10, 0x110, "");
    rig.radio.putText(0x1A11, 5, "RN572");
    m[0x1A16] = 4;
    m[0x0A56] = 4;
    const auto put = [&](int addr, const std::string& bytes) { std::copy(bytes.begin(), bytes.end(), m.begin() + addr); };
    put(0x1A4C, std::string("\xC3\xDC\xC2\0", 4));    // a character and a lone lead byte
    put(0x1A60, "AB\x81\x9D" "CDEFGHIJKLM\xB0");        // no Windows-1252 character; a lone lead byte
    put(0x1A70, "2025\x80" "01");                         // 0x80
    put(0x1A80, std::string("2025\0junk\xFF", 10));      // bytes after its end
    put(0x1A90, "A\x01\x1F\x7F" "B  ");                  // control characters, blanks at its end
    put(0x1B00, "pet\xB0?");
    put(0x1B10, "abcde\xFF" "gh");                        // 0xFF inside the answer's 8 bytes
    put(0x1A18, "A\x81\x9D");                             // display only: area and manufacture code
    put(0x1A40, "MK\x81\x9D" "0001");
}

std::vector<int> ChangedAddresses(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after) {
    std::vector<int> changed;
    for (int a = 0; a < static_cast<int>(after.size()); ++a)
        if (after[a] != before[a]) changed.push_back(a);
    return changed;
}

// Read, then written back untouched, in either language: every byte of the
// information area and identity block is the same, and a read shows the
// same again.
TEST(SetupWindow, AnUntouchedWriteGivesTheRadioBackEveryByte) {
    for (const bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        WindowRig rig(chinese, {"COM3"});
        PutOddTexts(rig);
        const std::vector<uint8_t> before(rig.radio.memory.begin(), rig.radio.memory.end());
        const auto boxes = [&] {
            std::vector<QString> texts;
            for (int i : {0, 6, 8, 9, 10, 11, 12}) texts.push_back(rig.text(i));
            return texts;
        };
        rig.find<QPushButton>("Command1")->click();
        rig.run();
        const std::vector<QString> shown = boxes();
        rig.find<QPushButton>("Command2")->click();
        rig.run();
        EXPECT_EQ(boxes(), shown);  // what the write took from the window, shown again
        rig.find<QPushButton>("Command1")->click();
        rig.run();
        EXPECT_EQ(rig.prompter.texts(),
                  (std::vector<std::string>{"Read Complete!", "Write Complete!", "Read Complete!"}));
        EXPECT_TRUE(rig.dialog.shown.empty());
        EXPECT_EQ(ChangedAddresses(before, {rig.radio.memory.begin(), rig.radio.memory.end()}), std::vector<int>{});
        EXPECT_EQ(boxes(), shown);
    }
}

// An edit the user undid in the box leaves the field as read: its bytes go
// back as they were, not the text that shows them. A box really changed is
// still written from its text.
TEST(SetupWindow, AnEditUndoneInTheBoxGivesTheRadioBackItsBytes) {
    for (const bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        WindowRig rig(chinese, {"COM3"});
        PutOddTexts(rig);
        const std::vector<uint8_t> before(rig.radio.memory.begin(), rig.radio.memory.end());
        rig.find<QPushButton>("Command1")->click();
        rig.run();
        // The last character taken back and typed again. (In a Chinese
        // start the dealer code and the password end in a lone lead byte,
        // which no typing can give back.)
        std::vector<const char*> names{"Text1_9", "Text1_10", "Text1_11"};
        if (!chinese) names.insert(names.end(), {"Text1_8", "Text1_12"});
        for (const char* name : names) {
            auto* box = rig.find<QLineEdit>(name);
            box->setFocus();
            box->end(false);
            const QString was = box->text();
            QTest::keyClick(box, Qt::Key_Backspace);
            ASSERT_EQ(box->text(), was.chopped(1)) << name;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, was.right(1));
            QApplication::sendEvent(box, &press);
            ASSERT_EQ(box->text(), was) << name;
        }
        rig.find<QPushButton>("Command2")->click();
        rig.run();
        EXPECT_EQ(ChangedAddresses(before, {rig.radio.memory.begin(), rig.radio.memory.end()}), std::vector<int>{});

        // Typed and left changed: the seller goes from its text.
        auto* seller = rig.find<QLineEdit>("Text1_11");
        seller->end(false);
        QTest::keyClicks(seller, "X");
        rig.find<QPushButton>("Command2")->click();
        rig.run();
        const auto changed = ChangedAddresses(before, {rig.radio.memory.begin(), rig.radio.memory.end()});
        ASSERT_FALSE(changed.empty());
        EXPECT_GE(changed.front(), 0x1A90);
        EXPECT_LT(changed.back(), 0x1AA0);
        EXPECT_EQ(rig.prompter.texts(),
                  (std::vector<std::string>{"Read Complete!", "Write Complete!", "Write Complete!"}));
    }
}

// A byte the code page cannot decode shows as a character of its own that
// counts as that one byte and goes back to the radio as that byte once its
// box is edited; the user can still delete it. (Windows-1252 decodes every
// byte: its five unassigned ones alike.)
TEST(SetupWindow, AByteTheCodePageCannotDecodeCountsAndGoesBackAsItself) {
    const auto typing = [](const char* keys) { return [keys](QLineEdit* b) { QTest::keyClicks(b, keys); }; };
    struct Case {
        const char* name;
        bool chinese;
        const char* box;
        int addr;
        std::string bytes;                   // the field as the radio holds it
        std::function<void(QLineEdit*)> edit;  // from the end of the box's text
        std::string written;                 // the field as the write leaves it
    };
    const Case cases[] = {
        {"seller ending in a lone lead byte: the first character replaced", true, "Text1_11", 0x1A90,
         Gb("A旺财旺财旺财旺") + "\xB0",
         [](QLineEdit* b) {
             b->home(false);
             QTest::keyClick(b, Qt::Key_Delete);
             QTest::keyClicks(b, "Y");
         },
         Gb("Y旺财旺财旺财旺") + "\xB0"},
        {"stock date holding 0x80 and a lone lead byte: 11 bytes free", true, "Text1_9", 0x1A70,
         "S1\x80X\xD2", typing("0123456789ABCD"), "S1\x80X\xD2" "0123456789A"},
        {"dealer code: the undecodable byte deleted", true, "Text1_8", 0x1A60, "AB\x80",
         [](QLineEdit* b) { QTest::keyClick(b, Qt::Key_Backspace); }, std::string("AB") + std::string(14, '\0')},
        {"dealer code of unassigned Windows-1252 bytes", false, "Text1_8", 0x1A60,
         "AB\x81\x9D" "CDEFGHIJKLMN",
         [](QLineEdit* b) {
             b->home(false);
             QTest::keyClick(b, Qt::Key_Delete);
             QTest::keyClicks(b, "ZX");
         },
         "ZB\x81\x9D" "CDEFGHIJKLMN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WindowRig rig(c.chinese, {"COM3"});
        PutOddTexts(rig);
        rig.radio.putText(c.addr, 16, "");
        std::copy(c.bytes.begin(), c.bytes.end(), rig.radio.memory.begin() + c.addr);
        const std::vector<uint8_t> before(rig.radio.memory.begin(), rig.radio.memory.end());
        rig.find<QPushButton>("Command1")->click();
        rig.run();
        auto* box = rig.find<QLineEdit>(c.box);
        box->setFocus();
        box->end(false);
        c.edit(box);
        rig.find<QPushButton>("Command2")->click();
        rig.run();
        EXPECT_EQ(rig.prompter.texts(), (std::vector<std::string>{"Read Complete!", "Write Complete!"}));
        const std::string field(reinterpret_cast<const char*>(&rig.radio.memory[c.addr]), 16);
        EXPECT_EQ(field, c.written + std::string(16 - c.written.size(), '\0'));
        for (int a : ChangedAddresses(before, {rig.radio.memory.begin(), rig.radio.memory.end()}))
            EXPECT_TRUE(a >= c.addr && a < c.addr + 16) << std::hex << a;
    }
}

// Keys typed one by one, each with its text, as a keyboard or an input
// method's key events bring them.
void TypeKeys(QLineEdit* box, const QString& text) {
    for (char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, one);
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, one);
        QApplication::sendEvent(box, &release);
    }
}

// The user's click into the box from another control (the band list),
// which selects all of its text.
void Click(QLineEdit* box) {
    if (box->hasFocus()) box->window()->findChild<QComboBox*>("Combo1_1")->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(box, Qt::LeftButton);
    QApplication::processEvents();
}

// What a box of the setup tool does with a field the radio holds: the
// field's bytes, what the user does from the box's end, what the box then
// shows (as the bytes it stands for) and the field the write leaves.
struct BoxCase {
    std::string name;
    bool chinese;
    const char* box;
    int addr;
    int len;
    std::string bytes;
    std::function<void(QLineEdit*)> edit;
    std::string shown;
    std::string written;
};

// The radio holds no protect answer, so a password the user changed goes to
// the radio (the write's new-question dialog is cancelled) and one emptied
// clears the radio's.
void RunBoxCases(const std::vector<BoxCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WindowRig rig(c.chinese, {"COM3"});
        PutOddTexts(rig);
        rig.radio.putText(0x1B10, 8, "");
        rig.radio.putText(c.addr, c.len, "");
        std::copy(c.bytes.begin(), c.bytes.end(), rig.radio.memory.begin() + c.addr);
        const std::vector<uint8_t> before(rig.radio.memory.begin(), rig.radio.memory.end());
        rig.window->show();
        QApplication::setActiveWindow(rig.window.get());
        rig.find<QPushButton>("Command1")->click();
        rig.run();
        auto* box = rig.find<QLineEdit>(c.box);
        box->setFocus();
        box->end(false);
        c.edit(box);
        const CodePage page = c.chinese ? CodePage::GB18030 : CodePage::Windows1252;
        EXPECT_EQ(TypedTextFilter::Text(box), QString::fromStdString(BoxText(c.shown, page)));
        rig.find<QPushButton>("Command2")->click();
        rig.run();
        EXPECT_EQ(rig.prompter.texts(), (std::vector<std::string>{"Read Complete!", "Write Complete!"}));
        const std::string field(reinterpret_cast<const char*>(&rig.radio.memory[c.addr]), c.len);
        EXPECT_EQ(field, c.written + std::string(c.len - c.written.size(), '\0'));
        for (int a : ChangedAddresses(before, {rig.radio.memory.begin(), rig.radio.memory.end()}))
            EXPECT_TRUE(a >= c.addr && a < c.addr + c.len) << std::hex << a;
        // What the write sent, read back, is what the box showed.
        EXPECT_EQ(TypedTextFilter::Text(box),
                  QString::fromStdString(BoxText(c.written.substr(0, c.written.find('\0')), page)));
    }
}

// Undo and Redo, by key or from the box's menu, bring back exactly what the
// box held, bytes the code page cannot show included; undone back to the
// text as read, the field goes back to the radio as the bytes it was read
// as.
TEST(SetupWindow, UndoAndRedoBringBackWhatTheBoxHeld) {
    const std::string stock = "S1\x80X\xD2";
    const std::string seller = Gb("A旺财旺财旺财旺") + "\xB0";
    const auto typedOverAll = [](const char* keys, std::function<void(QLineEdit*)> then) {
        return [keys, then](QLineEdit* b) {
            Click(b);
            QTest::keyClicks(b, keys);
            then(b);
        };
    };
    RunBoxCases({
        {"stock date: all replaced by a key, undone", true, "Text1_9", 0x1A70, 16, stock,
         typedOverAll("Q", Undo), stock, stock},
        {"stock date: a byte's stand-in deleted, undone", true, "Text1_9", 0x1A70, 16, stock,
         [](QLineEdit* b) {
             QTest::keyClick(b, Qt::Key_Backspace);
             Undo(b);
         },
         stock, stock},
        {"stock date: the stand-in inside deleted, undone", true, "Text1_9", 0x1A70, 16, stock,
         [](QLineEdit* b) {
             b->setCursorPosition(2);
             QTest::keyClick(b, Qt::Key_Delete);
             Undo(b);
         },
         stock, stock},
        {"seller: undone, redone, undone again", true, "Text1_11", 0x1A90, 16, seller,
         typedOverAll("Q",
                      [](QLineEdit* b) {
                          Undo(b);
                          Redo(b);
                          Undo(b);
                      }),
         seller, seller},
        {"seller: redone stays the user's text", true, "Text1_11", 0x1A90, 16, seller,
         typedOverAll("Q",
                      [](QLineEdit* b) {
                          Undo(b);
                          Redo(b);
                      }),
         "Q", "Q"},
        {"dealer code: undone from the box's menu", true, "Text1_8", 0x1A60, 16, "AB\x80",
         typedOverAll("Q", [](QLineEdit* b) { FromMenu(b, "&Undo"); }), "AB\x80", "AB\x80"},
        {"sell date: undone and redone from the box's menu", true, "Text1_10", 0x1A80, 16, "\x80" "2025\xFE",
         [](QLineEdit* b) {
             QTest::keyClick(b, Qt::Key_Backspace);
             FromMenu(b, "&Undo");
             FromMenu(b, "&Redo");
         },
         "\x80" "2025", "\x80" "2025"},
        {"English start: unassigned Windows-1252 bytes undone", false, "Text1_8", 0x1A60, 16, "AB\x81\x9D",
         typedOverAll("Q", Undo), "AB\x81\x9D", "AB\x81\x9D"},
        // The password box masks its text: each edit is one step back.
        {"password: all replaced by a key, undone", true, "Text1_12", 0x1A4C, 4, "\xC3\xDC\xC2",
         typedOverAll("Q", Undo), "\xC3\xDC\xC2", "\xC3\xDC\xC2"},
        {"password: edit by edit undone, and nothing past the text as read", false, "Text1_12", 0x1A4C, 4, "ab12",
         [](QLineEdit* b) {
             QTest::keyClick(b, Qt::Key_Backspace);
             QTest::keyClick(b, Qt::Key_Backspace);
             TypeKeys(b, "9");
             Undo(b);
             EXPECT_EQ(b->text(), "ab");
             Undo(b);
             EXPECT_EQ(b->text(), "ab1");
             Undo(b);
             Undo(b);
         },
         "ab12", "ab12"},
        {"password: undone, redone, undone again", false, "Text1_12", 0x1A4C, 4, "a\x81\x9D",
         typedOverAll("Q",
                      [](QLineEdit* b) {
                          Undo(b);
                          Redo(b);
                          Undo(b);
                      }),
         "a\x81\x9D", "a\x81\x9D"},
        {"password: every key the platform has for Undo and Redo", true, "Text1_12", 0x1A4C, 4, "\xC3\xDC\xC2",
         [](QLineEdit* b) {
             const QString read = b->text();
             Click(b);
             QTest::keyClicks(b, "Q");
             for (const QKeySequence& undo : QKeySequence::keyBindings(QKeySequence::Undo))
                 for (const QKeySequence& redo : QKeySequence::keyBindings(QKeySequence::Redo)) {
                     QTest::keyClick(b, undo[0].key(), undo[0].keyboardModifiers());
                     EXPECT_EQ(b->text(), read) << undo.toString().toStdString();
                     QTest::keyClick(b, redo[0].key(), redo[0].keyboardModifiers());
                     EXPECT_EQ(b->text(), "Q") << redo.toString().toStdString();
                 }
             Undo(b);
         },
         "\xC3\xDC\xC2", "\xC3\xDC\xC2"},
        {"password: two keys undone from the box's menu", true, "Text1_12", 0x1A4C, 4, "\xC3\xDC\xC2",
         typedOverAll("QR",
                      [](QLineEdit* b) {
                          FromMenu(b, "&Undo");
                          FromMenu(b, "&Undo");
                      }),
         "\xC3\xDC\xC2", "\xC3\xDC\xC2"},
        {"password: redone from the box's menu stays the user's text", false, "Text1_12", 0x1A4C, 4, "ab12",
         typedOverAll("Q",
                      [](QLineEdit* b) {
                          FromMenu(b, "&Undo");
                          FromMenu(b, "&Redo");
                      }),
         "Q", "Q"},
    });
}

// A masked box's Undo keeps no step from before the window last put a text
// in it: after a new read the user's earlier edits are gone, and Undo leaves
// the radio's text as it is (its menu offers neither).
TEST(SetupWindow, ANewReadEndsWhatAMaskedBoxCanUndo) {
    WindowRig rig(false, {"COM3"});
    PutOddTexts(rig);
    rig.radio.putText(0x1B10, 8, "");
    rig.radio.putText(0x1A4C, 4, "ab12");
    rig.window->show();
    QApplication::setActiveWindow(rig.window.get());
    rig.find<QPushButton>("Command1")->click();
    rig.run();
    auto* password = rig.find<QLineEdit>("Text1_12");
    Click(password);
    QTest::keyClicks(password, "Q");
    rig.radio.putText(0x1A4C, 4, "cd34");
    rig.find<QPushButton>("Command1")->click();
    rig.run();
    ASSERT_EQ(password->text(), "cd34");
    const std::vector<uint8_t> before(rig.radio.memory.begin(), rig.radio.memory.end());
    Click(password);
    Undo(password);
    Redo(password);
    EXPECT_EQ(password->text(), "cd34");
    WithMenu(password, {"&Undo", "&Redo"},
             [](QAction* a) { EXPECT_FALSE(a->isEnabled()) << a->text().toStdString(); });
    rig.find<QPushButton>("Command2")->click();
    rig.run();
    EXPECT_EQ(rig.prompter.texts(),
              (std::vector<std::string>{"Read Complete!", "Read Complete!", "Write Complete!"}));
    EXPECT_EQ(ChangedAddresses(before, {rig.radio.memory.begin(), rig.radio.memory.end()}), std::vector<int>{});
}

// What a masked box held stays in the program's memory: editing, undoing and
// redoing in the password box and the protect answer writes no file where
// the tool keeps its files and puts none of those texts in a message.
TEST(SetupWindow, WhatAMaskedBoxHeldNeverLeavesMemory) {
    static QStringList messages;
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { messages << text; });
    WindowRig rig(false, {"COM3"});
    PutOddTexts(rig);
    rig.radio.putText(0x1A4C, 4, "Kp7x");
    rig.window->show();
    QApplication::setActiveWindow(rig.window.get());
    rig.find<QPushButton>("Command1")->click();
    rig.run();
    const auto files = [&] {
        std::map<std::string, std::string> found;
        for (const auto& f : std::filesystem::recursive_directory_iterator(rig.dir.path()))
            found[f.path().string()] = f.is_regular_file() ? test::TempFolder::read(f.path().string()) : "";
        return found;
    };
    const auto kept = files();

    const QStringList secrets{"Kp7x", "Zw", "Zw3", "qJ8u", "qJ8uv"};
    auto* password = rig.find<QLineEdit>("Text1_12");
    Click(password);
    QTest::keyClicks(password, "Zw3");
    Undo(password);
    Undo(password);
    Redo(password);
    FromMenu(password, "&Redo");
    FromMenu(password, "&Undo");
    EXPECT_EQ(password->text(), "Zw");
    {
        ProtectPassWordDialog d({"pet", "qJ8u"}, Language::English, CodePage::Windows1252);
        d.show();
        auto* answer = d.findChild<QLineEdit*>("Text1_1");
        answer->setFocus();
        answer->end(false);
        QTest::keyClicks(answer, "v");
        Undo(answer);
        Redo(answer);
        FromMenu(answer, "&Undo");
        EXPECT_EQ(answer->text(), "qJ8u");
        d.reject();
    }
    qInstallMessageHandler(previous);

    EXPECT_EQ(files(), kept);
    for (const QString& m : messages)
        for (const QString& secret : secrets) EXPECT_FALSE(m.contains(secret)) << m.toStdString();
}

// A typed or pasted character whose bytes would join a kept byte before or
// after it into another character (a lone lead byte and a letter into a
// double-byte character, or a four-byte GB18030 form) is refused, as the
// whole key, and so is a deletion that would join the bytes on its two
// sides: what the box shows is what the radio gets. Every other character is
// taken.
TEST(SetupWindow, ACharacterThatWouldJoinAKeptByteIsRefused) {
    const std::string stock = "S1\x80X\xD2";
    RunBoxCases({
        {"seller: a letter after a lone lead byte", true, "Text1_11", 0x1A90, 16, Gb("A旺财旺财旺财旺") + "\xB0",
         [](QLineEdit* b) {
             b->home(false);
             QTest::keyClick(b, Qt::Key_Delete);
             b->end(false);
             TypeKeys(b, "Y");
         },
         Gb("旺财旺财旺财旺") + "\xB0", Gb("旺财旺财旺财旺") + "\xB0"},
        {"stock date: letters refused, digits taken, a four-byte form refused", true, "Text1_9", 0x1A70, 16, stock,
         [](QLineEdit* b) { TypeKeys(b, QString::fromUtf8("Y0\u00A51中")); },
         stock + "01" + Gb("中"), stock + "01" + Gb("中")},
        {"stock date: pasted and dropped alike", true, "Text1_9", 0x1A70, 16, stock,
         [](QLineEdit* b) {
             Paste(b, "YZ");
             Compose(b, "y");
             Drop(b, "z");
             Paste(b, "Y0Y");
         },
         stock + "0Y", stock + "0Y"},
        // 95 32 90 31 is kept byte by byte (its character would go back as FE 51)
        {"stock date: a digit that would make a four-byte character with kept bytes on both sides", true,
         "Text1_9", 0x1A70, 16, "\x95" "2\x90" "1",
         [](QLineEdit* b) {
             b->setSelection(2, 1);  // the "2" (a stand-in is two UTF-16 units)
             TypeKeys(b, "3");
             b->end(false);
             TypeKeys(b, "Z");
         },
         "\x95" "2\x90" "1Z", "\x95" "2\x90" "1Z"},
        // B0 A1 is one character: deleting or cutting what stands between
        // them, or replacing it with a refused key, would join them
        {"stock date: no deletion joins the kept bytes on its two sides", true, "Text1_9", 0x1A70, 16,
         "\xB0" "0\xA1",
         [](QLineEdit* b) {
             b->setCursorPosition(3);  // after the "0" (a stand-in is two UTF-16 units)
             QTest::keyClick(b, Qt::Key_Backspace);
             b->setCursorPosition(2);
             QTest::keyClick(b, Qt::Key_Delete);
             b->setSelection(2, 1);
             QTest::keyClick(b, Qt::Key_X, Qt::ControlModifier);
             b->setSelection(2, 1);
             Paste(b, "Y");
             b->end(false);
             QTest::keyClick(b, Qt::Key_Backspace);
             TypeKeys(b, "1");
         },
         "\xB0" "01", "\xB0" "01"},
        {"stock date: once a kept byte is gone, what stood before it may go", true, "Text1_9", 0x1A70, 16,
         "\xB0" "0\xA1",
         [](QLineEdit* b) {
             QTest::keyClick(b, Qt::Key_Backspace);
             QTest::keyClick(b, Qt::Key_Backspace);
         },
         "\xB0", "\xB0"},
        {"English start: nothing joins in Windows-1252", false, "Text1_8", 0x1A60, 16, "AB\x81\x9D",
         [](QLineEdit* b) { TypeKeys(b, "Y0"); }, "AB\x81\x9D" "Y0", "AB\x81\x9D" "Y0"},
    });
}

// Keys pressed one after the other.
std::function<void(QLineEdit*)> Keys(std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> pressed) {
    return [pressed](QLineEdit* b) {
        for (const auto& [key, modifiers] : pressed) QTest::keyClick(b, key, modifiers);
    };
}

// The bytes a box of the setup tool stands for (its text as the write takes it).
std::string BoxBytesOf(QLineEdit* box, bool chinese) {
    return BoxBytes(TypedTextFilter::Text(box).toStdString(), chinese ? CodePage::GB18030 : CodePage::Windows1252);
}

// Text the box's rule cuts or refuses, pasted (by key or from the box's
// menu), dropped or composed: the box takes what its rule takes, a refusal
// changes nothing, and Undo then brings back, one step for the paste and
// one for each edit before it, what the box held, down to the radio's own
// bytes, which a write gives back unchanged. A key that does not fit over a
// selection is refused the same way.
TEST(SetupWindow, WhatTheRuleCutsOrRefusesLeavesTheBoxItsUndo) {
    struct Way {
        const char* name;
        std::function<void(QLineEdit*, const QString&)> put;
    };
    const std::vector<Way> inserted = {{"Ctrl+V", Paste},
                                       {"the box's menu", test::PasteFromMenu},
                                       {"a drop", Drop},
                                       {"an input method", Compose}};
    const std::vector<Way> typed = {{"a key", TypeKeys}};
    const std::string seller = Gb("A旺财旺财旺财旺") + "\xB0";  // 16 bytes: the field is full
    struct Case {
        const char* name;
        bool chinese;
        const char* box;
        int addr;
        std::string bytes;                      // the field as the radio holds it
        std::function<void(QLineEdit*)> first;  // what the user does first, from the box's end
        const char* incoming;
        std::string taken;                      // the box afterwards, as bytes
        std::string takenByDrop;                // the same for a drop, which lets go of the selection
        std::vector<std::string> undone;        // the box after each Ctrl+Z
        const std::vector<Way>* ways;
    };
    const Case cases[] = {
        {"stock date: all selected, a text too long", true, "Text1_9", 0x1A70, "S1\x80X\xD2",
         Keys({{Qt::Key_A, Qt::ControlModifier}}), "2026-12-18 store 7 (overflow)", "2026-12-18 store",
         "S1\x80X\xD2" "2026-12-18 ", {"S1\x80X\xD2"}, &inserted},
        {"seller: the last character deleted, then a letter after the lone lead byte", true, "Text1_11", 0x1A90,
         seller, Keys({{Qt::Key_Left, {}}, {Qt::Key_Backspace, {}}, {Qt::Key_End, {}}}), "A",
         Gb("A旺财旺财旺财") + "\xB0", Gb("A旺财旺财旺财") + "\xB0", {seller}, &inserted},
        {"English dealer code: Backspace, then a text with a character Windows-1252 lacks", false, "Text1_8",
         0x1A60, "AB\x81\x9D", Keys({{Qt::Key_Backspace, {}}}), "ok中", "AB\x81ok", "AB\x81ok",
         {"AB\x81", "AB\x81\x9D"}, &inserted},
        {"full seller: a key, then \"A\" selected and a character that does not fit", true, "Text1_11", 0x1A90,
         seller,
         [](QLineEdit* b) {
             QTest::keyClick(b, Qt::Key_Backspace);
             TypeKeys(b, "1");
             Keys({{Qt::Key_Home, {}}, {Qt::Key_Right, Qt::ShiftModifier}})(b);
         },
         "中", Gb("A旺财旺财旺财旺") + "1", "", {Gb("A旺财旺财旺财旺"), seller}, &typed},
    };
    std::vector<BoxCase> runs;
    for (const Case& c : cases)
        for (const Way& way : *c.ways) {
            runs.push_back({std::string(c.name) + ", by " + way.name, c.chinese, c.box, c.addr, 16, c.bytes,
                            [&c, &way, &typed](QLineEdit* b) {
                                c.first(b);
                                const std::string selected = b->selectedText().toStdString();
                                way.put(b, QString::fromUtf8(c.incoming));
                                const bool drop = std::string(way.name) == "a drop";
                                EXPECT_EQ(BoxBytesOf(b, c.chinese), drop ? c.takenByDrop : c.taken);
                                if (c.ways == &typed) {
                                    EXPECT_EQ(b->selectedText().toStdString(), selected);
                                }
                                for (const std::string& undone : c.undone) {
                                    Undo(b);
                                    EXPECT_EQ(BoxBytesOf(b, c.chinese), undone);
                                }
                            },
                            c.bytes, c.bytes});
        }
    RunBoxCases(runs);
}

// A deletion that would join the kept bytes on its two sides into another
// character is refused however it is asked for, in the masked password box
// as in the others: the box shows what it showed, what could be redone
// still can, and the write sends what the box shows. (B0 A1 is one
// character; in the password box the blank stands between them, in the
// stock date a "0". A "." typed after them joins nothing.)
TEST(SetupWindow, NoDeletionJoinsKeptBytesInAMaskedBoxEither) {
    const auto notOffered = [](const char* item) {
        return [item](QLineEdit* b) {
            WithMenu(b, {item}, [item](QAction* a) { EXPECT_FALSE(a->isEnabled()) << item; });
        };
    };
    // From the box's start: on the character after the first, which stands
    // between two kept bytes.
    const auto over = [](std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> then) {
        then.insert(then.begin(), {{Qt::Key_Right, {}}, {Qt::Key_Right, Qt::ShiftModifier}});
        return Keys(then);
    };
    const struct {
        const char* name;
        std::function<void(QLineEdit*)> deletion;
        bool masked;  // also in the masked box (its menu never offers Cut)
    } ways[] = {
        {"Backspace after it", Keys({{Qt::Key_Right, {}}, {Qt::Key_Right, {}}, {Qt::Key_Backspace, {}}}), true},
        {"Delete before it", Keys({{Qt::Key_Right, {}}, {Qt::Key_Delete, {}}}), true},
        {"selected, Backspace", over({{Qt::Key_Backspace, {}}}), true},
        {"selected, Ctrl+X", over({{Qt::Key_X, Qt::ControlModifier}}), true},
        {"selected, the menu's Delete",
         [&](QLineEdit* b) {
             over({})(b);
             notOffered("Delete")(b);
         },
         true},
        {"selected, the menu's Cut",
         [&](QLineEdit* b) {
             over({})(b);
             notOffered("Cu&t")(b);
         },
         false},
        {"selected, a paste of nothing the box takes",
         [&](QLineEdit* b) {
             over({})(b);
             Paste(b, "\t");
         },
         true},
    };
    const struct {
        const char* box;
        int addr;
        int len;
        std::string bytes;
    } boxes[] = {{"Text1_12", 0x1A4C, 4, "\xB0 \xA1"}, {"Text1_9", 0x1A70, 16, "\xB0" "0\xA1"}};
    std::vector<BoxCase> runs;
    for (const auto& box : boxes)
        for (const auto& way : ways) {
            const bool masked = std::string(box.box) == "Text1_12";
            if (masked && !way.masked) continue;
            runs.push_back({std::string(box.box) + ": " + way.name, true, box.box, box.addr, box.len, box.bytes,
                            [&way](QLineEdit* b) {
                                TypeKeys(b, ".");
                                Undo(b);
                                const QString shown = b->displayText();
                                QTest::keyClick(b, Qt::Key_Home);
                                way.deletion(b);
                                EXPECT_EQ(b->displayText(), shown);
                                Redo(b);
                            },
                            box.bytes + ".", box.bytes + "."});
        }
    RunBoxCases(runs);
}

// A kept byte in a masked box (the password, the protect answer) is one
// character: one "*", one cursor stop, and one Backspace or Delete takes it
// whole.
TEST(SetupWindow, AKeptByteInAMaskedBoxIsOneCharacter) {
    RunBoxCases({
        {"password: a character and a lone lead byte", true, "Text1_12", 0x1A4C, 4, Gb("密") + "\xC2",
         [](QLineEdit* b) {
             EXPECT_EQ(b->displayText(), "**");
             QTest::keyClick(b, Qt::Key_Home);
             QTest::keyClick(b, Qt::Key_Right);
             QTest::keyClick(b, Qt::Key_Right);
             EXPECT_EQ(b->cursorPosition(), b->text().size());  // two stops take the cursor to the end
             QTest::keyClick(b, Qt::Key_Left);
             QTest::keyClick(b, Qt::Key_Delete);
             EXPECT_EQ(b->displayText(), "*");
         },
         Gb("密"), Gb("密")},
        {"password: kept bytes around a blank", true, "Text1_12", 0x1A4C, 4, "\xB0 \xA1",
         [](QLineEdit* b) {
             EXPECT_EQ(b->displayText(), "***");
             QTest::keyClick(b, Qt::Key_Home);
             QTest::keyClick(b, Qt::Key_Delete);
             EXPECT_EQ(b->displayText(), "**");
         },
         " \xA1", " \xA1"},
    });
    ProtectPassWordDialog d({"pet", "ab\x80"}, Language::Chinese, CodePage::GB18030);
    auto* answer = d.findChild<QLineEdit*>("Text1_1");
    EXPECT_EQ(answer->displayText().size(), 3);  // one mask character each
    QTest::keyClick(answer, Qt::Key_End);
    QTest::keyClick(answer, Qt::Key_Left);
    EXPECT_EQ(answer->cursorPosition(), 2);  // before the kept byte
    QTest::keyClick(answer, Qt::Key_Delete);
    EXPECT_EQ(d.entered().answer, "ab");
}

// The protect dialog alike: the radio's question shown in it comes back as
// its bytes and leaves the room its bytes leave.
TEST(ProtectDialogWindow, BytesTheCodePageCannotDecodeComeBackAsThemselves) {
    ProtectPassWordDialog d({"pet\xB0", "ab\x80"}, Language::Chinese, CodePage::GB18030);
    EXPECT_EQ(d.entered().question, "pet\xB0");
    EXPECT_EQ(d.entered().answer, "ab\x80");
    auto* question = d.findChild<QLineEdit*>("Text1_0");
    question->end(false);
    QTest::keyClicks(question, "0123456789abcdef");
    EXPECT_EQ(d.entered().question, "pet\xB0" "0123456789ab");
}

// In the protect dialog too, Undo and Redo bring back what a box held, and a
// key whose bytes would join a kept byte is refused.
TEST(ProtectDialogWindow, UndoBringsBackKeptBytesAndNoKeyJoinsThem) {
    ProtectPassWordDialog d({"pet\xB0", "ab\x80"}, Language::Chinese, CodePage::GB18030);
    auto* question = d.findChild<QLineEdit*>("Text1_0");
    question->end(false);
    TypeKeys(question, "Y");
    Paste(question, "Y");
    EXPECT_EQ(d.entered().question, "pet\xB0");
    TypeKeys(question, "1Y");
    EXPECT_EQ(d.entered().question, "pet\xB0" "1Y");
    QTest::keyClick(question, Qt::Key_Backspace);
    QTest::keyClick(question, Qt::Key_Backspace);
    QTest::keyClick(question, Qt::Key_Backspace);
    EXPECT_EQ(d.entered().question, "pet");
    Undo(question);
    EXPECT_EQ(d.entered().question, "pet\xB0" "1Y");
    Redo(question);
    EXPECT_EQ(d.entered().question, "pet");
    Undo(question);
    EXPECT_EQ(d.entered().question, "pet\xB0" "1Y");
    EXPECT_EQ(d.entered().answer, "ab\x80");
}

// The masked answer box too: each edit is one step of Undo and Redo, by key
// or from its menu, a byte the code page cannot show included, and Undo goes
// no further back than the answer the dialog opened with.
TEST(ProtectDialogWindow, UndoAndRedoInTheMaskedAnswerBringBackWhatItHeld) {
    ProtectPassWordDialog d({"pet", "ab\x80"}, Language::Chinese, CodePage::GB18030);
    d.show();
    auto* answer = d.findChild<QLineEdit*>("Text1_1");
    answer->setFocus();
    answer->end(false);
    TypeKeys(answer, "Z");
    QTest::keyClick(answer, Qt::Key_Backspace);
    QTest::keyClick(answer, Qt::Key_Backspace);
    EXPECT_EQ(d.entered().answer, "ab");
    const struct {
        std::function<void(QLineEdit*)> step;
        std::string answer;
    } steps[] = {
        {Undo, "ab\x80"},
        {Undo, "ab\x80Z"},
        {[](QLineEdit* b) { FromMenu(b, "&Undo"); }, "ab\x80"},
        {Undo, "ab\x80"},
        {Redo, "ab\x80Z"},
        {[](QLineEdit* b) { FromMenu(b, "&Redo"); }, "ab\x80"},
        {Redo, "ab"},
        {Redo, "ab"},
        {Undo, "ab\x80"},
    };
    for (const auto& s : steps) {
        s.step(answer);
        EXPECT_EQ(d.entered().answer, s.answer);
    }
    // A new edit ends what could be redone.
    TypeKeys(answer, "1");
    Redo(answer);
    EXPECT_EQ(d.entered().answer, "ab\x80" "1");
    Undo(answer);
    EXPECT_EQ(d.entered().answer, "ab\x80");
    d.reject();
}
}  // namespace
}  // namespace tmk
