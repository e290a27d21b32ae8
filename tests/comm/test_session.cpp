/*
 * Drives a radio session from the command to its end against a simulated radio, on a virtual
 * clock, so timeouts pass without real waiting. The session's frames go through the link to the
 * radio, the timers follow the same clock, and the prompter and host take the place of the user
 * and the windows. A test prepares the radio's content or faults, starts a read, a write or an
 * information read, and where the session goes on calls run() until it stops. It then checks the
 * messages, the radio's access list, the frames written, the document and the port.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "shell/radio/radio_steps.h"
#include "comm/image_build.h"
#include "comm/image_map.h"
#include "session_harness.h"
#include "setuptool/setup_harness.h"
#include "support/scripted_prompter.h"

namespace tmk {
namespace {

using test::FakeLink;
using test::FakeTimer;
using test::RecordingHost;
using test::ScriptedPrompter;
using test::VirtualClock;

// Copies each frame it is handed, with its direction, in the order of the calls. The password
// tests search these bytes after the session has ended.
struct Redactions : FrameTrace {
    std::vector<std::pair<bool, frames::Bytes>> frames;
    void frame(bool sent, const frames::Bytes& b) override { frames.emplace_back(sent, b); }
};

// The number is narrowed to int16_t and also forms the name, so Channel(12, "477.12500") has No 12
// and the name "CH12". Fields not set here keep the values a new CHInfoRec has.
CHInfoRec Channel(int no, const char* rx) {
    CHInfoRec ch;
    ch.No = static_cast<int16_t>(no);
    ch.InUse = 1;
    ch.RxFre = rx;
    ch.Offset = "0.00000";
    ch.CHName.assignWithNul("CH" + std::to_string(no));
    return ch;
}

// The session is declared last and so destroyed first, while the link, timers, document, prompter
// and host it was built on still exist. The clock and radio come before the link for the same
// reason.
class SessionTest : public ::testing::Test {
protected:
    VirtualClock clock;
    sim::SimRadio radio;
    FakeLink link{clock, radio};
    FakeTimer linkTimer{clock}, waitTimer{clock};
    Document doc;
    CommSettings settings;
    std::string password;
    RadioInfoRec info;
    std::array<int16_t, 6> flags{};
    ScriptedPrompter prompter;
    RecordingHost host;
    Redactions trace;
    std::unique_ptr<RadioSession> session;

    // The table tests call this again for each case. It assigns new values into the existing
    // objects, because the link was built on this very radio and the session on this document and
    // host. The clock, password, settings, link.failOpen and link.dropAfterWrites keep their
    // values, so a test that changes them between cases must set them itself.
    void SetUp() override {
        // Tables of cases start each case afresh here.
        radio = sim::SimRadio();
        host = RecordingHost();
        prompter.log.clear();
        prompter.answers.clear();
        trace.frames.clear();
        link.written.clear();
        link.bytesIn = link.bytesOut = 0;
        link.opens = 0;
        doc = Document();
        doc.gRadioData.CHCount = 3;
        doc.gRadioData.CH[0] = Channel(2, "476.42500");
        doc.gRadioData.CH[1] = Channel(1, "476.45000");
        doc.gRadioData.CH[2] = Channel(100, "477.00000");
        doc.gRadioData.VFO = Channel(0, "476.50000");
        doc.gRadioData.OptFeat.AutodialMem = 1;
        // Copied after the last change to gRadioData, so that the working record and the file's
        // record start out equal.
        doc.gRadioDataFile = doc.gRadioData;
        session.reset();  // the old engine lets go of the link before the new one takes it
        session = std::make_unique<RadioSession>(
            SessionContext{doc, [this] { return settings; }, password, info, flags, [] { return Language::English; },
                           prompter, host},
            link, linkTimer, waitTimer);
        session->setTrace(&trace);
        // The new RecordingHost assigned above has lost its pointer to the session, so it is set
        // again once the new session exists.
        host.session = session.get();
    }

    // Runs the session to its end; false when it did not end within `limitMs`.
    bool run(int64_t limitMs = 60000) {
        // The limit counts from the present virtual time, since the clock is not set back between
        // sessions. A second run in the same test therefore gets its full time.
        return clock.runUntil([&] { return !session->running(); }, clock.now() + limitMs);
    }

    std::vector<std::string> texts() const { return prompter.texts(); }
    // A negative address counts every frame with that letter. The size test comes first, so a
    // frame of fewer than four bytes is never indexed or passed to FrameAddress.
    int countWritten(uint8_t letter, int addr = -1) const {
        return static_cast<int>(std::count_if(link.written.begin(), link.written.end(), [&](const auto& w) {
            return w.second.size() >= 4 && w.second[0] == letter && (addr < 0 || frames::FrameAddress(w.second) == addr);
        }));
    }
};

TEST_F(SessionTest, FullReadFillsTheImageAndReplacesTheDocument) {
    radio.memory.fill(0);
    RadioDataRec sent;
    sent.CHCount = 2;
    sent.CH[0] = Channel(5, "476.62500");
    sent.CH[1] = Channel(12, "477.12500");
    sent.CH[1].DecCode = 200;
    sent.VFO = Channel(0, "476.00625");
    sent.OptFeat.AutodialMem = 3;
    sent.Model.ModelCode = "RN572";
    sent.Model.BandIndex = 1;
    RadioImage img{};
    BuildRadioImage(sent, img);
    std::copy(img.begin(), img.end(), radio.memory.begin());
    radio.memory[0x19F5] = 0x5A;  // read, never written
    // Set after the image is copied in, because the copy also covers the identity block at 0x0A50,
    // from which the radio reports its band.
    radio.setIdentity({.band = 1});

    ReadFromRadio(*session);
    ASSERT_TRUE(run());
    EXPECT_EQ(texts(), (std::vector<std::string>{"Read data from radio.\r\nDo you wish continue?", "Read Data Completed."}));
    EXPECT_TRUE(std::equal(radio.memory.begin(), radio.memory.begin() + 0x1A00, session->gRadioImage().begin()));
    // The total is exact in both directions, so a single repeated or additional frame would change
    // it.
    EXPECT_EQ(link.bytesOut + link.bytesIn, 7797);
    EXPECT_EQ(countWritten('R'), 105);  // the password block and 104 memory blocks
    ASSERT_EQ(radio.accesses().size(), 105u);
    EXPECT_EQ(radio.accesses()[0].addr, 0x1A40);
    // Access 0 is the password block, so memory block i is access 1 + i. The last one, i = 103,
    // starts at 103 * 64 = 0x19C0 and ends at 0x1A00, the end of the range compared above.
    for (int i = 0; i < 104; ++i) {
        EXPECT_EQ(radio.accesses()[1 + i].addr, i * 64);
        EXPECT_EQ(radio.accesses()[1 + i].len, 64);
    }
    EXPECT_EQ(doc.gRadioData.CHCount, 2);
    EXPECT_EQ(doc.gRadioData.CH[1].No, 12);
    EXPECT_EQ(doc.gRadioData.CH[1].DecCode, 200);
    EXPECT_EQ(doc.gRadioData.OptFeat.AutodialMem, 3);
    EXPECT_EQ(doc.gBandStr, "245 - 246 MHz");
    EXPECT_EQ(doc.gRadioData.Model.BandIndex, 1);
    EXPECT_EQ(doc.gFileName, "new.dat");
    EXPECT_TRUE(doc.gIsNewFile);
    EXPECT_EQ(host.readsApplied, 1);
    EXPECT_EQ(host.childClosings, 2);
    EXPECT_EQ(host.unloads, 1);
    // A completed read leaves the last reported percentage at 99, while a completed write reports
    // 100.
    EXPECT_EQ(host.percents.back(), 99);
    EXPECT_FALSE(link.isOpen());
    EXPECT_EQ(session->state().gCommType, 0);
}

TEST_F(SessionTest, FullWriteSendsTheBuiltImageWithTheDocumentsBand) {
    doc.gBandStr = "136 - 174 MHz";
    radio.setIdentity({.band = 4});
    WriteToRadio(*session);
    ASSERT_TRUE(run());
    EXPECT_EQ(texts().back(), "Write Data Completed.");
    EXPECT_EQ(link.bytesOut + link.bytesIn, 8768);
    // 415 blocks of 16 bytes make 6640 bytes, which is 0x19F0: the write stops there, although a
    // read goes on to 0x1A00.
    EXPECT_EQ(countWritten('W'), 415);
    // Copied after the write, so that whatever the session stored in the document's model is part
    // of the expected image too.
    RadioDataRec expected = doc.gRadioData;
    RadioImage img{};
    BuildRadioImage(expected, img);
    // The identity block goes back with the radio's own bytes and the document's band.
    std::vector<uint8_t> ident(radio.memory.begin() + 0x0A50, radio.memory.begin() + 0x0A5E);
    EXPECT_EQ(ident[0], 'P');
    EXPECT_EQ(std::string(ident.begin() + 1, ident.begin() + 6), "RN572");
    EXPECT_EQ(ident[6], 0);  // band index of "136 - 174 MHz"
    EXPECT_EQ(std::string(ident.begin() + 8, ident.begin() + 12), "V300");
    for (int a = 0; a < 0x19F0; ++a) {
        if (a >= 0x0A50 && a < 0x0A5E) continue;
        ASSERT_EQ(radio.memory[a], img[a]) << std::hex << a;
    }
    // The expression comes to 0xA9: 0x19F0 * 7 ends in 0x90, and 0x19 is added. The first address
    // past the written range must still hold it.
    EXPECT_EQ(radio.memory[0x19F0], static_cast<uint8_t>((0x19F0 * 7 + 0x19) & 0xFF));  // never written
    EXPECT_EQ(doc.gRadioData.Model.BandIndex, 0);
    EXPECT_EQ(host.percents.back(), 100);
    EXPECT_EQ(doc.gRadioData.CHCount, 3);  // a write reloads nothing
}

// The radio reports the band its identity block holds: a write that changes
// the block's band byte is read back as the new band, whether TMK27P wrote the
// document's band or the setup tool wrote the chosen one.
TEST_F(SessionTest, ABandChangingWriteIsTheBandTheNextReadReports) {
    struct Case {
        const char* name;
        std::function<void()> write;
        int16_t band;
        const char* bandStr;
    };
    // The lambdas run only when the loop calls write(), after SetUp has made the session they use.
    // An ASSERT that fails inside one leaves just that lambda, and the checks in the loop still
    // follow.
    const Case cases[] = {
        {"TMK27P's full write", [this] {
             doc.gBandStr = "136 - 174 MHz";
             WriteToRadio(*session);
             ASSERT_TRUE(run());
             EXPECT_EQ(texts().back(), "Write Data Completed.");
             EXPECT_EQ(session->identity().gRadioBandIndex, 4);  // what the radio said before
         }, 0, "136 - 174 MHz"},
        {"the setup tool's write", [this] {
             test::SetupRig setup;  // a radio of the 476 MHz band
             setup.window.view.bandText = "400 - 480 MHz";
             setup.prompter.answers.push_back(PromptAnswer::OK);  // the band differs from the radio's
             setup.session.Command2_Click();
             ASSERT_TRUE(setup.run());
             EXPECT_EQ(setup.prompter.texts().back(), "Write Complete!");
             // The setup rig has a radio of its own. Its memory is carried over so that this
             // fixture's session reads back what the setup tool wrote.
             radio.memory = setup.radio.memory;
         }, 2, "400 - 480 MHz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ASSERT_EQ(radio.identity().band, 4);
        c.write();
        EXPECT_EQ(radio.identity().band, c.band);
        // Neither case expects this string. Without it the first case would still hold "136 - 174
        // MHz" from its own write, and the check below would pass even if the read left the band
        // alone.
        doc.gBandStr = "476 - 477.995 MHz";
        doc.gRadioDataFile = doc.gRadioData;
        prompter.log.clear();
        ReadFromRadio(*session);
        ASSERT_TRUE(run());
        EXPECT_EQ(texts().back(), "Read Data Completed.");
        EXPECT_EQ(session->identity().gRadioBandIndex, c.band);
        EXPECT_EQ(doc.gBandStr, c.bandStr);
        EXPECT_EQ(doc.gRadioData.Model.BandIndex, c.band);
    }
}

TEST_F(SessionTest, InformationReadShowsItsOwnRadiosVersion) {
    const std::string serial = "SN12345";
    std::copy(serial.begin(), serial.end(), radio.memory.begin() + 0x1A20);
    // The serial number has 7 characters, at 0x1A20 to 0x1A26, so the terminating zero belongs at
    // 0x1A27.
    radio.memory[0x1A27] = 0;
    radio.setPassWord("4321");
    radio.setIdentity({.version = "V200"});
    session->BeginInfoRead();
    ASSERT_TRUE(run());
    EXPECT_EQ(link.bytesOut + link.bytesIn, 443);
    ASSERT_TRUE(host.infoShown.has_value());
    // A radio that identifies itself as "V200" is shown as "V100". The refusal message in
    // IdentityRefusalEndsBeforeAnyBlock makes the same change.
    EXPECT_EQ(host.infoShown->Version, "V100");
    EXPECT_EQ(TrimNullStr(info.SerialNo), serial);
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(host.passwordWindows, 0);
    EXPECT_EQ(host.progressRuns, 0);
    EXPECT_TRUE(host.percents.empty());
    // 16 accesses from 0x1A10 to 0x1B00 fit steps of 0x10, as 0x1A10 + 15 * 0x10 = 0x1B00. That
    // range takes in the password block at 0x1A40, which is why the trace is searched below.
    ASSERT_EQ(radio.accesses().size(), 16u);
    EXPECT_EQ(radio.accesses()[0].addr, 0x1A10);
    EXPECT_EQ(radio.accesses()[15].addr, 0x1B00);
    // The password bytes reached the image but no trace.
    ASSERT_FALSE(trace.frames.empty());
    for (const auto& [sent, f] : trace.frames) {
        const std::string s(f.begin(), f.end());
        EXPECT_EQ(s.find("4321"), std::string::npos);
    }
}

TEST_F(SessionTest, LinkWordRepeatsEvery50msThenAsks) {
    settings.gMaxLinkTimers = 4;
    radio.faults.silentAt = 1;
    radio.faults.silentUntil = 4;
    prompter.answers = {PromptAnswer::OK, PromptAnswer::OK};  // read question, then Retry
    ReadFromRadio(*session);
    ASSERT_TRUE(run());
    std::vector<int64_t> programTimes;
    // The link word is picked out by its length of 7 bytes. Four go unanswered at 0, 50, 100 and
    // 150 ms, and the question comes at 200. The scripted answer takes no virtual time, so the
    // retry sends the fifth at 200 as well.
    for (const auto& [t, f] : link.written)
        if (f.size() == 7) programTimes.push_back(t);
    ASSERT_GE(programTimes.size(), 5u);
    EXPECT_EQ(std::vector<int64_t>(programTimes.begin(), programTimes.begin() + 5),
              (std::vector<int64_t>{0, 50, 100, 150, 200}));
    EXPECT_EQ(texts(), (std::vector<std::string>{"Read data from radio.\r\nDo you wish continue?",
                                                 "Check Connection. Retry or Cancel?", "Read Data Completed."}));
    EXPECT_EQ(prompter.log[1].buttons, PromptButtons::OKCancel);
    EXPECT_EQ(prompter.log[1].icon, PromptIcon::Question);
    EXPECT_EQ(host.resets, 1);
}

TEST_F(SessionTest, SingleLinkWordAsksAfter50ms) {
    settings.gMaxLinkTimers = 1;
    // A value of -1 keeps the radio silent for the whole session, rather than from one chosen
    // frame.
    radio.faults.silentAt = -1;
    prompter.answers = {PromptAnswer::OK, PromptAnswer::Cancel};
    const RadioDataRec before = doc.gRadioData;
    ReadFromRadio(*session);
    ASSERT_TRUE(run());
    // The only link word goes out at 0 and its wait ends at 50 ms. Cancelling must add no further
    // waiting.
    EXPECT_EQ(clock.now(), 50);
    EXPECT_EQ(texts().size(), 2u);
    EXPECT_FALSE(link.isOpen());
    EXPECT_EQ(host.unloads, 1);
    EXPECT_EQ(doc.gRadioData, before);
    EXPECT_EQ(host.readsApplied, 0);
}

TEST_F(SessionTest, LateAnswerAsksAndRetryStartsOverAtZero) {
    radio.faults.lateAt = 40;   // a block request in the middle of the write
    // Longer than the session's 300 ms wait for a reply, so the answer comes after the session has
    // given up on it.
    radio.faults.lateMs = 350;
    // No answers are scripted here, and the prompter then lets both the write question and the
    // retry go ahead.
    WriteToRadio(*session);
    ASSERT_TRUE(run());
    const auto t = texts();
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ(t[1], "Check Connection. Retry or Cancel?");
    EXPECT_EQ(t.back(), "Write Data Completed.");
    EXPECT_GE(host.resets, 1);
    // After the retry the blocks start again at 0x0000.
    int restartIndex = -1;
    const auto& acc = radio.accesses();
    // The search starts at 1 because access 0 is the first attempt's own read of the password
    // block. A later access to 0x1A40 marks a restart, and the last one found is kept in case
    // there was more than one.
    for (std::size_t i = 1; i < acc.size(); ++i)
        if (acc[i].addr == 0x1A40) restartIndex = static_cast<int>(i);
    ASSERT_GT(restartIndex, 0);
    EXPECT_EQ(acc[restartIndex + 1].addr, 0x0000);
}

TEST_F(SessionTest, RetryOpensAPortThatWentAway) {
    link.dropAfterWrites = 30;
    ReadFromRadio(*session);
    ASSERT_TRUE(run());
    const auto t = texts();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[1], "Check Connection. Retry or Cancel?");
    EXPECT_EQ(t[2], "Read Data Completed.");
    EXPECT_EQ(link.opens, 3);  // the test at the command, the progress window, the retry
}

TEST_F(SessionTest, UnansweredEndCommandCompletes) {
    // By the time the end command is sent the blocks have been transferred, so a missing answer to
    // it must neither raise the question nor turn the result into a failure.
    radio.faults.noEndAck = true;
    WriteToRadio(*session);
    ASSERT_TRUE(run());
    const auto t = texts();
    EXPECT_EQ(t.back(), "Write Data Completed.");
    EXPECT_EQ(std::count(t.begin(), t.end(), "Check Connection. Retry or Cancel?"), 0);
}

// An information read offers no retry. The same text that has OK and Cancel in a full read comes
// here with OK alone and no icon, and the session ends.
TEST_F(SessionTest, InformationReadWithoutAnswerHasOnlyOK) {
    radio.faults.silentAt = 2;  // the identification request
    session->BeginInfoRead();
    ASSERT_TRUE(run());
    ASSERT_EQ(texts(), std::vector<std::string>{"Check Connection. Retry or Cancel?"});
    EXPECT_EQ(prompter.log[0].buttons, PromptButtons::OK);
    EXPECT_EQ(prompter.log[0].icon, PromptIcon::None);
    EXPECT_FALSE(host.infoShown.has_value());
    EXPECT_FALSE(link.isOpen());
}

TEST_F(SessionTest, PortThatDoesNotOpenIsReportedOnce) {
    link.failOpen = true;
    WriteToRadio(*session);
    // There is no run() here: the port is tried before the write question is asked, so the session
    // has already ended when WriteToRadio returns.
    EXPECT_FALSE(session->running());
    ASSERT_EQ(texts(), std::vector<std::string>{"Cannot Open Communication Port."});
    EXPECT_EQ(prompter.log[0].icon, PromptIcon::Critical);
    EXPECT_TRUE(link.written.empty());
    EXPECT_EQ(host.progressRuns, 0);
}

TEST_F(SessionTest, WriteRefusesAnEmptyTableAndADamagedRecord) {
    doc.gRadioData.CHCount = 0;
    WriteToRadio(*session);
    EXPECT_EQ(texts().back(), "Only when it at least has data of one channel,  can it be writed.");
    doc.gRadioData.CHCount = 3;
    // CH[2] is the third row of the table, but the message names the channel by its No, 200. Both
    // refusals come before the port is tried, hence the count of no opens at the end.
    doc.gRadioData.CH[2].No = 200;
    WriteToRadio(*session);
    EXPECT_EQ(texts().back(), "Channel 200, field No: cannot be written to the radio. Please correct it first.");
    EXPECT_EQ(link.opens, 0);
}

TEST_F(SessionTest, IdentityRefusalEndsBeforeAnyBlock) {
    struct Case { const char* model; const char* version; uint8_t band; const char* message; };
    const Case cases[] = {
        {"RN573", "V300", 4, "Model type is wrong.\r\nPC is TMK27P\r\nRadio is RN573"},
        {"RN572", "V200", 0, "PC Version is V300\r\nRadio Version is V100"},
        {"RN572", "V301", 4, "PC Version is V300\r\nRadio Version is V301"},
    };
    for (const Case& c : cases) {
        SetUp();
        radio = sim::SimRadio();
        // The identity takes the band before the version, while Case lists the version first.
        radio.setIdentity({c.model, c.band, c.version});
        prompter.log.clear();
        link.written.clear();
        WriteToRadio(*session);
        ASSERT_TRUE(run());
        EXPECT_EQ(texts().back(), c.message);
        EXPECT_EQ(countWritten('W'), 0) << c.model;
    }
}

TEST_F(SessionTest, PassWordTable) {
    // typedBefore is the password held before the session starts, and entries are what the
    // password window returns. An entry of nullopt gives no password. The comparison respects
    // case, so "abcd" fails against "AbCd", and one wrong entry ends the session without a second
    // window.
    struct Case {
        const char* radioPw;
        const char* typedBefore;
        std::vector<std::optional<std::string>> entries;
        int windows;
        bool completes;
    };
    const Case cases[] = {
        {"", "", {}, 0, true},
        {"AbCd", "AbCd", {}, 0, true},
        {"AbCd", "", {std::string("AbCd")}, 1, true},
        {"AbCd", "", {std::string("abcd")}, 1, false},
        {"AbCd", "", {std::nullopt}, 1, false},
        {"Ab", "Ab", {}, 0, true},
    };
    for (const Case& c : cases) {
        SetUp();
        radio = sim::SimRadio();
        radio.setPassWord(c.radioPw);
        // SetUp leaves the password alone, so each case has to replace what the one before it
        // used.
        password = c.typedBefore;
        host.passwordEntries = c.entries;
        host.passwordWindows = 0;
        prompter.log.clear();
        trace.frames.clear();
        ReadFromRadio(*session);
        ASSERT_TRUE(run());
        EXPECT_EQ(host.passwordWindows, c.windows) << c.radioPw << "/" << c.typedBefore;
        EXPECT_EQ(texts().back(), c.completes ? "Read Data Completed." : "PassWord Failure!");
        if (!c.completes) {
            EXPECT_EQ(prompter.log.back().buttons, PromptButtons::OK);
        }
        // The radio's password appears in no trace and no message.
        if (*c.radioPw) {
            for (const auto& [sent, f] : trace.frames)
                EXPECT_EQ(std::string(f.begin(), f.end()).find(c.radioPw), std::string::npos);
            for (const auto& t : texts()) EXPECT_EQ(t.find(c.radioPw), std::string::npos);
        }
    }
}

TEST_F(SessionTest, FactoryModeTestDataReadAndWrite) {
    // In this mode the block at 0x1C10 is transferred straight after the password block and before
    // memory block 0. The read asks for 64 bytes, of which the first 16 are checked as test data,
    // while the write sends just 16.
    doc.gTestMode = true;
    for (int i = 0; i < 16; ++i) radio.testData[i] = static_cast<uint8_t>(0xA0 + i);
    ReadFromRadio(*session);
    ASSERT_TRUE(run());
    EXPECT_EQ(texts().back(), "Read Data Completed.");
    const auto& acc = radio.accesses();
    ASSERT_GE(acc.size(), 3u);
    EXPECT_EQ(acc[1].addr, 0x1C10);
    EXPECT_EQ(acc[1].len, 64);
    EXPECT_EQ(acc[2].addr, 0x0000);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(doc.gTestData[i], 0xA0 + i);

    // Starts the access list afresh, so that index 1 below is the write's test data block and not
    // the read's.
    radio.clearAccesses();
    // The read has replaced the document's table, and a write is refused when CHCount is 0.
    doc.gRadioData.CHCount = 1;
    for (int i = 0; i < 16; ++i) doc.gTestData[i] = static_cast<uint8_t>(i);
    WriteToRadio(*session);
    ASSERT_TRUE(run());
    EXPECT_EQ(texts().back(), "Write Data Completed.");
    ASSERT_GE(radio.accesses().size(), 3u);
    EXPECT_EQ(radio.accesses()[1].kind, 'W');
    EXPECT_EQ(radio.accesses()[1].addr, 0x1C10);
    EXPECT_EQ(radio.accesses()[1].len, 16);
    EXPECT_EQ(radio.accesses()[2].addr, 0x0000);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(radio.testData[i], i);
}

// Every step of a read and a write, each fault: the session ends within a
// bounded time, reports success only when it succeeded, and leaves the
// document alone when it failed.
TEST_F(SessionTest, FaultMatrix) {
    enum Fault { Silent, Late, WrongAddr, WrongLen, Garbage, Extra, Close, Split };
    // Indexed by the Fault value, so the order must be that of the enum.
    const char* names[] = {"silent", "late", "wrong address", "wrong length", "garbage", "extra", "close", "split"};
    for (int op : {1, 2}) {
        // This gives 215 frames for a read and 421 for a write.
        const int frameCount = op == 1 ? 5 + 2 * 104 + 1 + 1 : 5 + 415 + 1;  // up to the end command
        for (int fault = Silent; fault <= Split; ++fault) {
            // Tries each of the first 12 frames, where the session is set up, then every 37th: 12,
            // 49, 86 and so on, up to 197 for a read and 419 for a write.
            for (int at = 1; at <= frameCount; at += (at < 12 ? 1 : 37)) {
                SetUp();
                radio = sim::SimRadio();
                auto& f = radio.faults;
                switch (fault) {
                    case Silent: f.silentAt = at; break;
                    case Late: f.lateAt = at; f.lateMs = 320; break;
                    case WrongAddr: f.wrongAddrAt = at; break;
                    case WrongLen: f.wrongLenAt = at; break;
                    case Garbage: f.garbageAt = at; break;
                    case Extra: f.extraAt = at; break;
                    case Close: f.closeAt = at; break;
                    // Here the position only varies the piece size, from 1 to 7 bytes: at = 12
                    // gives 12 % 7 + 1 = 6.
                    case Split: f.chunk = at % 7 + 1; f.chunkGapMs = 1; break;
                }
                prompter.log.clear();
                prompter.answers = {PromptAnswer::OK, PromptAnswer::Cancel};  // confirm, then cancel any retry
                const RadioDataRec before = doc.gRadioData;
                const std::string name = std::string(names[fault]) + " at " + std::to_string(at) + " op " +
                                         std::to_string(op);
                op == 1 ? ReadFromRadio(*session) : WriteToRadio(*session);
                ASSERT_TRUE(run(20000)) << name;
                EXPECT_FALSE(link.isOpen()) << name;
                const auto t = texts();
                const bool asked = std::count(t.begin(), t.end(), "Check Connection. Retry or Cancel?") > 0;
                const std::string done = op == 1 ? "Read Data Completed." : "Write Data Completed.";
                const bool completed = t.back() == done;
                // Exactly one of the two must hold: a session that asked was cancelled by the
                // second answer, and one that never asked must have completed.
                EXPECT_NE(asked, completed) << name;
                if (!completed) {
                    RadioDataRec expected = before;
                    // A failed write may already have stored the model, so that part is taken from
                    // the document and everything else must be unchanged.
                    if (op == 2) expected.Model = doc.gRadioData.Model;  // every build stores the current model
                    EXPECT_TRUE(doc.gRadioData == expected) << name;
                    EXPECT_EQ(host.readsApplied, 0) << name;
                }
            }
        }
    }
}

TEST_F(SessionTest, EveryFailedSessionLetsGoOfThePort) {
    struct Case {
        const char* name;
        int op;  // 1 read, 2 write, 3 information read
        std::function<void()> fault;
        std::vector<PromptAnswer> answers;
    };
    const Case cases[] = {
        {"port will not open", 1, [this] { link.failOpen = true; }, {}},
        {"port will not open, information", 3, [this] { link.failOpen = true; }, {}},
        {"question cancelled", 2, [] {}, {PromptAnswer::Cancel}},
        {"no answer, retry cancelled", 1, [this] { radio.faults.silentAt = -1; },
         {PromptAnswer::OK, PromptAnswer::Cancel}},
        {"no answer, information", 3, [this] { radio.faults.silentAt = -1; }, {}},
        {"another model", 2, [this] { radio.setIdentity({.model = "RN573"}); }, {}},
        {"wrong password", 1,
         [this] {
             radio.setPassWord("AbCd");
             host.passwordEntries = {std::string("abcd")};
         },
         {}},
        {"the device goes away, retry cancelled", 1, [this] { link.dropAfterWrites = 8; },
         {PromptAnswer::OK, PromptAnswer::Cancel}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        radio = sim::SimRadio();
        // SetUp does not reset these two, and a port failure left from an earlier case would hide
        // the fault of the next one.
        link.failOpen = false;
        link.dropAfterWrites = 0;
        // Must follow SetUp and the new radio, which would otherwise wipe out the faults and
        // password entries set here.
        c.fault();
        prompter.answers.assign(c.answers.begin(), c.answers.end());
        c.op == 1 ? ReadFromRadio(*session) : c.op == 2 ? WriteToRadio(*session) : session->BeginInfoRead();
        ASSERT_TRUE(run());
        EXPECT_FALSE(session->running());
        EXPECT_FALSE(link.isOpen());
        EXPECT_EQ(host.readsApplied, 0);
    }
}

}  // namespace
}  // namespace tmk
