// The setup tool's read and write against the simulated radio on a virtual
// clock: the frames on the wire, the model check, time-outs, refusals and
// replies that do not answer the request.
#include <gtest/gtest.h>

#include <functional>

#include "platform/code_page.h"
#include "setup_harness.h"
#include "setuptool/setup_texts.h"
#include "setuptool/text_rules.h"

using namespace tmk;
using namespace tmk::setuptool;
using tmk::test::SetupRig;
namespace sf = tmk::setuptool::frames;

namespace {

std::vector<std::pair<char, int>> ReadRoad() {
    std::vector<std::pair<char, int>> v;
    for (int a = 0x1A10; a <= 0x1B10; a += 16) v.emplace_back('R', a);
    return v;
}

std::vector<std::pair<char, int>> WriteRoad() {
    std::vector<std::pair<char, int>> v = {{'R', 0x1A10}, {'R', 0x1A40}, {'R', 0x1B00}, {'R', 0x1B10}, {'R', 0x0A50},
                                           {'W', 0x0A50}};
    for (int a : kWrittenInfoBlocks) v.emplace_back('W', a);
    return v;
}

int LinkWords(const tmk::test::FakeLink& link) {
    int n = 0;
    for (const auto& [t, f] : link.written) n += f == sf::SetupLinkCmd();
    return n;
}

}  // namespace

TEST(SetupSession, ReadTakesTheWholeAreaIntoTheWindow) {
    SetupRig rig;
    rig.radio.putText(0x1AA0, 96, "fixed the squelch");
    rig.session.Command1_Click();
    ASSERT_TRUE(rig.run());
    EXPECT_EQ(rig.accesses(), ReadRoad());
    EXPECT_EQ(rig.radio.sessionsEnded(), 1);
    EXPECT_EQ(rig.prompter.texts(), std::vector<std::string>{"Read Complete!"});
    EXPECT_EQ(rig.prompter.log[0].title, "TMK27PSetO");
    EXPECT_FALSE(rig.link.isOpen());
    EXPECT_EQ(rig.session.gCommType, 0);
    EXPECT_EQ(rig.session.gInfoAddr, 0x1A00);
    EXPECT_EQ(rig.window.view.text[1], "SIM-000001");
    EXPECT_EQ(rig.window.view.text[4], "fixed the squelch");
    EXPECT_EQ(rig.window.view.text[0], "CN01");
    EXPECT_EQ(rig.st.gRadioInfo.FMRadio, 1);
    EXPECT_EQ(rig.st.gRadioInfo.Factory, 1);
    for (int a = 0x1A10; a <= 0x1B1F; ++a) EXPECT_EQ(rig.st.gInfoImage.at(a), rig.radio.memory[a]) << std::hex << a;
    // The wire: link word, then requests with a threshold of 22, then "END".
    EXPECT_EQ(rig.link.written.front().second, (sf::Bytes{'F', 'A', 'L', 'T', 'O', 'R', 'Y'}));
    EXPECT_EQ(rig.link.written[1].second, (sf::Bytes{0x52, 0x1A, 0x10, 0x10}));
    EXPECT_EQ(rig.link.written.back().second, (sf::Bytes{'E', 'N', 'D'}));
}

TEST(SetupSession, OtherModelEndsAfterTheModelCheckInEitherOperation) {
    for (const int type : {1, 2}) {
        SetupRig rig;
        rig.st.gLanguage = Language::Chinese;
        rig.radio.putText(0x1A11, 5, "RN999");
        const auto before = rig.st.gRadioInfo;
        const auto memory = rig.radio.memory;
        type == 1 ? rig.session.Command1_Click() : rig.session.Command2_Click();
        rig.run();
        const auto road = WriteRoad();
        const std::vector<std::pair<char, int>> expected =
            type == 1 ? std::vector<std::pair<char, int>>{{'R', 0x1A10}}
                      : std::vector<std::pair<char, int>>(road.begin(), road.begin() + 5);
        EXPECT_EQ(rig.accesses(), expected);
        EXPECT_EQ(rig.radio.sessionsEnded(), 1);
        EXPECT_EQ(rig.prompter.texts(), std::vector<std::string>{"机型错误!"});
        EXPECT_EQ(rig.radio.memory, memory);
        EXPECT_EQ(rig.window.takes, 0);
        if (type == 1) {
            EXPECT_EQ(rig.st.gRadioInfo, before);
        }
        EXPECT_FALSE(rig.link.isOpen());
    }
}

TEST(SetupSession, WriteSendsIdentityBlockAndEightBlocksAndRaisesTheSerialNumber) {
    SetupRig rig;
    for (int i = 0; i < 16; ++i) rig.radio.memory[0x0A50 + i] = static_cast<uint8_t>(0xA0 + i);
    const auto memory = rig.radio.memory;
    auto& v = rig.window.view;
    v.bandText = "400 - 480 MHz";
    v.text[1] = "2026121700000001";
    rig.window.type(8, "NEW DEALER");
    rig.window.type(9, "2026-12-01");
    rig.window.type(11, "Li");
    v.text[2] = "never sent";
    rig.prompter.answers.push_back(PromptAnswer::OK);  // the band differs from the radio's
    rig.session.Command2_Click();
    ASSERT_TRUE(rig.run());
    EXPECT_EQ(rig.accesses(), WriteRoad());
    EXPECT_EQ(rig.prompter.texts(),
              (std::vector<std::string>{"Frequencys is different. Overwrite?", "Write Complete!"}));
    EXPECT_EQ(rig.link.opens, 2);  // closed around the protect step
    // The band byte in both places; the identity block otherwise as read.
    EXPECT_EQ(rig.radio.memory[0x0A56], 2);
    EXPECT_EQ(rig.radio.memory[0x1A16], 2);
    for (int a = 0x0A50; a < 0x0A60; ++a) {
        if (a == 0x0A56) continue;
        EXPECT_EQ(rig.radio.memory[a], memory[a]);
    }
    EXPECT_EQ(rig.radio.memory[0x1A10], 0xE5);  // option flags with bits 5-7 as read
    const auto text = [&](int a, int n) {
        std::string s(reinterpret_cast<const char*>(&rig.radio.memory[a]), n);
        return s;
    };
    EXPECT_EQ(text(0x1A60, 16), std::string("NEW DEALER\0\0\0\0\0\0", 16));
    EXPECT_EQ(text(0x1A90, 4), std::string("Li\0\0", 4));
    EXPECT_EQ(text(0x1A20, 16), text(0x1A20, 16).substr(0, 10) + std::string(6, '\0'));
    EXPECT_EQ(text(0x1A20, 10), "SIM-000001");  // the serial block is never sent
    EXPECT_EQ(text(0x1A30, 16), std::string(16, '\0'));
    EXPECT_EQ(rig.window.view.text[1], "2026121700000002");
    EXPECT_EQ(rig.dialog.shown.size(), 0u);  // password unchanged: no protect dialog
}

TEST(SetupSession, AWriteBeforeAnyReadGivesTheRadioBackWhatTheUserDidNotType) {
    SetupRig rig;
    rig.st.texts = {};  // the window as it started: nothing read, nothing typed
    rig.radio.putText(0x1A4C, 4, "1234");
    rig.radio.putText(0x1A70, 16, "2025-01-01");
    rig.radio.putText(0x1A80, 16, "2025-02-02");
    rig.radio.putText(0x1A90, 16, "Wang");
    rig.radio.putText(0x1B00, 16, "pet");
    rig.radio.putText(0x1B10, 8, "rex");
    const auto before = rig.radio.memory;
    rig.window.type(11, "Li");  // the seller is all the user typed
    rig.session.Command2_Click();
    ASSERT_TRUE(rig.run());
    EXPECT_EQ(rig.prompter.texts(), std::vector<std::string>{"Write Complete!"});
    auto road = WriteRoad();
    road.insert(road.begin() + 4, {{'R', 0x1A60}, {'R', 0x1A70}, {'R', 0x1A80}});
    EXPECT_EQ(rig.accesses(), road);
    EXPECT_TRUE(rig.dialog.shown.empty());  // the radio's password is not changed: no protect step
    for (int a = 0x1A10; a <= 0x1B1F; ++a)
        if (a < 0x1A90 || a >= 0x1AA0) {
            ASSERT_EQ(rig.radio.memory[a], before[a]) << std::hex << a;
        }
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&rig.radio.memory[0x1A90]), 3), std::string("Li\0", 3));
    // The window shows what it showed before: what the user typed, and the
    // boxes nobody touched as they started, never this radio's own texts.
    EXPECT_EQ(rig.window.view.text[8], "");
    EXPECT_EQ(rig.window.view.text[12], "");
    EXPECT_EQ(rig.window.view.text[11], "Li");
    // So the next radio of the series is treated alike: it gets what the user
    // typed and keeps its own password and texts, none of the first radio's.
    rig.radio.putText(0x1A4C, 4, "");
    rig.radio.putText(0x1A60, 16, "OTHER SHOP");
    rig.radio.putText(0x1A70, 16, "");
    rig.radio.putText(0x1A80, 16, "2024-03-03");
    rig.radio.putText(0x1A90, 16, "Zhao");
    const auto next = rig.radio.memory;
    rig.session.Command2_Click();
    ASSERT_TRUE(rig.run());
    auto second = rig.accesses();
    second.erase(second.begin(), second.begin() + static_cast<long>(road.size()));
    EXPECT_EQ(second, road);
    EXPECT_TRUE(rig.dialog.shown.empty());
    for (int a = 0x1A10; a <= 0x1B1F; ++a)
        if (a < 0x1A90 || a >= 0x1AA0) {
            ASSERT_EQ(rig.radio.memory[a], next[a]) << std::hex << a;
        }
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&rig.radio.memory[0x1A90]), 3), std::string("Li\0", 3));
}

// A read, then a write with nothing changed: every text goes back as the
// bytes that were read, whatever the screen made of it (a code page cannot
// show every byte a radio holds) and whatever follows a text's end.
TEST(SetupSession, AWriteGivesBackEveryTextNobodyChangedByteForByte) {
    struct Case {
        const char* name;
        Language lang;
        int addr;
        std::string bytes;
        int box;  // the box that shows it, -1 for none
    };
    const Case cases[] = {
        {"dealer code without a Windows-1252 character", Language::English, 0x1A60, "AB\x81\x9D" "CD", 8},
        {"dealer code ending in a lone lead byte", Language::Chinese, 0x1A60, "ABCDEFGHIJKLMNO\xB0", 8},
        {"stock date holding 0x80", Language::Chinese, 0x1A70, "2025\x80" "01", 9},
        {"seller of control characters, blanks at its end", Language::English, 0x1A90, "A\x01\x1F\x7F" "B  ", 11},
        {"sell date with bytes after its end", Language::English, 0x1A80, std::string("2025\0junk\xFF", 10), 10},
        {"password of a character and a lone lead byte", Language::Chinese, 0x1A4C, std::string("\xC3\xDC\xC2\0", 4), 12},
        {"protect answer holding 0xFF", Language::English, 0x1B10, "abcde\xFF" "gh", -1},
        {"protect question ending in a lone lead byte", Language::Chinese, 0x1B00, "pet\xB0", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetupRig rig;
        rig.st.texts = {};
        rig.st.gLanguage = c.lang;
        std::copy(c.bytes.begin(), c.bytes.end(), rig.radio.memory.begin() + c.addr);
        rig.session.Command1_Click();
        ASSERT_TRUE(rig.run());
        // What a box gives back is its text through the code page.
        const CodePage page = CodePageOf(c.lang);
        if (c.box >= 0) {
            auto& shown = rig.window.view.text[static_cast<std::size_t>(c.box)];
            shown = BoxBytes(BoxText(shown, page), page);
        }
        const auto before = rig.radio.memory;
        rig.session.Command2_Click();
        ASSERT_TRUE(rig.run());
        EXPECT_EQ(rig.prompter.texts(), (std::vector<std::string>{"Read Complete!", "Write Complete!"}));
        EXPECT_TRUE(rig.dialog.shown.empty());
        std::vector<int> changed;
        for (int a = 0x1A10; a <= 0x1B1F; ++a)
            if (rig.radio.memory[a] != before[a]) changed.push_back(a);
        EXPECT_EQ(changed, std::vector<int>{});
    }
}

// Read from one radio, written to the next without a change: the next radio
// gets the texts as they were read from the first, byte for byte; a text
// the user typed is encoded from its box.
TEST(SetupSession, TheNextRadioGetsTheTextsAsTheyWereRead) {
    SetupRig rig;
    rig.st.texts = {};
    const std::string dealer = "AB\x81\x9D" "CD";
    std::copy(dealer.begin(), dealer.end(), rig.radio.memory.begin() + 0x1A60);
    rig.radio.putText(0x1A70, 16, "2024-05-05");
    rig.session.Command1_Click();
    ASSERT_TRUE(rig.run());
    rig.window.view.text[8] = "AB??CD";  // as the screen gives it back
    rig.radio.putText(0x1A60, 16, "NEXT RADIO");
    rig.radio.putText(0x1A70, 16, "2026-01-01");
    rig.window.type(11, "Li");
    rig.session.Command2_Click();
    ASSERT_TRUE(rig.run());
    const auto text = [&](int a, int n) { return std::string(reinterpret_cast<const char*>(&rig.radio.memory[a]), n); };
    EXPECT_EQ(text(0x1A60, 16), dealer + std::string(10, '\0'));
    EXPECT_EQ(text(0x1A70, 16), "2024-05-05" + std::string(6, '\0'));
    EXPECT_EQ(text(0x1A90, 3), std::string("Li\0", 3));
}

// An edit that brings a box back to what it showed for its bytes leaves the
// bytes as read (here the bytes after the sell date's end); a box left
// changed, or an empty date box given today's date on the focus, is written
// from its text.
TEST(SetupSession, AnEditUndoneGivesBackTheBytesAndTodaysDateIsTheUsers) {
    SetupRig rig;
    rig.st.texts = {};
    const std::string sellDate("2025\0junk\xFF", 10);
    std::copy(sellDate.begin(), sellDate.end(), rig.radio.memory.begin() + 0x1A80);
    rig.session.Command1_Click();
    ASSERT_TRUE(rig.run());
    ASSERT_EQ(rig.window.view.text[10], "2025");
    rig.window.type(10, "202");
    rig.window.type(10, "2025");
    rig.window.type(11, "Li");
    // Today's date goes only into an empty stock or sell date box.
    EXPECT_EQ(TextOnFocus(rig.st.texts, 10, "2025", "2026-12-17"), std::nullopt);
    EXPECT_EQ(TextOnFocus(rig.st.texts, 8, "", "2026-12-17"), std::nullopt);
    const auto today = TextOnFocus(rig.st.texts, 9, "", "2026-12-17");
    ASSERT_EQ(today, "2026-12-17");
    rig.window.view.text[9] = *today;
    rig.session.Command2_Click();
    ASSERT_TRUE(rig.run());
    EXPECT_EQ(rig.prompter.texts(), (std::vector<std::string>{"Read Complete!", "Write Complete!"}));
    const auto text = [&](int a, int n) { return std::string(reinterpret_cast<const char*>(&rig.radio.memory[a]), n); };
    EXPECT_EQ(text(0x1A80, 10), sellDate);
    EXPECT_EQ(text(0x1A90, 3), std::string("Li\0", 3));
    EXPECT_EQ(text(0x1A70, 11), std::string("2026-12-17\0", 11));
}

// A new password that the protect step refuses (the radio's question is not
// answered) leaves the radio its own password: the bytes it was read as, not
// the text they show (erased bytes, bytes after its end).
TEST(SetupSession, APasswordChangeTheProtectStepRefusesGivesTheRadioBackItsBytes) {
    for (const std::string& password : {std::string("12\xFF\xFF"), std::string("7\0" "56", 4)}) {
        SCOPED_TRACE(password);
        SetupRig rig;
        rig.st.texts = {};
        std::copy(password.begin(), password.end(), rig.radio.memory.begin() + 0x1A4C);
        rig.radio.putText(0x1B00, 16, "pet");
        rig.radio.putText(0x1B10, 8, "rex");
        const auto before = rig.radio.memory;
        rig.session.Command1_Click();
        ASSERT_TRUE(rig.run());
        rig.window.type(12, "9999");
        rig.session.Command2_Click();  // the protect dialog is cancelled
        ASSERT_TRUE(rig.run());
        EXPECT_EQ(rig.prompter.texts(), (std::vector<std::string>{"Read Complete!", "Protect PassWord Answer Error!",
                                                                  "Write Complete!"}));
        EXPECT_EQ(rig.dialog.shown.size(), 1u);
        for (int a = 0x1A10; a <= 0x1B1F; ++a) ASSERT_EQ(rig.radio.memory[a], before[a]) << std::hex << a;
    }
}

TEST(SetupSession, AMissingReplyIsRecoveredByTheLinkWordAndTheSameRequestAgain) {
    for (const int silentFrame : {2, 5, 18}) {  // first block, a middle block, the last block
        SetupRig rig;
        rig.radio.faults.silentAt = silentFrame;
        rig.session.Command1_Click();
        ASSERT_TRUE(rig.run());
        EXPECT_EQ(rig.prompter.texts(), std::vector<std::string>{"Read Complete!"}) << silentFrame;
        EXPECT_EQ(LinkWords(rig.link), 2);
        // Every block was read once it was answered: the image is the radio's.
        for (int a = 0x1A10; a <= 0x1B1F; ++a) ASSERT_EQ(rig.st.gInfoImage.at(a), rig.radio.memory[a]) << silentFrame;
        const auto acc = rig.accesses();
        EXPECT_EQ(acc.size(), 18u);
    }
}

TEST(SetupSession, RepliesForAnotherBlockOrWithAWrongSumAreNotTaken) {
    for (const bool wrongAddr : {true, false}) {
        SetupRig rig;
        (wrongAddr ? rig.radio.faults.wrongAddrAt : rig.radio.faults.badSumAt) = 4;  // the 0x1A30 request
        rig.session.Command1_Click();
        ASSERT_TRUE(rig.run());
        EXPECT_EQ(rig.prompter.texts(), std::vector<std::string>{"Read Complete!"});
        for (int a = 0x1A10; a <= 0x1B1F; ++a) ASSERT_EQ(rig.st.gInfoImage.at(a), rig.radio.memory[a]);
    }
}

TEST(SetupSession, WriteRecoversFromASilentPreReadWithoutSendingUnreadBlocks) {
    SetupRig rig;
    for (int i = 0; i < 16; ++i) rig.radio.memory[0x0A50 + i] = static_cast<uint8_t>(0x30 + i);
    auto identity = std::vector<uint8_t>(rig.radio.memory.begin() + 0x0A50, rig.radio.memory.begin() + 0x0A60);
    identity[6] = 4;  // the band byte, from the radio's 0x1A16
    rig.radio.faults.silentAt = 6;  // the identity block request
    rig.session.Command2_Click();
    ASSERT_TRUE(rig.run());
    EXPECT_EQ(rig.prompter.texts(), std::vector<std::string>{"Write Complete!"});
    // The identity block went back as read, with the band byte.
    EXPECT_EQ(std::vector<uint8_t>(rig.radio.memory.begin() + 0x0A50, rig.radio.memory.begin() + 0x0A60), identity);
}

TEST(SetupSession, ARefusedFrameIsSentAgainAtMostThreeTimes) {
    {
        SetupRig rig;
        rig.radio.faults.refuseAt = 8;  // the first information block (0x1A10)
        rig.session.Command2_Click();
        ASSERT_TRUE(rig.run());
        EXPECT_EQ(rig.prompter.texts(), std::vector<std::string>{"Write Complete!"});
        auto expected = WriteRoad();
        expected.insert(expected.begin() + 6, {'W', 0x1A10});
        EXPECT_EQ(rig.accesses(), expected);
    }
    {
        SetupRig rig;
        rig.radio.faults.refuseAt = -1;  // every data frame and end word
        rig.session.Command2_Click();
        ASSERT_TRUE(rig.run());
        EXPECT_EQ(rig.prompter.texts(), std::vector<std::string>{"Communication Error!"});
        const auto acc = rig.accesses();
        ASSERT_EQ(acc.size(), 9u);  // five reads, then the identity block four times
        for (std::size_t i = 5; i < 9; ++i) EXPECT_EQ(acc[i], std::make_pair('W', 0x0A50));
        EXPECT_FALSE(rig.link.isOpen());
        EXPECT_EQ(rig.session.gCommType, 0);
    }
}

TEST(SetupSession, SilenceEndsWithCommunicationError) {
    {   // no answer to the link word: 31 link words 100 ms apart
        SetupRig rig;
        rig.radio.faults.silentAt = -1;
        rig.session.Command1_Click();
        ASSERT_TRUE(rig.run());
        EXPECT_EQ(LinkWords(rig.link), 31);
        EXPECT_EQ(rig.clock.now(), 3100);
        EXPECT_EQ(rig.prompter.texts(), std::vector<std::string>{"Communication Error!"});
        EXPECT_FALSE(rig.link.isOpen());
    }
    {   // the radio goes quiet in the middle: the link word after the time-out stays unanswered
        SetupRig rig;
        rig.radio.faults.silentAt = 4;
        rig.radio.faults.silentUntil = 1000;
        rig.session.Command1_Click();
        ASSERT_TRUE(rig.run());
        EXPECT_EQ(rig.prompter.texts(), std::vector<std::string>{"Communication Error!"});
        EXPECT_EQ(rig.st.gRadioInfo, InitDefaultRecord({2026, 12, 17, "2026-12-17"}));  // record unchanged
    }
}

TEST(SetupSession, StartWithoutPortOrWithAPortThatWillNotOpen) {
    {
        SetupRig rig;
        rig.st.gComPort = 0;
        rig.window.firstPort = 3;
        rig.session.Command1_Click();
        EXPECT_EQ(rig.prompter.texts(), std::vector<std::string>{"No Com Port!"});
        EXPECT_EQ(rig.st.gComPort, 3);
        EXPECT_TRUE(rig.link.written.empty());
        EXPECT_EQ(rig.session.gCommType, 0);
    }
    for (const int op : {1, 2}) {  // no port listed at all; the chosen one stays chosen
        SetupRig rig;
        rig.window.firstPort = 0;
        op == 1 ? rig.session.Command1_Click() : rig.session.Command2_Click();
        EXPECT_EQ(rig.prompter.texts(), std::vector<std::string>{"No Com Port!"});
        EXPECT_EQ(rig.st.gComPort, 9);
        EXPECT_EQ(rig.link.opens, 0);
        EXPECT_EQ(rig.session.gCommType, 0);
        EXPECT_FALSE(rig.session.running());
    }
    {
        SetupRig rig;
        rig.link.failOpen = true;
        rig.session.Command2_Click();
        ASSERT_EQ(rig.prompter.log.size(), 1u);
        EXPECT_EQ(rig.prompter.log[0].text, "Cannot Open Communication Port.");
        EXPECT_EQ(rig.prompter.log[0].icon, PromptIcon::Critical);
        EXPECT_EQ(rig.session.gCommType, 0);
        EXPECT_TRUE(rig.link.written.empty());
    }
}

TEST(SetupSession, ReadOrWritePressedWhileAnOperationRunsStartsNothing) {
    for (const int first : {1, 2}) {
        SetupRig rig;
        rig.window.type(8, "TYPED");
        first == 1 ? rig.session.Command1_Click() : rig.session.Command2_Click();
        EXPECT_TRUE(rig.session.running());
        rig.clock.runUntil([&] { return rig.radio.accesses().size() >= 3; }, 10000);
        rig.session.Command1_Click();
        rig.session.Command2_Click();
        ASSERT_TRUE(rig.run());
        EXPECT_FALSE(rig.session.running());
        EXPECT_EQ(rig.prompter.texts(), std::vector<std::string>{first == 1 ? "Read Complete!" : "Write Complete!"});
        EXPECT_EQ(rig.link.opens, first == 1 ? 1 : 2);  // a write reopens once, after the protect step
        EXPECT_EQ(rig.accesses(), first == 1 ? ReadRoad() : WriteRoad());
        EXPECT_EQ(TrimNullStr(rig.st.gRadioInfo.DealerCode), first == 1 ? "DEALER" : "TYPED");
    }
}

TEST(SetupSession, ThePortIsReopenedAfterTheProtectStepOrTheWriteEndsInOrder) {
    struct HookDialog : test::FakeProtectDialog {
        std::function<void()> hook;
        std::optional<ProtectEntry> show(bool newMode, const ProtectEntry& initial) override {
            if (hook) hook();
            return FakeProtectDialog::show(newMode, initial);
        }
    };
    for (const bool fail : {false, true}) {
        SetupRig rig;
        HookDialog dialog;
        SetupSession session{rig.st, rig.link, rig.linkTimer, rig.waitTimer, rig.window, rig.prompter, dialog, rig.memory};
        dialog.entries.push_back(ProtectEntry{"q", "a"});
        dialog.hook = [&] {
            EXPECT_FALSE(rig.link.isOpen());  // closed while the dialog is open
            rig.st.gComPort = 5;              // the port list moved on meanwhile
            rig.link.failOpen = fail;
        };
        rig.window.type(12, "12");  // a password for a radio without one: a new question
        session.Command2_Click();
        rig.clock.runUntil([&] { return session.gCommType == 0; }, 60000);
        ASSERT_EQ(dialog.shown.size(), 1u);
        EXPECT_EQ(rig.link.settings.port, 9);
        EXPECT_FALSE(rig.link.isOpen());
        if (fail) {
            EXPECT_EQ(rig.prompter.texts(), std::vector<std::string>{"Cannot Open Communication Port."});
            for (const auto& a : rig.accesses()) EXPECT_EQ(a.first, 'R');
        } else {
            EXPECT_EQ(rig.prompter.texts(), std::vector<std::string>{"Write Complete!"});
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(&rig.radio.memory[0x1B10]), 2), std::string("a\0", 2));
        }
    }
}

TEST(SetupSession, EveryFailedOperationLetsGoOfThePort) {
    struct Case {
        const char* name;
        int op;  // 1 read, 2 write
        std::function<void(SetupRig&)> fault;
        const char* message;
    };
    const Case cases[] = {
        {"port will not open", 1, [](SetupRig& r) { r.link.failOpen = true; }, "Cannot Open Communication Port."},
        {"no answer to the link word", 2, [](SetupRig& r) { r.radio.faults.silentAt = -1; }, "Communication Error!"},
        {"another model", 1, [](SetupRig& r) { r.radio.putText(0x1A11, 5, "RN999"); }, "Model Type Error!"},
        {"another model, write", 2, [](SetupRig& r) { r.radio.putText(0x1A11, 5, "RN999"); }, "Model Type Error!"},
        {"every frame refused", 2, [](SetupRig& r) { r.radio.faults.refuseAt = -1; }, "Communication Error!"},
        {"silent in the middle of a write", 2,
         [](SetupRig& r) {
             r.radio.faults.silentAt = 9;
             r.radio.faults.silentUntil = 100000;
         },
         "Communication Error!"},
        {"the device goes away", 1, [](SetupRig& r) { r.link.dropAfterWrites = 4; }, "Communication Error!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetupRig rig;
        c.fault(rig);
        c.op == 1 ? rig.session.Command1_Click() : rig.session.Command2_Click();
        rig.run();
        EXPECT_FALSE(rig.session.running());
        EXPECT_FALSE(rig.link.isOpen());
        ASSERT_FALSE(rig.prompter.texts().empty());
        EXPECT_EQ(rig.prompter.texts().back(), c.message);
    }
}

