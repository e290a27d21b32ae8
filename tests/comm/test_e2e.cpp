// Whole sessions through the real serial port against the simulated radio on
// a pseudo-terminal, reached by a COM number linked in the settings folder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "shell/radio/radio_steps.h"
#include "comm/image_build.h"
#include "serial/ports.h"
#include "serial/qt/qt_serial_link.h"
#include "serial/qt/qt_timer.h"
#include "comm/session.h"
#include "event_wait.h"
#include "session_harness.h"
#include "lang/messages.h"
#include "support/open_descriptors.h"
#include "support/port_faults.h"
#include "support/pty_numbers.h"
#include "support/radiosim_process.h"
#include "support/scripted_prompter.h"
#include "support/stretched_timer.h"
#include "support/temp_folder.h"

namespace tmk {
namespace {

namespace fs = std::filesystem;

QCoreApplication* App() {
    static int argc = 1;
    static char name[] = "test_e2e";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    return app;
}

// radiosim as a child process, with its pseudo-terminal linked as COM7.
class Radiosim : public test::RadiosimProcess {
public:
    Radiosim(const test::TempFolder& settings, const QStringList& args)
        : RadiosimProcess(RADIOSIM_PATH, settings.path(), 7, args) {}
};

std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

class EndToEnd : public ::testing::Test {
protected:
    test::TempFolder settingsDir;
    Document doc;
    CommSettings settings{7, 0, 1, 3};
    std::string password;
    RadioInfoRec info;
    std::array<int16_t, 6> flags{};
    test::ScriptedPrompter prompter;
    test::RecordingHost host;
    std::unique_ptr<QtSerialLink> link;
    // The link word's 50 ms and a reply's 300 ms, stretched to 1 s and 3 s.
    test::StretchedTimer linkTimer{20}, waitTimer{10};
    std::unique_ptr<RadioSession> session;

    void SetUp() override {
        App();
        session.reset();  // the engine lets go of the link before the link goes
        link.reset();
        doc = Document();
        doc.gRadioData.CHCount = 2;
        for (int i = 0; i < 2; ++i) {
            CHInfoRec& ch = doc.gRadioData.CH[i];
            ch.No = static_cast<int16_t>(i * 40 + 3);
            ch.InUse = 1;
            ch.RxFre = i ? "476.72500" : "476.47500";
            ch.Offset = "0.75000";
            ch.DecCode = static_cast<int16_t>(170 + i);
            ch.CHName.assignWithNul("E2E" + std::to_string(i));
        }
        doc.gRadioData.VFO.RxFre = "476.50000";
        doc.gRadioData.OptFeat.AutodialMem = 2;
        doc.gRadioData.EmbMsg.Line1.assignWithNul("HELLO");
        link = std::make_unique<QtSerialLink>(
            [dir = settingsDir.path()](int16_t n) { return ComPortDevice(n, dir); });
        session = std::make_unique<RadioSession>(
            SessionContext{doc, [this] { return settings; }, password, info, flags,
                           [] { return Language::English; }, prompter, host},
            *link, linkTimer, waitTimer);
        host.session = session.get();
    }
    void TearDown() override {
        session.reset();
        link.reset();
    }

    // Runs the event loop until the session has ended; false after `ms`.
    bool runSession(int ms = 180000) {
        return RunEventsUntil([this] { return !session->running(); }, ms);
    }
    int64_t wireBytes() const { return link->bytesWritten() + link->bytesRead(); }
};

TEST_F(EndToEnd, FullReadCountsItsBytesAndFillsTheImage) {
    const std::string dumpPath = settingsDir / "dump.bin";
    Radiosim sim(settingsDir, {"--dump", QString::fromStdString(dumpPath)});
    ASSERT_FALSE(sim.pty().empty());
    ReadFromRadio(*session);
    ASSERT_TRUE(runSession());
    EXPECT_EQ(prompter.texts().back(), "Read Data Completed.");
    EXPECT_EQ(wireBytes(), 7797);
    const auto memory = ReadAll(dumpPath);
    ASSERT_EQ(memory.size(), 0x1C00u + 16u);
    EXPECT_TRUE(std::equal(memory.begin(), memory.begin() + 0x1A00, session->gRadioImage().begin()));
    EXPECT_FALSE(link->isOpen());
}

TEST_F(EndToEnd, FullWriteLeavesTheRadioHoldingTheBuiltImage) {
    const std::string dumpPath = settingsDir / "dump.bin";
    Radiosim sim(settingsDir, {"--dump", QString::fromStdString(dumpPath), "--band", "2"});
    ASSERT_FALSE(sim.pty().empty());
    WriteToRadio(*session);
    ASSERT_TRUE(runSession());
    EXPECT_EQ(prompter.texts().back(), "Write Data Completed.");
    EXPECT_EQ(wireBytes(), 8768);
    RadioImage built{};
    BuildRadioImage(doc.gRadioData, built);
    const auto memory = ReadAll(dumpPath);
    ASSERT_EQ(memory.size(), 0x1C00u + 16u);
    for (int a = 0; a < 0x19F0; ++a) {
        if (a >= 0x0A50 && a <= 0x0A5D && a != 0x0A56) continue;  // the radio's own identity bytes
        ASSERT_EQ(memory[a], built[a]) << std::hex << a;
    }
    EXPECT_EQ(memory[0x0A56], 4);  // the document's band, not the radio's
    EXPECT_EQ(std::string(memory.begin() + 0x0A58, memory.begin() + 0x0A5C), "V300");
    // From now on the radio reports the band its identity block holds.
    EXPECT_EQ(session->identity().gRadioBandIndex, 2);
    doc.gRadioDataFile = doc.gRadioData;
    ReadFromRadio(*session);
    ASSERT_TRUE(runSession());
    EXPECT_EQ(prompter.texts().back(), "Read Data Completed.");
    EXPECT_EQ(session->identity().gRadioBandIndex, 4);
}

TEST_F(EndToEnd, InformationReadFillsTheRadioInformation) {
    Radiosim sim(settingsDir, {"--version", "V200", "--password", "1234"});
    ASSERT_FALSE(sim.pty().empty());
    session->BeginInfoRead();
    ASSERT_TRUE(runSession());
    EXPECT_EQ(wireBytes(), 443);
    ASSERT_TRUE(host.infoShown.has_value());
    EXPECT_EQ(info.Version, "V100");
    EXPECT_EQ(host.passwordWindows, 0);
    // The block at 0x1A40 is an ordinary block here: its manufacture code arrives.
    EXPECT_EQ(info.MakeCode.raw(), "MK000001");
    EXPECT_EQ(TrimNullStr(info.SerialNo), "SIM-000001");
}

TEST_F(EndToEnd, PassWordEnteredInTheMiddleRestartsTheRead) {
    Radiosim sim(settingsDir, {"--password", "Ab12"});
    ASSERT_FALSE(sim.pty().empty());
    host.passwordEntries = {std::string("Ab12")};
    ReadFromRadio(*session);
    ASSERT_TRUE(runSession());
    EXPECT_EQ(host.passwordWindows, 1);
    EXPECT_EQ(prompter.texts().back(), "Read Data Completed.");
    EXPECT_EQ(host.resets, 1);
}

TEST_F(EndToEnd, PortThatIsNotThereIsReportedAndNeverOpen) {
    settings.gComPort = 7;  // no link and no /dev/ttyS6 stand-in
    fs::create_directories(settingsDir / "ports");
    fs::create_symlink(settingsDir / "nothing", settingsDir / "ports/COM7");
    ReadFromRadio(*session);
    EXPECT_FALSE(session->running());
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Cannot Open Communication Port."});
    EXPECT_FALSE(link->isOpen());
}

// Another program holds the radio's line: under the same COM number, or under
// another number whose link leads to the same device.
TEST_F(EndToEnd, APortHeldByAnotherProgramIsReportedAndNeverLeftOpen) {
    Radiosim sim(settingsDir, {});
    ASSERT_FALSE(sim.pty().empty());
    fs::create_symlink(sim.pty(), settingsDir / "ports/COM8");
    for (const int16_t held : {int16_t{7}, int16_t{8}}) {
        SCOPED_TRACE(held);
        prompter.log.clear();
        QtSerialLink holder([dir = settingsDir.path()](int16_t n) { return ComPortDevice(n, dir); });
        ASSERT_TRUE(holder.open({held, 0, 1}));  // another program has the port
        const int holders = test::OpenDescriptorsOn(sim.pty());
        ReadFromRadio(*session);
        session->BeginInfoRead();
        WriteToRadio(*session);
        EXPECT_FALSE(session->running());
        EXPECT_EQ(prompter.texts(), std::vector<std::string>(3, "Cannot Open Communication Port."));
        EXPECT_FALSE(link->isOpen());
        EXPECT_EQ(test::OpenDescriptorsOn(sim.pty()), holders);  // the holder's alone
        holder.close();  // once it lets go, the port is there for the program
        ReadFromRadio(*session);
        ASSERT_TRUE(runSession());
        EXPECT_EQ(prompter.texts().back(), "Read Data Completed.");
        EXPECT_FALSE(link->isOpen());
        EXPECT_TRUE(holder.open({held, 0, 1}));  // and free again afterwards
    }
}

// Faults through the real port: each run ends on its own path in bounded
// time, never reports success after a failure, and a failed read leaves the
// document as it was.
TEST_F(EndToEnd, FaultMatrix) {
    struct Case { QStringList args; bool completes; };
    const std::vector<Case> cases = {
        {{"--chunk", "1", "--chunk-gap-ms", "0"}, true},   // every reply split at every byte
        {{"--extra-at", "all"}, true},                      // extra bytes after every reply
        {{"--no-end-ack"}, true},
        {{"--silent-at", "1", "--silent-until", "5"}, false},  // no answer to the link words
        {{"--silent-at", "4"}, false},                      // no answer at the password step
        {{"--late-at", "9", "--late-ms", "8000"}, false},   // well after the stretched 3 s
        {{"--wrong-addr-at", "12"}, false},
        {{"--wrong-len-at", "12"}, false},
        {{"--garbage-at", "2"}, false},
        {{"--close-at", "20"}, false},                      // the line goes dead mid-session
        {{"--model", "XY999"}, false},
    };
    for (const Case& c : cases) {
        SetUp();
        Radiosim sim(settingsDir, c.args);
        ASSERT_FALSE(sim.pty().empty());
        prompter.log.clear();
        prompter.answers = {PromptAnswer::OK, PromptAnswer::Cancel};
        const RadioDataRec before = doc.gRadioData;
        ReadFromRadio(*session);
        ASSERT_TRUE(runSession()) << c.args.join(' ').toStdString();
        const auto t = prompter.texts();
        EXPECT_EQ(t.back() == "Read Data Completed.", c.completes) << c.args.join(' ').toStdString();
        if (!c.completes) {
            EXPECT_TRUE(doc.gRadioData == before) << c.args.join(" ").toStdString();
        }
        EXPECT_FALSE(link->isOpen());
        TearDown();
    }
}

// Processor time of this process so far, in seconds.
double ProcessorSeconds() {
    timespec ts{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// The loop a session runs in (here as in sessionbench and soak) sleeps while
// the radio is silent: a read whose link words go unanswered waits three
// stretched link timers, and all that time takes only a small part of it in
// processor time. A loop that polls for events instead keeps a processor
// busy the whole time.
TEST_F(EndToEnd, WaitingForASilentRadioTakesNoProcessorTime) {
    Radiosim sim(settingsDir, {"--silent-at", "all"});
    ASSERT_FALSE(sim.pty().empty());
    prompter.answers = {PromptAnswer::OK, PromptAnswer::Cancel};
    QElapsedTimer wall;
    wall.start();
    const double before = ProcessorSeconds();
    ReadFromRadio(*session);
    ASSERT_TRUE(runSession());
    const double busy = ProcessorSeconds() - before;
    const double waited = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{msg::gMsgReadAsk(Language::English),
                                                          msg::gMsgCheckLink(Language::English)}));
    ASSERT_GE(waited, 2.5);  // three link words, a stretched second each
    EXPECT_LT(busy, waited / 10) << busy << " s of processor time in " << waited << " s";
}

// Port faults through the real port, in a read and in a write: a device the
// user may not open; one pulled in the middle of the session (the radio's
// pseudo-terminal closed and gone); one that answers and then never drains
// (the radio stops reading, or holds the line with XOFF for good). Each ends
// in its message within bounded time, lets go of the device, and the next
// session on the same COM number completes. A line held with XOFF only for a
// moment is flow control, not a fault: the session goes on.
TEST_F(EndToEnd, PortFaults) {
    enum Op { Read, Write };
    const std::string readAsk = msg::gMsgReadAsk(Language::English);
    const std::string writeAsk = msg::gMsgWriteAsk(Language::English);
    const std::string openErr = msg::gMsgOpenPortErr(Language::English);
    const std::string retry = msg::gMsgCheckLink(Language::English);
    struct Case {
        const char* name;
        QStringList args;
        int16_t handshaking;
        Op op;
        bool noPermission;
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {"read, no permission", {}, 0, Read, true, {openErr}},
        {"write, no permission", {}, 0, Write, true, {openErr}},
        {"read, pulled", {"--close-at", "20"}, 0, Read, false, {readAsk, retry, retry}},
        {"write, pulled", {"--close-at", "30"}, 0, Write, false, {writeAsk, retry, retry}},
        {"read, never drains", {"--stall-at", "10"}, 0, Read, false, {readAsk, retry, retry}},
        {"write, never drains", {"--stall-at", "12"}, 0, Write, false, {writeAsk, retry, retry}},
        {"write, held by XOFF", {"--xoff-at", "8"}, 1, Write, false, {writeAsk, retry, retry}},
        {"write, held by XOFF, both handshakes", {"--xoff-at", "8"}, 3, Write, false, {writeAsk, retry, retry}},
        {"write, XOFF then XON", {"--xoff-at", "8", "--xon-ms", "100"}, 3, Write, false,
         {writeAsk, "Write Data Completed."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        settings.gHandshaking = c.handshaking;
        auto begin = [&] { c.op == Read ? ReadFromRadio(*session) : WriteToRadio(*session); };
        std::optional<Radiosim> sim;
        sim.emplace(settingsDir, c.args);
        const std::string device = sim->pty();
        ASSERT_FALSE(device.empty());
        prompter.log.clear();
        prompter.answers = {PromptAnswer::OK, PromptAnswer::OK, PromptAnswer::Cancel};
        const RadioDataRec before = doc.gRadioData;
        // Bounded by the session's own waits (two unanswered replies and the
        // link words around them, stretched here) and a margin.
        const int boundMs = 2 * 300 * waitTimer.factor() + 8 * 50 * linkTimer.factor() + 3000;
        QElapsedTimer t;
        t.start();
        test::StartOn(device, c.noPermission, begin);
        ASSERT_TRUE(runSession(2 * boundMs));
        EXPECT_LT(t.elapsed(), boundMs);
        EXPECT_EQ(prompter.texts(), c.messages);
        if (c.op == Read) {
            EXPECT_TRUE(doc.gRadioData == before);
        }
        EXPECT_FALSE(link->isOpen());
        EXPECT_EQ(test::OpenDescriptorsOn(device), 0);
        if (c.args.contains("--close-at")) {
            // The pulled device is gone, and while that radio lives its
            // number is no other line's: a retry never reaches a stranger.
            EXPECT_FALSE(std::filesystem::exists(device));
            EXPECT_FALSE(test::PtyNumberIsFree(device));
        }

        // The next session: the same radio once it may be opened, another
        // one plugged in under the same number after the others.
        if (!c.noPermission) sim.emplace(settingsDir, QStringList{});
        ASSERT_FALSE(sim->pty().empty());
        prompter.log.clear();
        prompter.answers.clear();
        begin();
        ASSERT_TRUE(runSession());
        EXPECT_EQ(prompter.texts().back(), c.op == Read ? "Read Data Completed." : "Write Data Completed.");
        EXPECT_EQ(prompter.texts().size(), 2u);
        EXPECT_FALSE(link->isOpen());
        EXPECT_EQ(test::OpenDescriptorsOn(sim->pty()), 0);
        TearDown();
    }
}

}  // namespace
}  // namespace tmk
