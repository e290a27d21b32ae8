// soak: hundreds of radio sessions back to back in one process — TMK27P's
// read, write and information read, the setup tool's read and write — each
// against a fresh radiosim on a pseudo-terminal with one of its faults chosen
// at random. Every session must end within a bound in one of the ways the
// programs specify for it (and complete where the fault leaves the exchange
// intact); afterwards the port is closed and no session timer runs. Open file
// descriptors must not grow over the run, and resident memory at the end
// must stay within a few percent of what it was after the first fifty
// sessions (--baseline).
//   soak [--sessions N] [--seed S] [--baseline N] [--rss-tolerance PERCENT] [--radiosim PATH] [--verbose]
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "comm/password.h"
#include "serial/qt/qt_serial_link.h"
#include "serial/qt/qt_timer.h"
#include "comm/session.h"
#include "shell/radio/radio_steps.h"
#include "setuptool/info_view.h"
#include "setuptool/setup_session.h"
#include "setuptool/setup_texts.h"
#include "lang/messages.h"
#include "event_wait.h"

namespace {

using namespace tmk;

enum class Kind { Read, Write, Info, SetupRead, SetupWrite };
// The default stands for SetupWrite, so every path returns a name.
const char* KindName(Kind k) {
    switch (k) {
        case Kind::Read: return "read";
        case Kind::Write: return "write";
        case Kind::Info: return "info";
        case Kind::SetupRead: return "setup-read";
        default: return "setup-write";
    }
}
bool IsSetup(Kind k) { return k == Kind::SetupRead || k == Kind::SetupWrite; }

// What radiosim is told to do wrong, and whether the session must still complete.
struct Fault {
    Fault(std::string n, QStringList a, bool complete = false, std::string password = {})
        : name(std::move(n)), args(std::move(a)), mustComplete(complete), typedPassword(std::move(password)) {}
    std::string name;
    QStringList args;
    // False does not demand a failure: a fault placed at a frame the session never reaches lets it
    // complete, and that is accepted.
    bool mustComplete;
    std::string typedPassword;  // what the user types when the password window opens
};

// Draws the frame number first, then the case, then the values of that case. The frame is drawn
// even for cases that do not use it, and any change to the order or number of draws gives a seed
// another run.
Fault RandomFault(Kind kind, std::mt19937& rng) {
    // Both ends are included: pick(1, 24) can return 1 and 24.
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // Frames of a session: the link word is 1; the setup tool's read has 20,
    // TMK27P's read more than 200.
    const int frames = IsSetup(kind) ? 20 : (kind == Kind::Info ? 40 : 120);
    const QString at = QString::number(pick(1, frames));
    const bool setup = IsSetup(kind);
    // Password, model and version faults are kept for the kinds that check them. An information
    // read drawing one of the cases 11 to 13 gets a substitute; the setup tool's range stops at
    // 10.
    const bool identityChecked = kind == Kind::Read || kind == Kind::Write;
    switch (pick(0, setup ? 10 : 13)) {
        case 0: return {"none", {}, true};
        // The bytes stay intact and arrive merely in pieces, so the session has to complete. At
        // worst, a 22-byte setup reply in single bytes with 3 ms pauses takes 21 * 3 = 63 ms
        // longer.
        case 1: return {"chunk", {"--chunk", QString::number(pick(1, 24)), "--chunk-gap-ms", QString::number(pick(0, 3))}, true};
        // TMK27P takes a missing answer to the end command as the end; the
        // setup tool waits for the end word's acknowledge.
        case 2: return {"no-end-ack", {"--no-end-ack"}, !setup};
        case 3: return {"silent", {"--silent-at", at}};
        // The simulator counts a repeated request as a new frame, so a range swallows repeats as
        // well: with 5 and a draw of 3, frames 5 to 8 go unanswered.
        case 4: return {"silent-range", {"--silent-at", at, "--silent-until", QString::number(at.toInt() + pick(1, 6))}};
        case 5: return {"late", {"--late-at", at, "--late-ms", QString::number(pick(310, 900))}};
        case 6: return {"wrong-addr", {"--wrong-addr-at", at}};
        case 7: return {"extra", {"--extra-at", at}};
        case 8: return {"close", {"--close-at", at}};
        case 9: return setup ? Fault{"refuse", {"--refuse-at", at}} : Fault{"wrong-len", {"--wrong-len-at", at}};
        case 10: return setup ? Fault{"bad-sum", {"--bad-sum-at", at}} : Fault{"garbage", {"--garbage-at", at}};
        case 11:
            if (!identityChecked) return {"none", {}, true};
            // The argument sets the password in the simulated radio; the last field is what the
            // host types. Only the matching pair must complete.
            return pick(0, 1) ? Fault{"password-right", {"--password", "1234"}, true, "1234"}
                              : Fault{"password-wrong", {"--password", "1234"}, false, "99"};
        case 12:
            if (!identityChecked) return {"garbage", {"--garbage-at", at}};
            return {"other-model", {"--model", "RN999"}};
        default:
            if (!identityChecked) return {"wrong-len", {"--wrong-len-at", at}};
            return {"other-version", {"--version", "V400"}};
    }
}

// Every message of a session, and the answers a user gives: the first
// "Check Connection" question is answered with a retry, later ones give up.
class SoakPrompter : public Prompter {
public:
    // Kept in order of appearance, because main() takes the last text as the session's ending.
    std::vector<std::string> shown;
    PromptAnswer ask(const std::string& text, PromptButtons buttons, PromptIcon, const std::string&) override {
        shown.push_back(text);
        // One retry lets a passing fault recover; giving up afterwards keeps a radio that stays
        // silent from being asked again until the time bound.
        if (buttons == PromptButtons::OKCancel && text == msg::gMsgCheckLink(Language::English))
            return retries_++ == 0 ? PromptAnswer::OK : PromptAnswer::Cancel;
        if (buttons == PromptButtons::YesNo || buttons == PromptButtons::YesNoCancel) return PromptAnswer::Yes;
        return PromptAnswer::OK;
    }
    // Must run before each session. Otherwise the old ending would be judged again, and the one
    // retry might already be spent.
    void reset() {
        shown.clear();
        retries_ = 0;
    }

private:
    int retries_ = 0;
};

class SoakHost : public SessionHost {
public:
    RadioSession* session = nullptr;
    std::string typed;
    // Completed() judges an information read by this flag and not by a message, so main() clears
    // it before each session.
    bool infoShown = false;
    void runProgressWindow(int) override {
        if (!session->StartLinkFromProgress()) session->EndFailedStart();
    }
    void showProgress(int) override {}
    void resetProgress() override {}
    void unloadProgressWindow() override {}
    void enterPassword(std::string& p) override { p = typed; }
    void closeAllChildWindows() override {}
    void readApplied() override {}
    void showRadioInfo(const RadioInfoRec&) override { infoShown = true; }
};

// The setup tool's window and protect dialog as plain values.
class SetupWindow : public setuptool::SetupHost {
public:
    // Fills view_ at once, so that getDataByShow() has something to read even if the session asks
    // for it first. The state must therefore hold its record before the window is built.
    SetupWindow(setuptool::SetupState& st, Prompter& p) : st_(st), prompter_(p) { showByData(); }
    int16_t refillComPorts() override { return st_.gComPort; }
    void showByData() override { view_ = setuptool::ShowByData(st_.gRadioInfo, st_.protect); }
    // The record goes through the view and back, so the conversions of the window's fields are
    // part of the test although nothing is drawn.
    void getDataByShow() override {
        setuptool::GetDataByShow(view_, st_.gRadioInfo, st_.protect, prompter_, st_.gLanguage);
    }

private:
    setuptool::SetupState& st_;
    Prompter& prompter_;
    setuptool::InfoView view_;
};
struct ProtectDialog : setuptool::ProtectDialog {
    // Answers every call with the same entry, so no session waits for a user.
    std::optional<setuptool::ProtectEntry> show(bool, const setuptool::ProtectEntry&) override {
        return setuptool::ProtectEntry{"PET", "REX"};
    }
};
struct ProtectMemory : setuptool::ProtectMemory {
    // Nothing is stored, so one run leaves no protect entry behind for the next.
    void save(const std::string&, const std::string&) override {}
};

CHInfoRec Channel(int no, const char* rx) {
    CHInfoRec ch;
    ch.No = static_cast<int16_t>(no);
    ch.InUse = 1;
    ch.RxFre = rx;
    ch.Offset = "0.00000";
    ch.CHName.assignWithNul("CH" + std::to_string(no));
    return ch;
}

// Starts from an empty Document, so nothing that an earlier read put there gets into the write.
void SampleDocument(Document& doc) {
    doc = Document();
    doc.gRadioData.CHCount = 3;
    doc.gRadioData.CH[0] = Channel(1, "476.42500");
    doc.gRadioData.CH[1] = Channel(2, "476.45000");
    // The place in CH is not the channel number: the third entry is channel 80. CHCount has to
    // match the entries filled.
    doc.gRadioData.CH[2] = Channel(80, "477.00000");
    doc.gRadioData.VFO = Channel(0, "476.50000");
    doc.gRadioData.OptFeat.AutodialMem = 1;
    // Comes last so that both copies hold the same data, including the option set just above.
    doc.gRadioDataFile = doc.gRadioData;
}

// Listing the directory takes a descriptor that shows up in the listing. With just the three
// standard streams open the loop counts 4 and the result is 3.
int OpenFds() {
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
    return n - 1;  // the iterator's own
}

// The second number in statm is the resident size in pages: with 4096-byte pages, 2500 of them
// give 2500 * 4 = 10000 KiB. If the file cannot be read the result is 0.
long ResidentKiB() {
    std::ifstream in("/proc/self/statm");
    long size = 0, resident = 0;
    in >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The endings each kind of session may have.
bool SpecifiedEnding(Kind kind, const std::string& last, bool infoShown) {
    // Compares the start of the message alone, for texts that go on with details.
    const auto starts = [&](const std::string& p) { return last.rfind(p, 0) == 0; };
    if (IsSetup(kind)) {
        // Everything after the colon belongs to the write, so kCannotOpenPort is an accepted
        // ending for a setup write but not for a setup read.
        return last == setuptool::msg::kCommError || last == setuptool::msg::kModelTypeError(Language::English) ||
               (kind == Kind::SetupRead ? last == setuptool::msg::kReadComplete
                                        : last == setuptool::msg::kWriteComplete ||
                                              last == setuptool::msg::kCannotOpenPort);
    }
    // Once the information has been shown, the last message does not matter.
    if (kind == Kind::Info) return infoShown || last == msg::gMsgCheckLink(Language::English);
    return last == msg::gMsgDataDone[kind == Kind::Read ? 1 : 2](Language::English) ||
           last == msg::gMsgCheckLink(Language::English) || last == kMsgPassWordFailure ||
           starts(msg::gMsgModelWrong(Language::English)) || starts("PC Version is");
}

// Stricter than SpecifiedEnding(): only success counts. Each text accepted here must be accepted
// there too, or a completed session would be reported as a wrong ending.
bool Completed(Kind kind, const std::string& last, bool infoShown) {
    switch (kind) {
        case Kind::Read: return last == msg::gMsgDataDone[1](Language::English);
        case Kind::Write: return last == msg::gMsgDataDone[2](Language::English);
        case Kind::Info: return infoShown;
        case Kind::SetupRead: return last == setuptool::msg::kReadComplete;
        default: return last == setuptool::msg::kWriteComplete;
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int sessions = 300;
    int baseline = 50;  // resident memory after this many sessions is the reference
    unsigned seed = 1;
    double rssTolerance = 5.0;
    bool verbose = false;
    std::string radiosim = RADIOSIM_PATH;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "soak: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--sessions") sessions = std::stoi(next());
        else if (a == "--seed") seed = static_cast<unsigned>(std::stoul(next()));
        else if (a == "--baseline") baseline = std::stoi(next());
        else if (a == "--rss-tolerance") rssTolerance = std::stod(next());
        else if (a == "--radiosim") radiosim = next();
        else if (a == "--verbose") verbose = true;
        else {
            std::fprintf(stderr,
                         "usage: soak [--sessions N] [--seed S] [--baseline N] [--rss-tolerance PERCENT] [--radiosim PATH]\n"
                         "            [--verbose]\n");
            return 2;
        }
    }
    // One generator serves the whole run, so the same seed gives the same sequence of kinds and
    // faults. To repeat session 120, run at least 120 sessions with that seed.
    std::mt19937 rng(seed);

    std::string device;  // the pseudo-terminal of the radiosim of the running session
    // Captures device by reference: the links live for the whole run, while the path changes with
    // every radiosim. Captured by value, it would stay empty.
    const auto deviceOf = [&device](int16_t) { return device; };

    // TMK27P's engine, as the main window holds it for the whole run.
    Document doc;
    std::string typed;
    RadioInfoRec info;
    std::array<int16_t, 6> flags{};
    CommSettings settings{1, 0, 1, 3};
    SoakPrompter prompter;
    SoakHost host;
    QtSerialLink link(deviceOf);
    QtTimer linkTimer, waitTimer;
    RadioSession session(SessionContext{doc, [&] { return settings; }, typed, info, flags,
                                        [] { return Language::English; }, prompter, host},
                         link, linkTimer, waitTimer);
    host.session = &session;

    // The setup tool's engine, as its window holds it.
    setuptool::SetupState st;
    // The port and the record are set before SetupWindow is built, since its constructor already
    // reads the record. The port number does not select a device, as deviceOf ignores it.
    st.gComPort = 1;
    st.gRadioInfo = setuptool::InitDefaultRecord({2026, 12, 17, "2026-12-17"});
    SetupWindow window(st, prompter);
    ProtectDialog dialog;
    ProtectMemory memory;
    QtSerialLink setupLink(deviceOf);
    QtTimer setupLinkTimer, setupWaitTimer;
    setuptool::SetupSession setup(st, setupLink, setupLinkTimer, setupWaitTimer, window, prompter, dialog, memory);

    const std::vector<Kind> kinds{Kind::Read, Kind::Write, Kind::Info, Kind::SetupRead, Kind::SetupWrite};
    std::map<std::string, int> endings;
    // -1 in firstFds means that nothing has been measured yet.
    int failures = 0, completed = 0, firstFds = -1, maxFds = 0, lastFds = 0;
    long rssBaseline = 0;
    QElapsedTimer total;
    total.start();

    for (int n = 1; n <= sessions; ++n) {
        const Kind kind = kinds[std::uniform_int_distribution<std::size_t>(0, kinds.size() - 1)(rng)];
        const Fault fault = RandomFault(kind, rng);

        // A new process per session starts its frame count from 1, so the frame numbers in the
        // fault arguments hold for this session.
        QProcess sim;
        sim.setProgram(QString::fromStdString(radiosim));
        sim.setArguments(fault.args);
        sim.start();
        // The first output is the line naming the pseudo-terminal, so the session cannot start
        // before it has come. A simulator that does not start ends the run at once and is not
        // counted as a failed check.
        if (!sim.waitForStarted(5000) || !sim.waitForReadyRead(5000)) {
            std::fprintf(stderr, "soak: radiosim did not start\n");
            return 1;
        }
        // trimmed() takes off the line end, which would otherwise be part of the path.
        device = sim.readLine().trimmed().toStdString();

        // Clears what the previous session left, since the checks below judge this one by the same
        // prompter and host.
        prompter.reset();
        host.infoShown = false;
        host.typed = fault.typedPassword;
        typed.clear();
        if (kind == Kind::Write) SampleDocument(doc);

        QElapsedTimer t;
        t.start();
        switch (kind) {
            case Kind::Read: ReadFromRadio(session); break;
            case Kind::Write: WriteToRadio(session); break;
            case Kind::Info: session.BeginInfoRead(); break;
            case Kind::SetupRead: setup.Command1_Click(); break;
            case Kind::SetupWrite: setup.Command2_Click(); break;
        }
        // The two engines show their state differently, gCommType being 0 when the setup tool is
        // idle. The lambda asks afresh at each call, so it serves both the wait and the check
        // after it.
        const auto running = [&] { return IsSetup(kind) ? setup.gCommType != 0 : session.running(); };
        constexpr qint64 kBoundMs = 30000;
        // Returns when the session is over or the bound has passed, which is why running() is
        // asked once more below.
        RunEventsUntil([&] { return !running(); }, kBoundMs);
        const qint64 ms = t.elapsed();

        std::vector<std::string> problems;
        const std::string last = prompter.shown.empty() ? std::string() : prompter.shown.back();
        if (running()) {
            problems.push_back("still running after " + std::to_string(kBoundMs) + " ms");
            // Stops the engine, so that the next round does not start on one that is still busy.
            IsSetup(kind) ? setup.shutdown() : session.Abort();
        }
        if (!SpecifiedEnding(kind, last, host.infoShown)) problems.push_back("ended with \"" + last + "\"");
        const bool done = Completed(kind, last, host.infoShown);
        if (fault.mustComplete && !done) problems.push_back("did not complete");
        if ((IsSetup(kind) ? setupLink : link).isOpen() && kind != Kind::Info) problems.push_back("port left open");
        // Closing it here also keeps its descriptor out of the count further down.
        if (kind == Kind::Info && link.isOpen()) link.close();  // the information read leaves it open for the window
        // The timers of both engines are checked whichever of them ran, so one left over from the
        // other is noticed too.
        for (const Timer* tm : {static_cast<const Timer*>(&linkTimer), static_cast<const Timer*>(&waitTimer),
                                static_cast<const Timer*>(&setupLinkTimer), static_cast<const Timer*>(&setupWaitTimer)})
            if (tm->isActive()) problems.push_back("a session timer still runs");
        if (done) ++completed;

        // The simulator has to be gone before OpenFds() counts, because the pipes to it are
        // descriptors of this process.
        sim.kill();
        sim.waitForFinished(5000);
        // Let the pseudo-terminal's and the process's last events pass.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

        const int fds = OpenFds();
        // The reference is taken after the first session and not before it, so descriptors that
        // the process opens once and keeps are not taken for growth.
        if (firstFds < 0) firstFds = fds;
        maxFds = std::max(maxFds, fds);
        lastFds = fds;
        // With a baseline above the number of sessions this is never reached; rssBaseline stays 0
        // and the memory check is left out.
        if (n == baseline) rssBaseline = ResidentKiB();

        // Cutting at the first '\r' keeps the first line of a longer message as the key for the
        // tally; without one, find() gives npos and the whole text stays.
        const std::string ending = done ? "completed" : (last.empty() ? "(no message)" : last.substr(0, last.find('\r')));
        ++endings[std::string(KindName(kind)) + ": " + ending];
        if (!problems.empty()) {
            // Counts the session once, however many problems it had.
            ++failures;
            for (const auto& p : problems)
                std::fprintf(stderr, "soak: session %d (%s, fault %s %s): %s\n", n, KindName(kind), fault.name.c_str(),
                             fault.args.join(' ').toStdString().c_str(), p.c_str());
        }
        if (verbose || n % 50 == 0 || n == baseline)
            std::printf("session %4d %-11s %-14s %-40s %6lld ms  fds %d  rss %ld KiB\n", n, KindName(kind),
                        fault.name.c_str(), ending.c_str(), static_cast<long long>(ms), fds, ResidentKiB());
        std::fflush(stdout);
    }

    const long rssEnd = ResidentKiB();
    std::printf("\n%d sessions in %.1f s, %d completed, %d failed checks\n", sessions,
                static_cast<double>(total.elapsed()) / 1000.0, completed, failures);
    for (const auto& [e, count] : endings) std::printf("  %4d  %s\n", count, e.c_str());
    std::printf("open descriptors: %d after the first session, %d at the end, at most %d\n", firstFds, lastFds, maxFds);
    // The last count decides. A passing peak shows up in maxFds but does not fail the run.
    if (lastFds > firstFds) {
        std::fprintf(stderr, "soak: open descriptors grew from %d to %d\n", firstFds, lastFds);
        ++failures;
    }
    if (rssBaseline > 0) {
        // 40000 KiB growing to 41000 gives +2.5 %, within the default 5.0. Shrinking gives a
        // negative figure, which passes.
        const double growth = 100.0 * static_cast<double>(rssEnd - rssBaseline) / static_cast<double>(rssBaseline);
        std::printf("resident memory: %ld KiB after %d sessions, %ld KiB at the end (%+.1f%%)\n", rssBaseline, baseline,
                    rssEnd, growth);
#if defined(__SANITIZE_ADDRESS__)
        std::printf("(not checked: the address sanitizer keeps freed memory in quarantine)\n");
#else
        if (growth > rssTolerance) {
            std::fprintf(stderr, "soak: resident memory grew by %.1f%% (more than %.1f%%)\n", growth, rssTolerance);
            ++failures;
        }
#endif
    }
    return failures == 0 ? 0 : 1;
}
