// The session's serial line over QSerialPort, on a pseudo-terminal that the
// test holds: the line settings each handshaking value gives the port, and
// what a send discards.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <filesystem>

#include "comm/frames.h"
#include "serial/ports.h"
#include "serial/qt/qt_serial_link.h"
#include "event_wait.h"
#include "support/open_descriptors.h"
#include "support/temp_folder.h"

namespace tmk {
namespace {

QCoreApplication* App() {
    static int argc = 1;
    static char name[] = "test_serial_link";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    return app;
}

void Pump(int ms) { RunEventsFor(ms); }

// A pseudo-terminal: the test plays the radio on its master side and keeps
// one descriptor of the terminal side to look at its settings.
struct Pty {
    int master = -1;
    int held = -1;
    std::string device;

    Pty() {
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return;
        device = ::ptsname(master);
        held = ::open(device.c_str(), O_RDWR | O_NOCTTY);
        termios t{};
        ::tcgetattr(held, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(held, TCSANOW, &t);
    }
    ~Pty() {
        if (held >= 0) ::close(held);
        if (master >= 0) ::close(master);
    }
    termios settings() const {
        termios t{};
        ::tcgetattr(held, &t);
        return t;
    }
    void send(uint8_t byte) const { (void)!::write(master, &byte, 1); }
    // Everything the line delivers within `ms`.
    frames::Bytes received(int ms) const {
        frames::Bytes out;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            Pump(5);
            pollfd p{master, POLLIN, 0};
            while (::poll(&p, 1, 0) > 0 && (p.revents & POLLIN)) {
                uint8_t buf[256];
                const ssize_t n = ::read(master, buf, sizeof buf);
                if (n <= 0) break;
                out.insert(out.end(), buf, buf + n);
            }
        }
        return out;
    }
};

constexpr uint8_t kXon = 0x11, kXoff = 0x13;

struct LinkOnPty : ::testing::Test {
    Pty pty;
    QtSerialLink link{[this](int16_t) { return pty.device; }};
    void SetUp() override {
        App();
        ASSERT_GE(pty.held, 0);
    }
};

TEST_F(LinkOnPty, EachHandshakingValueSetsItsFlowControl) {
    struct Case {
        int16_t handshaking;
        bool xonXoff, rtsCts;
    };
    const Case cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handshaking);
        ASSERT_TRUE(link.open({7, c.handshaking, 1}));
        const termios t = pty.settings();
        EXPECT_EQ((t.c_iflag & IXON) != 0, c.xonXoff);
        EXPECT_EQ((t.c_iflag & IXOFF) != 0, c.xonXoff);
        EXPECT_EQ((t.c_cflag & CRTSCTS) != 0, c.rtsCts);  // a pseudo-terminal keeps the flag
        EXPECT_EQ(cfgetospeed(&t), B9600);
        EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
        EXPECT_EQ(t.c_cflag & (PARENB | CSTOPB), 0u);
        link.close();
    }
}

// The radio holds the line with XOFF: a frame sent then cannot leave. The
// port stays open, the next send discards it, and after XON only the new
// frame goes out. Closing drops what still waits, and lets go of the device.
TEST_F(LinkOnPty, ASendDiscardsOutputTheLineStillHolds) {
    for (int16_t handshaking : {int16_t{1}, int16_t{3}}) {
        SCOPED_TRACE(handshaking);
        ASSERT_TRUE(link.open({7, handshaking, 1}));
        pty.send(kXoff);
        Pump(30);
        link.discardBuffers();
        link.write({'P', 'R', 'O', 'G', 'R', 'A', 'M'});
        Pump(30);
        EXPECT_TRUE(link.isOpen());  // held back, not gone
        link.discardBuffers();
        link.write({0x02});
        pty.send(kXon);
        EXPECT_EQ(pty.received(100), frames::Bytes{0x02});

        pty.send(kXoff);
        Pump(30);
        link.write({0x45});
        Pump(30);
        QElapsedTimer t;
        t.start();
        link.close();
        EXPECT_LT(t.elapsed(), 1000);
        EXPECT_FALSE(link.isOpen());
        EXPECT_EQ(test::OpenDescriptorsOn(pty.device), 1);  // the test's own
        pty.send(kXon);
        EXPECT_TRUE(pty.received(50).empty());
    }
}

TEST_F(LinkOnPty, ATerminalThatHangsUpClosesThePort) {
    ASSERT_TRUE(link.open({7, 0, 1}));
    ::close(pty.master);
    pty.master = -1;
    Pump(100);
    EXPECT_FALSE(link.isOpen());
    EXPECT_EQ(test::OpenDescriptorsOn(pty.device), 1);
}

// A COM port is one program's at a time, whatever name reaches its device: a
// link that reaches the held device by another COM number (a link of its
// own, a link to that link) cannot open it, holds nothing of it, and takes
// it once the first lets go. The tests run as root, whom a terminal's
// exclusive mode lets through.
TEST_F(LinkOnPty, ADeviceHeldUnderOneNameCannotBeOpenedUnderAnother) {
    namespace fs = std::filesystem;
    test::TempFolder dir;
    fs::create_directories(dir / "ports");
    fs::create_symlink(pty.device, dir / "ports/COM5");
    fs::create_symlink(pty.device, dir / "ports/COM6");
    fs::create_symlink(dir / "ports/COM6", dir / "ports/COM7");
    const auto deviceOf = [d = dir.path()](int16_t n) { return ComPortDevice(n, d); };
    QtSerialLink first(deviceOf), second(deviceOf);
    ASSERT_TRUE(first.open({5, 0, 1}));
    const int held = test::OpenDescriptorsOn(pty.device);
    for (const int16_t other : {int16_t{6}, int16_t{7}, int16_t{5}}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(second.open({other, 0, 1}));
        EXPECT_FALSE(second.isOpen());
        EXPECT_EQ(test::OpenDescriptorsOn(pty.device), held);
    }
    first.close();
    EXPECT_EQ(test::OpenDescriptorsOn(pty.device), 1);  // the test's own
    ASSERT_TRUE(second.open({7, 0, 1}));
    EXPECT_FALSE(first.open({5, 0, 1}));
    // The line is the holder's alone.
    second.write({0x02});
    EXPECT_EQ(pty.received(100), frames::Bytes{0x02});
    second.close();
    EXPECT_EQ(test::OpenDescriptorsOn(pty.device), 1);
}

}  // namespace
}  // namespace tmk
