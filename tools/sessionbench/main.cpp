// sessionbench: times a full read and a full write against a radio (or
// radiosim) on the serial device given, and compares each with the time the
// bytes exchanged need on the wire at 9600 baud 8N1.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>

#include "shell/radio/radio_steps.h"
#include "serial/qt/qt_serial_link.h"
#include "serial/qt/qt_timer.h"
#include "comm/session.h"
#include "data/data_file.h"
#include "event_wait.h"

namespace {

using namespace tmk;

// Answers at once in place of a user. last keeps the newest message, and run() judges a session by
// comparing it with the completion text.
class ConsolePrompter : public Prompter {
public:
    std::string last;
    // rfind(..., 0) == 0 tests for a prefix, so whatever follows "Check Connection" does not
    // matter. Any question that is not an OK/Cancel one with this opening gets OK.
    PromptAnswer ask(const std::string& text, PromptButtons buttons, PromptIcon, const std::string&) override {
        std::cerr << "[message] " << text << "\n";
        last = text;
        // The confirmations go ahead; a question after a fault gives up.
        if (buttons == PromptButtons::OKCancel && text.rfind("Check Connection", 0) == 0) return PromptAnswer::Cancel;
        return PromptAnswer::OK;
    }
};

class BenchHost : public SessionHost {
public:
    // The session is built with this host in its context, so the host can learn of the session
    // only afterwards. main() must set the pointer before the first run.
    RadioSession* session = nullptr;
    std::string password;
    // There is no window to open, so the link is started right inside this call.
    void runProgressWindow(int) override {
        if (!session->StartLinkFromProgress()) session->EndFailedStart();
    }
    void showProgress(int) override {}
    void resetProgress() override {}
    void unloadProgressWindow() override {}
    void enterPassword(std::string& p) override { p = password; }
    void closeAllChildWindows() override {}
    void readApplied() override {}
    void showRadioInfo(const RadioInfoRec&) override {}
};

// Frames as hexadecimal lines on the error stream; the password bytes are
// already blanked by the session.
class HexTrace : public FrameTrace {
public:
    void frame(bool sent, const frames::Bytes& bytes) override {
        std::fprintf(stderr, "%s", sent ? "PC>" : "<RD");
        for (uint8_t b : bytes) std::fprintf(stderr, " %02X", b);
        std::fprintf(stderr, "\n");
    }
};

// The serial link, noting whether the session opened it: a session refused
// before it opened the port exchanged no byte.
class BenchLink : public QtSerialLink {
public:
    using QtSerialLink::QtSerialLink;
    bool opened = false;
    bool open(const PortSettings& settings) override {
        // Set before the port is tried, so a failed open counts as opened too. run() clears the
        // flag for each session, as one link object serves both the read and the write.
        opened = true;
        return QtSerialLink::open(settings);
    }
    int64_t bytesExchanged() const { return opened ? bytesWritten() + bytesRead() : 0; }
};

void Usage(std::ostream& out = std::cerr) {
    out << "usage: sessionbench DEVICE [--read-image FILE] [--write-dat FILE] [--password TEXT]\n"
                 "                    [--stop-bits N] [--handshaking N] [--read-only | --write-only] [--trace]\n";
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Help is looked for among all arguments first, so it wins over a missing device or a wrong
    // option.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            Usage(std::cout);
            return 0;
        }
    // The device comes first; an option in its place is no device.
    if (argc < 2 || argv[1][0] == '-') {
        Usage();
        return 2;
    }
    const std::string device = argv[1];
    std::string imagePath, datPath, password;
    CommSettings settings{1, 0, 1, 3};
    bool doRead = true, doWrite = true, trace = false;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        // Moves i on to the value, so the loop does not take it for an option: with "--password
        // 1234" at 2 and 3, i ends at 3. A value starting with '-' is accepted as it is.
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                Usage();
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--read-image") imagePath = next();
        else if (a == "--write-dat") datPath = next();
        else if (a == "--password") password = next();
        else if (a == "--stop-bits") settings.gStopBits = static_cast<int16_t>(std::stoi(next()));
        else if (a == "--handshaking") settings.gHandshaking = static_cast<int16_t>(std::stoi(next()));
        else if (a == "--read-only") doWrite = false;
        else if (a == "--trace") trace = true;
        else if (a == "--write-only") doRead = false;
        else {
            Usage();
            return 2;
        }
    }

    Document doc;
    std::string typed;
    RadioInfoRec info;
    std::array<int16_t, 6> flags{};
    ConsolePrompter prompter;
    BenchHost host;
    host.password = password;
    // The port number the link passes is ignored; the device from the command line is used for any
    // of them.
    BenchLink link([device](int16_t) { return device; });
    QtTimer linkTimer, waitTimer;
    RadioSession session(SessionContext{doc, [&] { return settings; }, typed, info, flags,
                                        [] { return Language::English; }, prompter, host},
                         link, linkTimer, waitTimer);
    host.session = &session;
    HexTrace hexTrace;
    if (trace) session.setTrace(&hexTrace);

    // Runs one session to its end; prints its figures; true when it completed.
    auto run = [&](const char* name, const std::function<void()>& begin, const char* done) {
        // Without this, a write that ends with no message would be judged by what the read left
        // here.
        prompter.last.clear();
        QElapsedTimer t;
        t.start();
        link.opened = false;
        // The clock already runs, so opening the port and linking count towards the wall time.
        // begin() may return before the session is over; the event loop below carries it to its
        // end.
        begin();
        RunEventsUntil([&] { return !session.running(); });
        const double wall = static_cast<double>(t.nsecsElapsed()) / 1e9;
        const int64_t bytes = link.bytesExchanged();
        // A byte takes 10 bits on the wire (start, 8 data, stop), so 960 bytes need 1.000 s; a
        // wall time of 1.250 s then prints ratio 1.2500. Both directions are added together, and
        // --stop-bits does not change this figure.
        const double wire = static_cast<double>(bytes) * 10.0 / 9600.0;
        const bool ok = prompter.last == done;
        std::printf("%-6s %s  bytes %6lld  wall %7.3f s  wire bound %7.3f s  ratio %.4f\n", name,
                    ok ? "completed" : "FAILED   ", static_cast<long long>(bytes), wall, wire,
                    wire > 0 ? wall / wire : 0.0);
        std::fflush(stdout);
        return ok;
    };

    int status = 0;
    if (doRead) {
        if (!run("read", [&] { ReadFromRadio(session); }, "Read Data Completed.")) status = 1;
        else if (!imagePath.empty()) {
            std::ofstream out(imagePath, std::ios::binary | std::ios::trunc);
            // A stream that failed to open ignores the write and keeps its fail bit, so the check
            // after it covers the open as well.
            out.write(reinterpret_cast<const char*>(session.gRadioImage().data()),
                      static_cast<std::streamsize>(session.gRadioImage().size()));
            if (!out) {
                std::cerr << "sessionbench: cannot write " << imagePath << "\n";
                status = 1;
            }
        }
    }
    // A failed read, or an image that could not be saved, skips the write and leaves exit status
    // 1. Without --write-dat the write sends doc as the read left it.
    if (doWrite && status == 0) {
        if (!datPath.empty()) {
            // Opened after the read, so the file's data is what gets written even when both
            // sessions run.
            DataFileEnv env{doc, prompter};
            if (!OpenDataFile(env, datPath)) return 1;
        } else if (!doRead) {
            std::cerr << "sessionbench: --write-only needs --write-dat\n";
            return 2;
        }
        if (!run("write", [&] { WriteToRadio(session); }, "Write Data Completed.")) status = 1;
    }
    return status;
}
