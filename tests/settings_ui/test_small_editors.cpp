// The key setting and embedded message windows offscreen.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "settings/ui/emb_msg_window.h"
#include "settings/ui/key_assign_window.h"
#include "settings_window_fixture.h"
#include "support/text_input.h"

namespace tmk {
namespace {

using test::Items;
using test::Key;
using test::Pick;
using test::Type;

TEST(KeyAssignWindow, OpeningWritesBackValuesOutsideTheLists) {
    Document doc;
    doc.gRadioData.KeyAssign = {7, 255, 4};
    KeyAssignWindow w(doc, Language::English);
    EXPECT_EQ(w.Combo1[1]->currentText(), "Transient Squelch Off");
    EXPECT_EQ(doc.gRadioData.KeyAssign, (KeyAssignRec{0, 0, 4}));
    EXPECT_FALSE(w.Combo1[0]->isVisibleTo(&w));
    EXPECT_FALSE(w.Combo1[2]->isVisibleTo(&w));
    EXPECT_TRUE(w.Combo1[1]->isVisibleTo(&w));

    Document defaults;
    defaults.gRadioData.KeyAssign = {1, 0, 4};
    KeyAssignWindow d(defaults, Language::English);
    EXPECT_EQ(defaults.gRadioData.KeyAssign, (KeyAssignRec{1, 0, 4}));
    EXPECT_EQ(d.Combo1[2]->currentText(), "Light Switch");
}

TEST(KeyAssignWindow, APickIsStoredAtOnceAndKeptOnClose) {
    Document doc;
    auto* w = new KeyAssignWindow(doc, Language::Chinese);
    EXPECT_EQ(w->windowTitle(), "键设定");
    EXPECT_EQ(w->Label1[1]->text(), "PF2 键");
    EXPECT_EQ(Items(w->Combo1[1]), (QStringList{"瞬时取消静噪", "取消静噪"}));
    Pick(w->Combo1[1], "取消静噪");
    EXPECT_EQ(doc.gRadioData.KeyAssign.PF2, 1);
    w->CommandClose->click();
    delete w;
    EXPECT_EQ(doc.gRadioData.KeyAssign.PF2, 1);
}

struct EmbMsgFixture : ::testing::Test {
    Document doc;
    std::unique_ptr<EmbMsgWindow> w;
    void open(CodePage page = CodePage::Windows1252) {
        w = std::make_unique<EmbMsgWindow>(doc, Language::English, page);
        test::Activate(w.get());
    }
};

TEST_F(EmbMsgFixture, TypingAndEnterStoresTheLineAndMovesOn) {
    open();
    EXPECT_EQ(w->windowTitle(), "Embedded Message");
    w->Text1[0]->setFocus();
    ASSERT_TRUE(w->Text1[0]->hasFocus());
    Type(w->Text1[0], "ABC");
    Key(w->Text1[0], Qt::Key_Return, "\r");
    EXPECT_EQ(doc.gRadioData.EmbMsg.Line1.raw(), std::string("ABC") + '\0' + std::string(28, ' '));
    EXPECT_TRUE(w->Text1[1]->hasFocus());
}

TEST_F(EmbMsgFixture, ThirtyTwoCharactersAreStoredWithoutNul) {
    open();
    w->Text1[1]->setFocus();
    Type(w->Text1[1], "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(w->Text1[1]->text().size(), 32);
    w->commitPendingEdit();
    EXPECT_EQ(doc.gRadioData.EmbMsg.Line2.raw(), "0123456789ABCDEFGHIJKLMNOPQRSTUV");
}

TEST_F(EmbMsgFixture, AClearedBoxStoresNulAndSpacesAndShowsEmptyAgain) {
    doc.gRadioData.EmbMsg.Line1.assignWithNul("HELLO");
    open();
    EXPECT_EQ(w->Text1[0]->text(), "HELLO");
    w->Text1[0]->setFocus();
    w->Text1[0]->clear();
    w->Text1[1]->setFocus();  // leaving the box stores it
    EXPECT_EQ(doc.gRadioData.EmbMsg.Line1.raw(), std::string(1, '\0') + std::string(31, ' '));
    w.reset();
    open();
    EXPECT_EQ(w->Text1[0]->text(), "");
}

TEST_F(EmbMsgFixture, HighCharactersPasteAndContextMenuAreRefused) {
    open();
    EXPECT_EQ(w->Text1[0]->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_EQ(w->Text1[1]->contextMenuPolicy(), Qt::NoContextMenu);
    w->Text1[0]->setFocus();
    Type(w->Text1[0], QString::fromUtf8("Aé中B"));
    EXPECT_EQ(w->Text1[0]->text(), "AB");
    w->Text1[0]->selectAll();
    Key(w->Text1[0], Qt::Key_X, "\x18", Qt::ControlModifier);
    EXPECT_EQ(w->Text1[0]->text(), "AB");
    // Dropped and composed text loses the same characters.
    w->Text1[0]->end(false);
    test::Drop(w->Text1[0], QString::fromUtf8("中C文"));
    EXPECT_EQ(w->Text1[0]->text(), "ABC");
    test::Compose(w->Text1[0], QString::fromUtf8("ü!"));
    EXPECT_EQ(w->Text1[0]->text(), "ABC!");
    w->close();
    EXPECT_EQ(w->Text1[0]->contextMenuPolicy(), Qt::DefaultContextMenu);
}

// A drop or an input method's text that a line cuts or refuses leaves the
// line its Undo: Ctrl+Z gives back what the box held before it, and before
// the edit before that.
TEST_F(EmbMsgFixture, WhatALineCutsOrRefusesLeavesItsUndo) {
    for (const auto& [name, put] : {std::pair{"a drop", &test::Drop}, {"an input method", &test::Compose}}) {
        SCOPED_TRACE(name);
        doc.gRadioData.EmbMsg.Line1.assignWithNul("ABC");
        open();
        QLineEdit* box = w->Text1[0];
        box->setFocus();
        box->end(false);
        Key(box, Qt::Key_Backspace);
        put(box, QString::fromUtf8("dé"));
        EXPECT_EQ(box->text(), "ABd");
        put(box, QString::fromUtf8("é"));  // nothing the line takes
        EXPECT_EQ(box->text(), "ABd");
        test::Undo(box);
        EXPECT_EQ(box->text(), "AB");
        test::Undo(box);
        EXPECT_EQ(box->text(), "ABC");
    }
}

// A character above 127 that a file put in a line stays while the user keeps
// it, but none can be added, also once a shown one has been removed.
TEST_F(EmbMsgFixture, ALineFromAFileWithOtherBytesStaysEditableButTakesNoneMore) {
    doc.gRadioData.EmbMsg.Line2.assignWithNul("caf\xe9");
    open();
    QLineEdit* box = w->Text1[1];
    EXPECT_EQ(box->text(), QString::fromUtf8("café"));
    box->setFocus();
    box->end(false);
    Type(box, "!");
    EXPECT_EQ(box->text(), QString::fromUtf8("café!"));
    w->commitPendingEdit();
    EXPECT_EQ(doc.gRadioData.EmbMsg.Line2.raw().substr(0, 6), std::string("caf\xe9!") + '\0');

    doc.gRadioData.EmbMsg.Line1.assignWithNul("ab\xe9" "cd");
    open();
    box = w->Text1[0];
    box->setFocus();
    box->setCursorPosition(3);
    Key(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "abcd");
    Type(box, QString::fromUtf8("ü"));
    test::Drop(box, QString::fromUtf8("é"));
    EXPECT_EQ(box->text(), "abcd");
    w->commitPendingEdit();
    EXPECT_EQ(doc.gRadioData.EmbMsg.Line1.raw().substr(0, 5), std::string("abcd") + '\0');
}

// A byte the code page cannot show (here GB18030's lone 0x80 and a lead byte
// at the end) stays that byte when the user edits the rest of the line, and
// counts as the one byte it takes of the line's 32.
TEST_F(EmbMsgFixture, AnEditedLineKeepsTheBytesItCannotShow) {
    doc.gRadioData.EmbMsg.Line1.assignWithNul("ab\x80" "cd\x81");
    const std::string full = "\x80\x80\x80\x80\x80\x80\x80\x80" + std::string(23, 'x') + "y";
    doc.gRadioData.EmbMsg.Line2.assign(full);
    open(CodePage::GB18030);
    QLineEdit* box = w->Text1[0];
    box->setFocus();
    box->end(false);
    Type(box, "!");
    w->commitPendingEdit();
    EXPECT_EQ(doc.gRadioData.EmbMsg.Line1.raw().substr(0, 8), std::string("ab\x80" "cd\x81!") + '\0');

    box = w->Text1[1];
    box->setFocus();
    box->end(false);
    Key(box, Qt::Key_Backspace);
    Type(box, "zz");  // one byte is free
    w->commitPendingEdit();
    EXPECT_EQ(doc.gRadioData.EmbMsg.Line2.raw(), full.substr(0, 31) + "z");
}

// Undo brings back a byte the code page cannot show, and no key joins such a
// byte into another character ("c" after the lead byte 0xB0 would).
TEST_F(EmbMsgFixture, UndoBringsBackAKeptByteAndNoKeyJoinsIt) {
    doc.gRadioData.EmbMsg.Line1.assignWithNul("ab\xB0");
    open(CodePage::GB18030);
    QLineEdit* box = w->Text1[0];
    box->setFocus();
    box->end(false);
    Type(box, "c1");
    Key(box, Qt::Key_Backspace);
    Key(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "ab");
    Key(box, Qt::Key_Z, {}, Qt::ControlModifier);
    w->commitPendingEdit();
    EXPECT_EQ(doc.gRadioData.EmbMsg.Line1.raw().substr(0, 5), std::string("ab\xB0" "1") + '\0');
}

}  // namespace
}  // namespace tmk
