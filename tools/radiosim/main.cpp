// radiosim: a simulated TMK27P radio on a pseudo-terminal.
//
// Prints the name of the pseudo-terminal on its first line; point a COM
// number at it (a link ports/COMn in the settings folder) and read, write or
// read the information of this radio as of a real one.
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "default_memory.h"
#include "sim_radio.h"

namespace {

using Clock = std::chrono::steady_clock;
using tmk::sim::SimRadio;

constexpr int kInfoModelAddr = 0x1A11;  // 5 bytes
// Directly after the model: 0x1A11 plus 5 bytes.
constexpr int kInfoBandAddr = 0x1A16;

// Asked-for help goes to standard output with exit code 0; after a wrong option the same text goes
// to standard error with code 2.
void Usage(std::ostream& out = std::cerr) {
    out <<
        "usage: radiosim [options]\n"
        "  --pace               9600 baud 8N1 in both directions\n"
        "  --memory FILE        radio memory to start from (7168 bytes); its identity block\n"
        "                       (0x0A50) is what the radio reports, the default identity\n"
        "                       where the file holds none (no \"P\" at 0x0A50)\n"
        "  --test-data FILE     the 16 test-data bytes to start from\n"
        "  --dump FILE          write the memory (and the test data) after every end command\n"
        "  --password TEXT      programming password (up to 4 characters)\n"
        "  --model CODE --version TEXT --band N   identity reported (the identity block;\n"
        "                       model and band also in the information area)\n"
        "  --silent-at N [--silent-until M]       no answer to frame N (to M)\n"
        "  --link-only          answer the link words only\n"
        "  --late-at N [--late-ms MS]             answer frame N late (default 400 ms)\n"
        "  --wrong-addr-at N --wrong-len-at N --garbage-at N --extra-at N\n"
        "  --close-at N         close the line after frame N (radiosim then waits to be ended,\n"
        "                       its pseudo-terminal's number still taken)\n"
        "  --stall-at N         after answering frame N read nothing more (the line never drains)\n"
        "  --xoff-at N [--xon-ms MS]              XOFF after the reply to frame N (XON after MS)\n"
        "  --chunk K [--chunk-gap-ms MS]          send replies in pieces of K bytes\n"
        "  --no-end-ack         do not acknowledge the end command\n"
        "  --refuse-at N        refuse setup-tool frame N (0x0A)\n"
        "  --bad-sum-at N       setup-tool block reply N with a wrong sum byte\n"
        "Frames count from 1, the first link word included; 'all' means every frame.\n";
}

// "all" becomes -1. Text that is not a number becomes 0, which is no frame's number since frames
// count from 1.
int FrameArg(const char* s) { return std::strcmp(s, "all") == 0 ? -1 : std::atoi(s); }

// Reads at most `max` bytes. A shorter file replaces only the beginning and leaves the rest of
// `out` as it was; a longer one is cut off. Only a file that cannot be opened gives false.
bool ReadFile(const std::string& path, uint8_t* out, std::size_t max) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(max));
    return true;
}

}  // namespace

// Applies the options, settles the identity, opens the pseudo-terminal and prints its name, then
// stays in one loop on one thread: send the bytes that are due, sleep until the next is due or
// input comes, feed the input to the radio, and queue its answers with their times. The loop has
// no way out, so the process runs until it is ended from outside.
int main(int argc, char** argv) {
    SimRadio radio;
    // Set before the options are read, so that --memory overwrites it.
    radio.memory = tmk::sim::DefaultRadioMemory();
    bool pace = false;
    std::string dumpPath;
    // Empty means the option was not given, so the value held in the memory is kept.
    std::optional<std::string> model, version;
    std::optional<uint8_t> band;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Advances `i` past the value, so the loop does not take it for an option. A missing value
        // ends the program with code 2.
        auto next = [&]() -> const char* {
            if (i + 1 >= argc) {
                Usage();
                std::exit(2);
            }
            return argv[++i];
        };
        auto& f = radio.faults;
        if (a == "--help" || a == "-h") {
            Usage(std::cout);
            return 0;
        }
        if (a == "--pace") pace = true;
        else if (a == "--memory") { if (!ReadFile(next(), radio.memory.data(), radio.memory.size())) return 2; }
        else if (a == "--test-data") { if (!ReadFile(next(), radio.testData.data(), radio.testData.size())) return 2; }
        else if (a == "--dump") dumpPath = next();
        else if (a == "--password") radio.setPassWord(next());
        else if (a == "--model") model = next();
        else if (a == "--version") version = next();
        else if (a == "--band") band = static_cast<uint8_t>(std::atoi(next()));
        else if (a == "--silent-at") f.silentAt = FrameArg(next());
        else if (a == "--silent-until") f.silentUntil = std::atoi(next());
        else if (a == "--link-only") f.linkOnly = true;
        else if (a == "--late-at") f.lateAt = FrameArg(next());
        else if (a == "--late-ms") f.lateMs = std::atoi(next());
        else if (a == "--wrong-addr-at") f.wrongAddrAt = FrameArg(next());
        else if (a == "--wrong-len-at") f.wrongLenAt = FrameArg(next());
        else if (a == "--garbage-at") f.garbageAt = FrameArg(next());
        else if (a == "--extra-at") f.extraAt = FrameArg(next());
        else if (a == "--close-at") f.closeAt = FrameArg(next());
        else if (a == "--stall-at") f.stallAt = FrameArg(next());
        else if (a == "--xoff-at") f.xoffAt = FrameArg(next());
        else if (a == "--xon-ms") f.xonMs = std::atoi(next());
        else if (a == "--chunk") f.chunk = std::atoi(next());
        else if (a == "--chunk-gap-ms") f.chunkGapMs = std::atoi(next());
        else if (a == "--no-end-ack") f.noEndAck = true;
        else if (a == "--refuse-at") f.refuseAt = FrameArg(next());
        else if (a == "--bad-sum-at") f.badSumAt = FrameArg(next());
        else {
            Usage();
            return 2;
        }
    }
    // The identity the radio reports is the one its identity block holds;
    // the options describe a radio from the factory, whose information area
    // names the same model and band.
    const bool held = radio.memory[SimRadio::kIdentityAddr] == 'P';
    tmk::sim::Identity id = held ? radio.identity() : tmk::sim::Identity{};
    if (model) {
        id.model = *model;
        radio.putText(kInfoModelAddr, 5, *model);
    }
    if (band) {
        id.band = *band;
        radio.memory[kInfoBandAddr] = *band;
    }
    if (version) id.version = *version;
    // With an identity in the memory and none of the three options, the block stays byte for byte
    // as it was loaded.
    if (!held || model || band || version) radio.setIdentity(id);

    // O_NOCTTY keeps the pseudo-terminal from becoming this process's controlling terminal. The
    // other side cannot be opened until grantpt and unlockpt have succeeded.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        std::perror("radiosim: pseudo-terminal");
        return 1;
    }
    const char* name = ptsname(master);
    // Hold the terminal side open in raw mode, so that the line stays up
    // between the program's sessions.
    const int slave = open(name, O_RDWR | O_NOCTTY);
    if (slave >= 0) {
        // Outside raw mode the terminal would echo the radio's replies back to it as input,
        // translate line ends and act on control bytes, which would spoil binary frames.
        termios t{};
        tcgetattr(slave, &t);
        cfmakeraw(&t);
        tcsetattr(slave, TCSANOW, &t);
    }
    // endl flushes, so a script reading the name through a pipe gets it before the loop starts.
    std::cout << name << std::endl;

    // Ten bits per byte at 9600 baud come to 1,041,666 ns, a little over a millisecond.
    const auto byteTime = std::chrono::nanoseconds(1'000'000'000LL * 10 / 9600);  // start, 8 data, stop
    // The moment each direction has finished its last byte. There are two because the line carries
    // both directions at once.
    Clock::time_point rxFree = Clock::now(), txFree = Clock::now();
    struct Due {
        Clock::time_point at;
        uint8_t byte;
    };
    // Sent strictly in queue order: the count of ready bytes stops at the first that is not due,
    // so a delayed byte also holds back those behind it.
    std::deque<Due> tx;
    long long bytesIn = 0, bytesOut = 0;
    int sessionsSeen = 0;

    // Writes a temporary file and renames it over the target, so a reader does not meet a
    // half-written dump. The inner block closes the stream, and so flushes it, before the rename.
    // The memory comes first, so the dump can be given to --memory again, which reads no further
    // than the memory's size.
    auto dump = [&] {
        if (dumpPath.empty()) return;
        const std::string tmp = dumpPath + ".tmp";
        {
            std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(radio.memory.data()), static_cast<std::streamsize>(radio.memory.size()));
            out.write(reinterpret_cast<const char*>(radio.testData.data()), static_cast<std::streamsize>(radio.testData.size()));
        }
        std::rename(tmp.c_str(), dumpPath.c_str());
    };

    for (;;) {
        const auto now = Clock::now();
        std::size_t ready = 0;
        while (ready < tx.size() && tx[ready].at <= now) ++ready;
        if (ready > 0) {
            uint8_t buf[4096];
            const std::size_t n = std::min(ready, sizeof buf);
            for (std::size_t k = 0; k < n; ++k) buf[k] = tx[k].byte;
            // The write may take fewer bytes than offered. Only those taken leave the queue; after
            // a failure all of them stay and are tried again in the next round.
            const ssize_t w = write(master, buf, n);
            if (w > 0) {
                tx.erase(tx.begin(), tx.begin() + w);
                bytesOut += w;
            }
        }
        // Wake exactly when the next byte is due: a late wake would add to
        // every reply.
        timespec timeout{0, 200'000'000};
        if (!tx.empty()) {
            // ppoll refuses a nanosecond part of a full second or more, hence the split: 1.5 s
            // becomes 1 and 500,000,000. A byte already due gives zero, so the poll does not
            // sleep.
            const auto wait = std::chrono::duration_cast<std::chrono::nanoseconds>(tx.front().at - Clock::now()).count();
            timeout.tv_sec = wait <= 0 ? 0 : wait / 1'000'000'000;
            timeout.tv_nsec = wait <= 0 ? 0 : wait % 1'000'000'000;
        }
        // A stalled radio takes nothing more from the line.
        pollfd p{master, static_cast<short>(radio.stalled() ? 0 : POLLIN), 0};
        // The last fraction of a millisecond is waited out awake: a sleeping
        // process may wake too late on a busy machine.
        if (pace && !tx.empty() && timeout.tv_sec == 0 && timeout.tv_nsec < 400'000) {
            // With a zero timeout ppoll only looks. The loop ends when the byte is due or input
            // has come, and the ppoll after it returns at once because the timeout is still zero.
            timeout.tv_nsec = 0;
            while (Clock::now() < tx.front().at && ppoll(&p, 1, &timeout, nullptr) == 0) {
            }
        }
        const int r = ppoll(&p, 1, &timeout, nullptr);
        if (r < 0) continue;
        // On a timeout, or an event without input, the loop starts over, and its first step sends
        // what has come due.
        if (r == 0 || !(p.revents & POLLIN)) continue;
        uint8_t in[1024];
        const ssize_t n = read(master, in, sizeof in);
        if (n <= 0) continue;
        const auto readAt = Clock::now();
        // Fed one byte at a time so that a reply is timed from the byte that completed its frame,
        // not from the end of whatever one read happened to return.
        for (ssize_t k = 0; k < n; ++k) {
            ++bytesIn;
            Clock::time_point arrived = readAt;
            if (pace) {
                // Spreads a block that was read at once over the time the line would need: three
                // bytes read together on an idle line arrive about 1.04, 2.08 and 3.12 ms later.
                arrived = std::max(readAt, rxFree) + byteTime;
                rxFree = arrived;
            }
            for (auto& piece : radio.feed(&in[k], 1)) {
                // Delays add up, each counting from the piece before: delays of 10 and 20 ms put
                // the second piece 30 ms after the frame.
                arrived += std::chrono::milliseconds(piece.delayMs);
                Clock::time_point t = arrived;
                if (pace) {
                    // A piece cannot start while an earlier one is still being sent.
                    t = std::max(t, txFree);
                    for (uint8_t b : piece.bytes) {
                        // The time is added before queueing because a byte has arrived only when
                        // its last bit has.
                        t += byteTime;
                        tx.push_back({t, b});
                    }
                    txFree = t;
                } else {
                    for (uint8_t b : piece.bytes) tx.push_back({t, b});
                }
            }
            // Looked at after each byte, so bytes of a following session in the same read are not
            // counted in this one.
            if (radio.sessionsEnded() != sessionsSeen) {
                sessionsSeen = radio.sessionsEnded();
                // The dump comes before the message, so whoever waits for that line finds the file
                // in place.
                dump();
                std::cout << "end of session: " << bytesIn << " bytes received, " << (bytesOut + tx.size())
                          << " bytes sent" << std::endl;
                bytesIn = 0;
                // Replies still queued were already counted for the ended session. Starting below
                // zero cancels them when they are written later: with one byte queued the count
                // starts at -1 and returns to 0.
                bytesOut = -static_cast<long long>(tx.size());
            }
            if (radio.dead()) {
                // The adapter is pulled: the device goes away and the program's
                // port hangs up. The terminal side stays held, so that the
                // number is not given to another pseudo-terminal while the
                // program may still try to open this one again; it is freed
                // when radiosim ends.
                close(master);
                std::cout << "line closed after frame " << radio.framesReceived() << std::endl;
                // Sleeps without using the processor; the loop is there because pause returns
                // after a handled signal. Bytes left in the queue are not sent.
                for (;;) pause();
            }
        }
    }
}
