// The setup tool's read and write through the real serial port against the
// simulated radio on a pseudo-terminal, reached by a COM number linked in the
// settings folder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <fstream>
#include <optional>

#include "serial/ports.h"
#include "serial/qt/qt_serial_link.h"
#include "event_wait.h"
#include "setup_harness.h"
#include "support/open_descriptors.h"
#include "support/port_faults.h"
#include "support/radiosim_process.h"
#include "support/stretched_timer.h"
#include "support/temp_folder.h"

namespace tmk {
namespace {

using namespace setuptool;

QCoreApplication* App() {
    static int argc = 1;
    static char name[] = "test_setup_e2e";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    return app;
}

std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

struct Rig {
    test::TempFolder dir;
    test::ScriptedPrompter prompter;
    SetupState st;
    test::FakeSetupWindow window{st, prompter};
    test::FakeProtectDialog dialog;
    test::FakeProtectMemory memory;
    QtSerialLink link{[d = dir.path()](int16_t n) { return ComPortDevice(n, d); }};
    // The link word's 100 ms and a reply's 500 ms, stretched to 1 s and 3 s.
    test::StretchedTimer linkTimer{10}, waitTimer{6};
    SetupSession session{st, link, linkTimer, waitTimer, window, prompter, dialog, memory};

    Rig() {
        App();
        st.gComPort = 7;
        st.gRadioInfo = InitDefaultRecord({2026, 12, 17, "2026-12-17"});
        window.showByData();
    }
    ~Rig() { session.shutdown(); }
    bool run(int ms = 180000) {
        return RunEventsUntil([this] { return session.gCommType == 0; }, ms);
    }
};

TEST(SetupEndToEnd, ReadShowsTheRadiosInformation) {
    Rig rig;
    test::RadiosimProcess sim(RADIOSIM_PATH, rig.dir.path(), 7, {"--password", "1234"});
    ASSERT_FALSE(sim.pty().empty());
    rig.session.Command1_Click();
    ASSERT_TRUE(rig.run());
    EXPECT_EQ(rig.prompter.texts(), std::vector<std::string>{"Read Complete!"});
    EXPECT_EQ(rig.window.view.text[1], "SIM-000001");
    EXPECT_EQ(rig.window.view.text[6], "MK000001");
    EXPECT_EQ(rig.window.view.text[8], "DEALER");
    EXPECT_EQ(rig.window.view.text[12], "1234");
    EXPECT_EQ(rig.window.view.bandText, "476 - 477.995 MHz");
    EXPECT_FALSE(rig.link.isOpen());
    EXPECT_EQ(rig.link.bytesWritten(), 7 + 17 * 4 + 3);
    EXPECT_EQ(rig.link.bytesRead(), 3 + 17 * 22 + 1);
}

TEST(SetupEndToEnd, WriteSetsPasswordBandAndDealerAndANewQuestion) {
    Rig rig;
    const std::string dumpPath = rig.dir / "dump.bin";
    test::RadiosimProcess sim(RADIOSIM_PATH, rig.dir.path(), 7, {"--dump", QString::fromStdString(dumpPath)});
    ASSERT_FALSE(sim.pty().empty());
    rig.window.type(12, "42");
    rig.window.type(8, "SHOP 9");
    rig.window.view.bandText = "400 - 480 MHz";
    rig.prompter.answers = {PromptAnswer::OK};
    rig.dialog.entries.push_back(ProtectEntry{"pet", "rex"});
    rig.session.Command2_Click();
    ASSERT_TRUE(rig.run());
    EXPECT_EQ(rig.prompter.texts().back(), "Write Complete!");
    ASSERT_EQ(rig.dialog.shown.size(), 1u);
    EXPECT_TRUE(rig.dialog.shown[0].first);  // a new question: the radio had no password
    ASSERT_EQ(rig.memory.saved.size(), 1u);
    const auto mem = ReadAll(dumpPath);
    ASSERT_GE(mem.size(), 0x1C00u);
    const auto text = [&](int a, int n) { return std::string(mem.begin() + a, mem.begin() + a + n); };
    EXPECT_EQ(text(0x1A4C, 4), std::string("42\0\0", 4));
    EXPECT_EQ(text(0x1A60, 8), std::string("SHOP 9\0\0", 8));
    EXPECT_EQ(text(0x1B00, 4), std::string("pet\0", 4));
    EXPECT_EQ(text(0x1B10, 4), std::string("rex\0", 4));
    EXPECT_EQ(mem[0x1A16], 2);
    EXPECT_EQ(mem[0x0A56], 2);
    EXPECT_EQ(text(0x1A20, 10), "SIM-000001");  // never written
    EXPECT_EQ(text(0x1A11, 5), "RN572");
}

// Faults through the real port: each run ends on its own path in bounded
// time, and reports success only when every frame was taken.
TEST(SetupEndToEnd, FaultMatrix) {
    struct Case {
        QStringList args;
        int op;  // 1 read, 2 write
        const char* outcome;
        bool neverAnswers = false;  // no reply can race a timer: the tool's own timing
    };
    const std::vector<Case> cases = {
        {{"--chunk", "1", "--chunk-gap-ms", "0"}, 1, "Read Complete!"},
        {{"--chunk", "5"}, 2, "Write Complete!"},
        {{"--silent-at", "3"}, 1, "Read Complete!"},
        {{"--bad-sum-at", "4"}, 2, "Write Complete!"},
        {{"--wrong-addr-at", "6"}, 1, "Read Complete!"},
        {{"--refuse-at", "8"}, 2, "Write Complete!"},
        {{"--refuse-at", "all"}, 2, "Communication Error!"},
        {{"--silent-at", "1", "--silent-until", "100"}, 1, "Communication Error!", true},
        {{"--close-at", "5"}, 2, "Communication Error!"},
        {{"--garbage-at", "2"}, 1, "Read Complete!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        Rig rig;
        if (c.neverAnswers) rig.linkTimer.setFactor(1);  // 30 link words, 100 ms apart
        test::RadiosimProcess sim(RADIOSIM_PATH, rig.dir.path(), 7, c.args);
        ASSERT_FALSE(sim.pty().empty());
        c.op == 1 ? rig.session.Command1_Click() : rig.session.Command2_Click();
        ASSERT_TRUE(rig.run());
        ASSERT_FALSE(rig.prompter.texts().empty());
        EXPECT_EQ(rig.prompter.texts().back(), c.outcome);
        EXPECT_FALSE(rig.link.isOpen());
        if (std::string(c.outcome) == "Read Complete!") {
            EXPECT_EQ(rig.window.view.text[1], "SIM-000001");
        }
    }
}

TEST(SetupEndToEnd, APortThatIsNotThereIsReported) {
    Rig rig;
    std::filesystem::create_directories(rig.dir / "ports");
    std::filesystem::create_symlink(rig.dir / "nothing", rig.dir / "ports/COM7");
    rig.session.Command1_Click();
    EXPECT_EQ(rig.prompter.texts(), std::vector<std::string>{"Cannot Open Communication Port."});
    EXPECT_EQ(rig.session.gCommType, 0);
}

// Port faults through the real port, in a read and in a write: a device the
// user may not open; one pulled in the middle (the radio's pseudo-terminal
// closed and gone); one that answers and then never drains (the radio stops
// reading). Each ends in its message within bounded time, lets go of the
// device, and the next operation on the same COM number completes.
TEST(SetupEndToEnd, PortFaults) {
    struct Case {
        const char* name;
        QStringList args;
        int op;  // 1 read, 2 write
        bool noPermission;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"read, no permission", {}, 1, true, "Cannot Open Communication Port."},
        {"write, no permission", {}, 2, true, "Cannot Open Communication Port."},
        {"read, pulled", {"--close-at", "5"}, 1, false, "Communication Error!"},
        {"write, pulled", {"--close-at", "9"}, 2, false, "Communication Error!"},
        {"read, never drains", {"--stall-at", "4"}, 1, false, "Communication Error!"},
        {"write, never drains", {"--stall-at", "9"}, 2, false, "Communication Error!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        auto begin = [&] { c.op == 1 ? rig.session.Command1_Click() : rig.session.Command2_Click(); };
        std::optional<test::RadiosimProcess> sim;
        sim.emplace(RADIOSIM_PATH, rig.dir.path(), 7, c.args);
        const std::string device = sim->pty();
        ASSERT_FALSE(device.empty());
        rig.dialog.entries = {ProtectEntry{"pet", "rex"}, ProtectEntry{"pet", "rex"}};
        // Bounded by the tool's own waits (a reply and the link word after
        // it, for the first try and each of three re-sends, stretched here)
        // and a margin.
        const int boundMs = 4 * (500 * rig.waitTimer.factor() + 100 * rig.linkTimer.factor()) + 3000;
        QElapsedTimer t;
        t.start();
        test::StartOn(device, c.noPermission, begin);
        ASSERT_TRUE(rig.run(2 * boundMs));
        EXPECT_LT(t.elapsed(), boundMs);
        EXPECT_EQ(rig.prompter.texts(), std::vector<std::string>{c.message});
        EXPECT_FALSE(rig.link.isOpen());
        EXPECT_EQ(test::OpenDescriptorsOn(device), 0);

        // The next operation: the same radio once it may be opened, another
        // one plugged in under the same number after the others.
        if (!c.noPermission) sim.emplace(RADIOSIM_PATH, rig.dir.path(), 7, QStringList{});
        ASSERT_FALSE(sim->pty().empty());
        rig.prompter.log.clear();
        begin();
        ASSERT_TRUE(rig.run());
        EXPECT_EQ(rig.prompter.texts(),
                  std::vector<std::string>{c.op == 1 ? "Read Complete!" : "Write Complete!"});
        EXPECT_FALSE(rig.link.isOpen());
        EXPECT_EQ(test::OpenDescriptorsOn(sim->pty()), 0);
    }
}

// Another program holds the radio's line: under the same COM number, or under
// another number whose link leads to the same device.
TEST(SetupEndToEnd, APortHeldByAnotherProgramIsReportedAndNeverLeftOpen) {
    Rig rig;
    test::RadiosimProcess sim(RADIOSIM_PATH, rig.dir.path(), 7, {});
    ASSERT_FALSE(sim.pty().empty());
    std::filesystem::create_symlink(sim.pty(), rig.dir / "ports/COM8");
    for (const int16_t held : {int16_t{7}, int16_t{8}}) {
        SCOPED_TRACE(held);
        QtSerialLink holder([d = rig.dir.path()](int16_t n) { return ComPortDevice(n, d); });
        ASSERT_TRUE(holder.open(PortSettings{held, 0, 1}));  // another program has the port
        const int holders = test::OpenDescriptorsOn(sim.pty());
        for (const bool write : {false, true}) {
            write ? rig.session.Command2_Click() : rig.session.Command1_Click();
            EXPECT_EQ(rig.prompter.texts().back(), "Cannot Open Communication Port.");
            EXPECT_FALSE(rig.session.running());
            EXPECT_FALSE(rig.link.isOpen());
            EXPECT_EQ(test::OpenDescriptorsOn(sim.pty()), holders);  // the holder's alone
        }
        holder.close();  // once it lets go, the port is there for the tool
        rig.session.Command1_Click();
        ASSERT_TRUE(rig.run());
        EXPECT_EQ(rig.prompter.texts().back(), "Read Complete!");
        EXPECT_FALSE(rig.link.isOpen());
        ASSERT_TRUE(holder.open(PortSettings{held, 0, 1}));  // and free again afterwards
    }
}

}  // namespace
}  // namespace tmk
