// The windows of the radio link on the offscreen platform: progress window,
// password and port dialogs, test-data window.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <functional>
#include <map>

#include "comm/test_data.h"
#include "comm/ui/password_dialog.h"
#include "comm/ui/port_dialog.h"
#include "comm/ui/progress_window.h"
#include "comm/ui/test_data_window.h"
#include "support/scripted_prompter.h"
#include "support/text_input.h"

namespace tmk {
namespace {

// Latin-1 pairs each byte 0x00-0xFF with one character, so a password counts as many characters in
// the box as bytes in the record. The explicit length keeps a zero byte from ending the text
// early.
RecordTextCodec Latin1Codec() {
    return {[](const std::string& b) { return QString::fromLatin1(b.data(), static_cast<int>(b.size())); },
            [](const QString& t) { return t.toLatin1().toStdString(); }};
}

TEST(ProgressWindow, CaptionsByOperationAndLanguage) {
    const struct {
        Language lang;
        int op;
        const char* title;
        const char* label;
    } cases[] = {
        {Language::English, 1, "Read data from radio", "Completion percentage:"},
        {Language::English, 2, "Write data to radio", "Completion percentage:"},
        {Language::Chinese, 1, "从对讲机读取数据", "完成进度:"},
        {Language::Chinese, 2, "向对讲机写入数据", "完成进度:"},
    };
    // Each case opens a fresh window, since the language and the operation are given at
    // construction.
    for (const auto& c : cases) {
        ProgressWindow w(c.lang, c.op);
        test::ScriptedPrompter prompter;
        // The load sends the link word before the window shows; here the
        // session ends at once.
        w.runModal(prompter, [&] { w.Unload(); return true; }, [] {});
        // The window object outlives its unloading, so its texts can still be read once runModal
        // has returned.
        EXPECT_EQ(w.windowTitle().toStdString(), c.title);
        EXPECT_EQ(w.labelText().toStdString(), c.label);
        EXPECT_EQ(w.percentText(), "0%");
        // QRect::right() is x + width - 1, the last pixel column of Label1. It may not pass the
        // first column of Label2, so neither language's caption runs in under the second label.
        EXPECT_LE(w.findChild<QLabel*>("Label1")->geometry().right(), w.findChild<QLabel*>("Label2")->x());
    }
}

// The start callback only queues timers and returns true, and runModal then processes events until
// Unload is called. The first timer sets 57, the second reads it back, moves on to 100 and ends
// the window.
TEST(ProgressWindow, ShowsProgressUntilTheSessionEnds) {
    ProgressWindow w(Language::English, 2);
    test::ScriptedPrompter prompter;
    // No percentage is -1, so a reading that was never taken cannot pass for a real one.
    int seen = -1;
    QString seenText;
    w.runModal(
        prompter,
        [&] {
            // The session runs on events while the window is modal.
            QTimer::singleShot(0, &w, [&] { w.ShowPercent(57); });
            // The 5 ms delay puts this step after the 0 ms timer, so 57 is already set when it is
            // read. Unload belongs in this last step: without it runModal would have no reason to
            // return and the test would hang.
            QTimer::singleShot(5, &w, [&] {
                seen = w.barValue();
                seenText = w.percentText();
                w.ShowPercent(100);
                w.Unload();
            });
            return true;
        },
        [] {});
    EXPECT_EQ(seen, 57);
    EXPECT_EQ(seenText, "57%");
    EXPECT_EQ(w.barValue(), 100);
    EXPECT_TRUE(w.isUnloaded());
    EXPECT_TRUE(prompter.log.empty());
    // Reset works on a window that is already unloaded, and it takes the bar and the text back
    // together.
    w.Reset();
    EXPECT_EQ(w.barValue(), 0);
    EXPECT_EQ(w.percentText(), "0%");
}

TEST(ProgressWindow, TheUserCannotCloseIt) {
    ProgressWindow w(Language::English, 1);
    test::ScriptedPrompter prompter;
    bool stillOpen = false;
    w.runModal(
        prompter,
        [&] {
            // The attempts to close have to come from inside the modal loop. The references
            // captured here stay valid because the test function is still waiting in runModal when
            // the timer fires.
            QTimer::singleShot(0, &w, [&] {
                w.close();
                QTest::keyClick(&w, Qt::Key_Escape);
                // Visibility is noted before Unload, because Unload hides the window and a later
                // look could not tell who closed it.
                stillOpen = w.isVisible();
                w.Unload();
            });
            return true;
        },
        [] {});
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(w.isVisible());
}

TEST(ProgressWindow, ALinkThatCannotStartEndsTheSession) {
    ProgressWindow w(Language::English, 1);
    test::ScriptedPrompter prompter;
    bool failed = false;
    // A start callback that returns false makes runModal call the third callback, show one prompt
    // and come back unloaded. Nothing here calls Unload, so a window that went on waiting would
    // hang the test.
    w.runModal(prompter, [] { return false; }, [&] { failed = true; });
    EXPECT_TRUE(failed);
    EXPECT_TRUE(w.isUnloaded());
    ASSERT_EQ(prompter.log.size(), 1u);
    EXPECT_EQ(prompter.log[0].text, "ProgressForm_LoadError");
    EXPECT_EQ(prompter.log[0].buttons, PromptButtons::OK);
}

TEST(PasswordDialog, MaskedBoxOfFourCharactersStoredOnOk) {
    std::string password = "ab";
    // The dialog works on the caller's string: OK changes this variable directly, as the check
    // after the click shows.
    PasswordDialog d(Language::Chinese, password, Latin1Codec());
    EXPECT_EQ(d.windowTitle().toStdString(), "编程密码");
    EXPECT_EQ(d.Label1->text().toStdString(), "密码");
    EXPECT_EQ(d.CommandOK->text().toStdString(), "确定(&O)");
    EXPECT_EQ(d.CommandCancel->text().toStdString(), "取消(&C)");
    EXPECT_EQ(d.Text1->echoMode(), QLineEdit::Password);
    EXPECT_EQ(d.Text1->text(), "ab");
    EXPECT_EQ(d.Text1->contextMenuPolicy(), Qt::NoContextMenu);

    // Starting from an empty box makes all four characters come from the typing. Of the seven
    // keys, "Pw1 " fits and "xyz" is dropped.
    d.Text1->clear();
    QTest::keyClicks(d.Text1, "Pw1 xyz");
    EXPECT_EQ(d.Text1->text(), "Pw1 ");  // at most 4 characters
    d.CommandOK->click();
    EXPECT_EQ(password, "Pw1");  // trailing blanks removed
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

// The box opens on the kept password selected, so a retry after a wrong
// password replaces it by typing.
TEST(PasswordDialog, OpensWithTheKeptPasswordSelectedAndTypingReplacesIt) {
    std::string password = "abcd";
    PasswordDialog d(Language::English, password, Latin1Codec());
    d.show();
    QApplication::setActiveWindow(&d);
    // Keyboard focus exists only in an active window, so the checks below mean nothing before this
    // point. The assertion ends the test here instead of letting them fail for the wrong reason.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    EXPECT_TRUE(d.Text1->hasFocus());
    EXPECT_EQ(d.Text1->text(), "abcd");
    EXPECT_EQ(d.Text1->selectedText(), "abcd");
    QTest::keyClicks(d.Text1, "wxyz");
    EXPECT_EQ(d.Text1->text(), "wxyz");
    QTest::keyClick(d.Text1, Qt::Key_Return);  // OK is the default button
    EXPECT_EQ(password, "wxyz");
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

// The masked box's Undo and Redo, by every key the platform has for them,
// bring back what the box held edit by edit: never an empty box that OK
// would keep as the password.
TEST(PasswordDialog, UndoAndRedoBringBackWhatTheMaskedBoxHeld) {
    // A platform can bind several keys to Undo and to Redo, so every pair of them is tried, each
    // with a new dialog and a new password.
    const QList<QKeySequence> undoKeys = QKeySequence::keyBindings(QKeySequence::Undo);
    const QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    ASSERT_FALSE(undoKeys.isEmpty());
    ASSERT_FALSE(redoKeys.isEmpty());
    for (const QKeySequence& undoKey : undoKeys)
        for (const QKeySequence& redoKey : redoKeys) {
            SCOPED_TRACE((undoKey.toString() + " " + redoKey.toString()).toStdString());
            // Only the first key combination of the sequence is sent, split into its key and its
            // modifiers.
            const auto undo = [&](QLineEdit* b) { QTest::keyClick(b, undoKey[0].key(), undoKey[0].keyboardModifiers()); };
            const auto redo = [&](QLineEdit* b) { QTest::keyClick(b, redoKey[0].key(), redoKey[0].keyboardModifiers()); };
            std::string password = "abcd";
            PasswordDialog d(Language::English, password, Latin1Codec());
            d.show();
            QApplication::setActiveWindow(&d);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            undo(d.Text1);
            EXPECT_EQ(d.Text1->text(), "abcd");  // nothing typed yet: nothing to undo
            // The first letter replaces the selected "abcd" and the second is added, so the box
            // goes through "abcd", "w" and "wx". Replacing the selection counts as one edit; were
            // it a deletion and an insertion, Undo would stop at an empty box in between.
            QTest::keyClicks(d.Text1, "wx");     // over the selected password
            const struct {
                std::function<void(QLineEdit*)> step;
                const char* text;
            } steps[] = {{undo, "w"}, {undo, "abcd"}, {undo, "abcd"}, {redo, "w"}, {redo, "wx"}, {redo, "wx"},
                         {undo, "w"}};
            // The steps run past both ends on purpose: a further Undo at "abcd" and a further Redo
            // at "wx" change nothing. The last Undo leaves "w", so OK must store what is shown and
            // not the latest typing.
            for (const auto& s : steps) {
                s.step(d.Text1);
                EXPECT_EQ(d.Text1->text(), s.text);
            }
            d.CommandOK->click();
            EXPECT_EQ(password, "w");
        }
}

// The masked box takes what fits of a paste, a drop or an input method's
// text (four characters), as one step of Undo; a text it cannot take
// changes nothing.
TEST(PasswordDialog, WhatTheBoxCutsOrRefusesIsOneStepOfUndo) {
    // The first element names std::pair so that the type of the list can be deduced; the braces
    // after it convert to that type. All three ways of entering text must give the same results.
    for (const auto& [name, put] :
         {std::pair{"Ctrl+V", &test::Paste}, {"a drop", &test::Drop}, {"an input method", &test::Compose}}) {
        SCOPED_TRACE(name);
        std::string password = "ab";
        PasswordDialog d(Language::English, password, Latin1Codec());
        // Moving to the end without marking drops any selection, so Backspace removes only the "b"
        // and leaves "a" with room for three characters.
        d.Text1->end(false);
        QTest::keyClick(d.Text1, Qt::Key_Backspace);
        // With one of four places taken, "wxyz" is cut to "wxy" and the box holds "awxy".
        put(d.Text1, "wxyz");
        EXPECT_EQ(d.Text1->text(), "awxy");
        put(d.Text1, "q");  // no room left
        EXPECT_EQ(d.Text1->text(), "awxy");
        // The refused "q" left no step behind, so the first Undo already takes back the whole
        // "wxy". The second restores the "b" removed by Backspace.
        test::Undo(d.Text1);
        EXPECT_EQ(d.Text1->text(), "a");
        test::Undo(d.Text1);
        EXPECT_EQ(d.Text1->text(), "ab");
        d.CommandOK->click();
        EXPECT_EQ(password, "ab");
    }
}

TEST(PasswordDialog, CancelKeepsThePassword) {
    std::string password = "1234";
    PasswordDialog d(Language::English, password, Latin1Codec());
    EXPECT_EQ(d.windowTitle().toStdString(), "Program PassWord");
    EXPECT_EQ(d.Label1->text().toStdString(), "PassWord");
    // The box is changed first, so that Cancel has an edit to throw away.
    d.Text1->setText("9");
    d.CommandCancel->click();
    EXPECT_EQ(password, "1234");
}

// Stands in for the system's ports and the settings store. The services capture this object, so it
// has to be declared before the dialog and outlive it. The port list is read at each call, so a
// test can change it between refreshes. Port n maps to device n - 1, as COM3 to /dev/ttyS2.
struct PortFixture {
    std::vector<std::string> ports{"COM3", "COM10"};
    std::map<std::string, std::string> written;
    PortDialogServices services() {
        return {[this] { return ports; },
                [](int16_t n) { return "/dev/ttyS" + std::to_string(n - 1); },
                [this](const std::string& k, const std::string& v) { written[k] = v; }};
    }
};

TEST(PortDialog, ListsThePortsAndStoresTheChoice) {
    PortFixture f;
    // Neither value can be shown as it is: COM7 is not listed, so the first port is selected, and
    // handshaking 5 is out of range, so OK stores 0.
    int16_t comPort = 7, handshaking = 5;
    PortDialog d(Language::English, comPort, handshaking, f.services());
    EXPECT_EQ(d.windowTitle().toStdString(), "Set COM");
    EXPECT_EQ(d.Label1->text().toStdString(), "Comm Port");
    EXPECT_EQ(d.Combo1->count(), 2);
    EXPECT_EQ(d.Combo1->currentText(), "COM3");
    EXPECT_EQ(d.LabelDevice->text(), "/dev/ttyS2");
    // The dialog is never shown in this test, so isVisible() would be false for every child.
    // isVisibleTo() tells whether the box would appear along with the dialog.
    EXPECT_FALSE(d.Combo2->isVisibleTo(&d));
    EXPECT_TRUE(d.refreshRunning());

    d.Combo1->setCurrentIndex(1);
    // QComboBox emits activated only when the user makes a choice, not for setCurrentIndex, so the
    // test emits it to make the dialog take up the new port.
    emit d.Combo1->activated(1);
    EXPECT_EQ(d.PortID(), 10);
    EXPECT_EQ(d.LabelDevice->text(), "/dev/ttyS9");
    d.CommandOK->click();
    EXPECT_EQ(comPort, 10);
    EXPECT_EQ(handshaking, 0);
    EXPECT_EQ(f.written, (std::map<std::string, std::string>{{"comPort", "10"}, {"Handshaking", "0"}}));
    EXPECT_FALSE(d.refreshRunning());
}

TEST(PortDialog, CancelWritesNothingAndRefreshFollowsThePorts) {
    PortFixture f;
    int16_t comPort = 10, handshaking = 2;
    PortDialog d(Language::Chinese, comPort, handshaking, f.services());
    EXPECT_EQ(d.windowTitle().toStdString(), "串口设置");
    EXPECT_EQ(d.Label1->text().toStdString(), "串口");
    EXPECT_EQ(d.Combo1->currentText(), "COM10");
    f.ports = {"COM3"};
    // Calling the timer's handler directly makes the refresh happen now, without waiting for the
    // interval.
    d.ReShowComPortTimer_Timer();
    EXPECT_EQ(d.Combo1->count(), 1);
    EXPECT_EQ(d.Combo1->currentText(), "COM3");
    d.CommandCancel->click();
    EXPECT_TRUE(f.written.empty());
    // The refresh moved the selection to COM3, but that is only the dialog's own state; without OK
    // the caller's port stays 10.
    EXPECT_EQ(comPort, 10);
    EXPECT_EQ(handshaking, 2);
}

TEST(PortDialog, RefreshLeavesAnOpenListAloneWhileThePortsStayTheSame) {
    PortFixture f;
    int16_t comPort = 3, handshaking = 0;
    PortDialog d(Language::English, comPort, handshaking, f.services());
    d.show();
    d.Combo1->showPopup();
    // The user points at COM10 in the open list; a refresh with the same
    // ports keeps the list open on it and the selection where it was.
    QAbstractItemView* list = d.Combo1->view();
    // This moves only the highlight in the popup. The combo box's own current item stays COM3
    // until an item is picked.
    list->setCurrentIndex(d.Combo1->model()->index(1, 0));
    d.ReShowComPortTimer_Timer();
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->currentIndex().row(), 1);
    EXPECT_EQ(d.Combo1->currentText(), "COM3");
    // A port that appears is listed at the next refresh.
    f.ports = {"COM3", "COM10", "COM12"};
    d.ReShowComPortTimer_Timer();
    EXPECT_EQ(d.Combo1->count(), 3);
    EXPECT_EQ(d.Combo1->currentText(), "COM3");
    d.Combo1->hidePopup();
}

// A number linked to a device path far longer than the screen is wide: the
// dialog stays whole on its screen, OK and Cancel with it; the label shows the
// path elided in the middle, and its tooltip the whole path, on lines that fit
// the screen too. A short one chosen after it gives the dialog its width back.
TEST(PortDialog, ALongDeviceTextKeepsTheDialogOnItsScreen) {
    // Each added segment ends in the length of the path so far, 19 for the first and 45 for the
    // second, so the segments differ and a wrongly joined cut would show. The loop stops at 496 or
    // more, and the ending adds 8 characters.
    std::string deep = "/dev/serial/by-path";
    while (deep.size() < 496) deep += "/pci-0000:00:14.0-usb-0:" + std::to_string(deep.size());
    deep += "/ttyUSB0";
    const QString whole = QString::fromStdString(deep);
    for (const Language lang : {Language::English, Language::Chinese}) {
        SCOPED_TRACE(static_cast<int>(lang));
        PortFixture f;
        f.ports = {"COM3", "COM9"};
        PortDialogServices services = f.services();
        // Only the device lookup is replaced; the port list and the settings still come from the
        // fixture.
        services.deviceOf = [&](int16_t n) { return n == 9 ? deep : "/dev/ttyS" + std::to_string(n - 1); };
        int16_t comPort = 3, handshaking = 0;
        PortDialog d(lang, comPort, handshaking, services);
        d.show();
        QApplication::processEvents();
        // The width is taken after the pending layout events, as the reference for the return to a
        // short path.
        const int normal = d.width();
        const QRect screen = d.screen()->availableGeometry();
        // The frame geometry includes the window's border and title bar, so those must fit the
        // screen too. The label must be at least as wide as its size hint, or the shortened text
        // would itself be clipped.
        const auto expectWholeOnScreen = [&] {
            EXPECT_TRUE(screen.contains(d.frameGeometry()))
                << d.frameGeometry().x() << "," << d.frameGeometry().y() << " " << d.frameGeometry().width() << "x"
                << d.frameGeometry().height() << " on " << screen.width() << "x" << screen.height();
            for (const QWidget* w : {static_cast<QWidget*>(d.CommandOK), static_cast<QWidget*>(d.CommandCancel),
                                     static_cast<QWidget*>(d.LabelDevice)})
                EXPECT_TRUE(d.rect().contains(w->geometry())) << w->objectName().toStdString();
            EXPECT_GE(d.LabelDevice->width(), d.LabelDevice->sizeHint().width());
        };

        d.Combo1->setFocus();
        // The arrow key changes the port the way a user does, so the dialog hears of it without a
        // signal emitted by the test.
        QTest::keyClick(d.Combo1, Qt::Key_Down);
        QApplication::processEvents();
        ASSERT_EQ(d.PortID(), 9);
        expectWholeOnScreen();
        const QString shown = d.LabelDevice->text();
        const int cut = shown.indexOf(QChar(0x2026));  // the ellipsis
        ASSERT_GT(cut, 0) << shown.toStdString();
        EXPECT_TRUE(whole.startsWith(shown.left(cut)));
        EXPECT_TRUE(whole.endsWith(shown.mid(cut + 1)));
        // "/ttyUSB0" is 8 characters long, so more than the device's own name must follow the
        // ellipsis.
        EXPECT_GT(shown.mid(cut + 1).size(), 8);  // the end of the path too
        // The tooltip is laid out as rich text in the tooltip font. Taking out its line breaks
        // must give the path back unaltered, and with no text width set the ideal width is that of
        // the longest line.
        QTextDocument tip;
        tip.setDefaultFont(QToolTip::font());
        tip.setHtml(d.LabelDevice->toolTip());
        EXPECT_EQ(tip.toPlainText().remove('\n'), whole);
        EXPECT_GT(tip.toPlainText().count('\n'), 0);
        EXPECT_LE(tip.idealWidth(), screen.width());

        // Back to a short one: the dialog's own width, the text whole.
        QTest::keyClick(d.Combo1, Qt::Key_Up);
        QApplication::processEvents();
        EXPECT_EQ(d.PortID(), 3);
        EXPECT_EQ(d.width(), normal);
        EXPECT_EQ(d.LabelDevice->text(), "/dev/ttyS2");
        tip.setHtml(d.LabelDevice->toolTip());
        EXPECT_EQ(tip.toPlainText(), "/dev/ttyS2");

        // Opened on the long one.
        comPort = 9;
        // Here the long path is present from the first layout, rather than arriving in a dialog
        // that already has its size.
        PortDialog opened(lang, comPort, handshaking, services);
        opened.show();
        QApplication::processEvents();
        EXPECT_TRUE(screen.contains(opened.frameGeometry()));
        EXPECT_NE(opened.LabelDevice->text(), whole);
    }
}

TEST(PortDialog, NoPortStoresZeroWithoutWritingIt) {
    PortFixture f;
    f.ports.clear();
    int16_t comPort = 3, handshaking = 1;
    PortDialog d(Language::English, comPort, handshaking, f.services());
    EXPECT_EQ(d.Combo1->currentIndex(), -1);
    d.CommandOK->click();
    EXPECT_EQ(comPort, 0);
    // The whole map is compared, so a "comPort" entry would fail the test: the caller's variable
    // becomes 0 while the stored port is left alone.
    EXPECT_EQ(f.written, (std::map<std::string, std::string>{{"Handshaking", "1"}}));
}

// Keeps the test-data files in memory and plays the file dialogs. An empty openAnswer or
// saveAnswer is a cancelled dialog. Loading a path that is not in files leaves the block as it was
// and still reports success, so a test has to put the file there first.
struct TedFixture {
    std::map<std::string, TestDataBlock> files;
    std::optional<std::string> openAnswer, saveAnswer;
    std::string proposed, filterSeen;
    bool saveFails = false;
    TestDataServices services() {
        return {[this](const std::string& filter) {
                    filterSeen = filter;
                    return openAnswer;
                },
                [this](const std::string& filter, const std::string& preset) {
                    filterSeen = filter;
                    proposed = preset;
                    return saveAnswer;
                },
                [this](const std::string& path, TestDataBlock& b) {
                    auto it = files.find(path);
                    if (it != files.end()) b = it->second;
                    return true;
                },
                [this](const std::string& path, const TestDataBlock& b) {
                    if (saveFails) return false;
                    files[path] = b;
                    return true;
                },
                [](const std::string& data) { return CompanionTedPath(data).value_or(std::string()); }};
    }
};

TEST(TestDataWindow, BoxesKeepBytesAndOkTakesThem) {
    TedFixture f;
    TestDataBlock data{};
    // Byte i holds i + 1, so every byte is different and a box tied to the wrong byte shows: box 4
    // must read 5.
    for (int i = 0; i < 16; ++i) data[i] = static_cast<uint8_t>(i + 1);
    test::ScriptedPrompter prompter;
    TestDataWindow w(Language::English, data, "/x/radio.dat", prompter, f.services());
    EXPECT_EQ(w.windowTitle().toStdString(), "Test Data");
    EXPECT_EQ(w.Command1[0]->text().toStdString(), "&Load");
    EXPECT_EQ(w.Command1[1]->text().toStdString(), "&Save");
    EXPECT_EQ(w.Label1[0]->text(), "Freq");
    EXPECT_EQ(w.Label1[10]->text(), "TDDV");
    EXPECT_EQ(w.Text1[4]->text(), "5");

    w.Text1[0]->clear();
    QTest::keyClicks(w.Text1[0], "300");
    EXPECT_EQ(w.Text1[0]->text(), "255");
    // With the text selected, a key that is let through would replace it. The refused letter must
    // leave the selected text in place too.
    w.Text1[1]->selectAll();
    QTest::keyClicks(w.Text1[1], "x");  // a letter does nothing
    EXPECT_EQ(w.Text1[1]->text(), "2");
    w.Text1[2]->selectAll();
    QTest::keyClick(w.Text1[2], Qt::Key_Backspace);
    EXPECT_EQ(w.Text1[2]->text(), "0");  // an emptied box shows 0
    QTest::keyClicks(w.Text1[3], "07");  // "4" then "40", "407" is cut to 255
    EXPECT_EQ(w.Text1[3]->text(), "255");

    w.CommandOK->click();
    EXPECT_EQ(data[0], 255);
    EXPECT_EQ(data[1], 2);
    EXPECT_EQ(data[2], 0);
    EXPECT_EQ(data[3], 255);
    EXPECT_EQ(data[15], 16);  // bytes without a box are carried
}

// Ctrl+C, Ctrl+V and Ctrl+X do nothing in the boxes; text pasted by other
// means keeps to the digits.
TEST(TestDataWindow, BoxesDropCutCopyAndPasteKeys) {
    TedFixture f;
    TestDataBlock data{};
    data[0] = 12;
    data[1] = 34;
    test::ScriptedPrompter prompter;
    TestDataWindow w(Language::English, data, "/x/radio.dat", prompter, f.services());
    QClipboard* clipboard = QApplication::clipboard();
    for (const auto& [key, name] : {std::pair{Qt::Key_V, "Ctrl+V"}, {Qt::Key_X, "Ctrl+X"}, {Qt::Key_C, "Ctrl+C"}}) {
        SCOPED_TRACE(name);
        // The clipboard differs from the box, so each key would leave a trace: a paste would put 7
        // in the box, and a cut or copy would put 12 on the clipboard.
        clipboard->setText("7");
        w.Text1[0]->selectAll();
        QTest::keyClick(w.Text1[0], key, Qt::ControlModifier);
        EXPECT_EQ(w.Text1[0]->text(), "12");
        EXPECT_EQ(clipboard->text(), "7");
    }
    clipboard->setText("5x");
    w.Text1[1]->selectAll();
    // Calling paste() goes around the key handling, so the box's own check of the text decides.
    // "5x" is refused whole, not trimmed to 5, and the selected 34 survives.
    w.Text1[1]->paste();
    EXPECT_EQ(w.Text1[1]->text(), "34");
    clipboard->setText("56");
    w.Text1[1]->selectAll();
    w.Text1[1]->paste();
    EXPECT_EQ(w.Text1[1]->text(), "56");
}

TEST(TestDataWindow, LoadThenCancelLeavesTheTestData) {
    TedFixture f;
    TestDataBlock fromFile{};
    fromFile.fill(9);
    f.files["/t/a.ted"] = fromFile;
    f.openAnswer = "/t/a.ted";
    TestDataBlock data{};
    test::ScriptedPrompter prompter;
    {
        // The loaded bytes reach only the window's boxes. The inner scope destroys the window
        // before the data is compared, so closing it must not store them either.
        TestDataWindow w(Language::Chinese, data, "new.dat", prompter, f.services());
        EXPECT_EQ(w.windowTitle().toStdString(), "测试数据");
        EXPECT_EQ(w.Command1[0]->text().toStdString(), "加载(&L)");
        w.Command1_Click(0);
        EXPECT_EQ(f.filterSeen, "测试数据文件 (*.ted)");
        EXPECT_EQ(w.Text1[7]->text(), "9");
        w.CommandCANCEL->click();
    }
    EXPECT_EQ(data, TestDataBlock{});
    {
        // The same load ended with OK shows that the unchanged data above was due to Cancel and
        // not to a load that did nothing.
        TestDataWindow w(Language::English, data, "new.dat", prompter, f.services());
        w.Command1_Click(0);
        w.CommandOK->click();
    }
    EXPECT_EQ(data, fromFile);  // bytes 11-15 of the file too
}

TEST(TestDataWindow, SaveProposesTheTedFileAndReportsAFailure) {
    TedFixture f;
    TestDataBlock data{};
    data[12] = 77;
    test::ScriptedPrompter prompter;
    TestDataWindow w(Language::English, data, "/x/radio.dat", prompter, f.services());
    // The box is changed without pressing OK, while data[0] is still 0. The saved file must take
    // 12 from the box and also carry byte 12, set to 77 above.
    w.Text1[0]->setText("12");
    f.saveAnswer = "/x/radio.ted";
    w.Command1_Click(1);
    // The proposed name is the data file's path with its extension changed, /x/radio.dat to
    // /x/radio.ted.
    EXPECT_EQ(f.proposed, "/x/radio.ted");
    EXPECT_EQ(f.filterSeen, "Test Data File (*.ted)");
    ASSERT_TRUE(f.files.count("/x/radio.ted"));
    EXPECT_EQ(f.files["/x/radio.ted"][0], 12);
    EXPECT_EQ(f.files["/x/radio.ted"][12], 77);
    EXPECT_TRUE(prompter.log.empty());

    f.saveAnswer.reset();  // a cancelled dialog: nothing
    w.Command1_Click(1);
    EXPECT_TRUE(prompter.log.empty());

    f.saveAnswer = "/ro/radio.ted";
    f.saveFails = true;
    w.Command1_Click(1);
    // The log covers the whole test, so a single entry also proves that the earlier save and the
    // cancelled one showed nothing.
    ASSERT_EQ(prompter.texts(), std::vector<std::string>{"file error."});
}

}  // namespace
}  // namespace tmk
