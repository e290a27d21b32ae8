// The exact bytes a session puts on the cable, with the receive threshold and
// the timer each frame arms, against transcripts written out by hand from the
// radio's programming protocol. The radio at the other end is a few lines of
// this file that answer as the protocol says, so the engine is checked
// without the simulator that was written alongside it.
#include <gtest/gtest.h>

#include <deque>

#include "shell/radio/radio_steps.h"
#include "comm/session.h"
#include "support/scripted_prompter.h"

namespace tmk {
namespace {

using frames::Bytes;

struct Sent {
    Bytes frame;
    int threshold;
    int timerMs;  // the armed timer: 50 the link timer, 300 the answer timer
    bool operator==(const Sent&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Sent& s) {
    char buf[4];
    for (uint8_t b : s.frame) {
        std::snprintf(buf, sizeof buf, "%02X ", b);
        os << buf;
    }
    return os << "/ threshold " << s.threshold << " / timer " << s.timerMs;
}

class ArmTimer : public Timer {
public:
    void start(int ms) override {
        active_ = true;
        ms_ = ms;
    }
    void stop() override { active_ = false; }
    bool isActive() const override { return active_; }
    int armedMs() const { return active_ ? ms_ : 0; }

private:
    bool active_ = false;
    int ms_ = 0;
};

// The radio: acknowledges the link word, every acknowledge, every written
// block and the end command; answers the identification request with its
// identity and a read request with the block asked for.
class ProtocolRadio : public SerialLink {
public:
    ProtocolRadio(ArmTimer& link, ArmTimer& wait) : linkTimer_(link), waitTimer_(wait) {
        for (std::size_t a = 0; a < memory.size(); ++a) memory[a] = static_cast<uint8_t>((a * 13 + 7) & 0xFF);
        for (int a = 0x1A4C; a < 0x1A50; ++a) memory[a] = 0xFF;  // no programming password
    }

    std::array<uint8_t, 0x1C60> memory{};  // up to the test data at 0x1C10 and a 64-byte block after it
    Bytes ident{0x50, 'R', 'N', '5', '7', '2', 4, 0x33, 'V', '3', '0', '0', 0x44, 0x55};
    std::vector<Sent> sent;

    bool open(const PortSettings&) override { return open_ = true; }
    void close() override {
        open_ = false;
        replies_.clear();
    }
    bool isOpen() const override { return open_; }
    void setReceiveThreshold(int bytes) override { threshold_ = bytes; }
    void discardBuffers() override {}
    void write(const Bytes& f) override {
        EXPECT_FALSE(linkTimer_.isActive() && waitTimer_.isActive()) << "two timers armed";
        sent.push_back({f, threshold_, linkTimer_.armedMs() + waitTimer_.armedMs()});
        if (const auto r = answer(f)) replies_.push_back(*r);
    }
    // Hands the replies over one by one, as the line would.
    void pump() {
        while (!replies_.empty() && open_) {
            const Bytes r = replies_.front();
            replies_.pop_front();
            deliver(r);
        }
    }

private:
    std::optional<Bytes> answer(const Bytes& f) {
        const Bytes program{0x50, 0x52, 0x4F, 0x47, 0x52, 0x41, 0x4D};
        if (f == program || f == Bytes{0x06} || f == Bytes{0x45}) return Bytes{0x06};
        if (f == Bytes{0x02}) return ident;
        if (f.size() == 4 && f[0] == 0x52) {
            const int addr = f[1] * 256 + f[2];
            Bytes r{0x57, f[1], f[2], f[3]};
            for (int i = 0; i < f[3]; ++i) r.push_back(memory.at(static_cast<std::size_t>(addr + i)));
            return r;
        }
        if (f.size() >= 4 && f[0] == 0x57 && f.size() == f[3] + 4u) {
            const int addr = f[1] * 256 + f[2];
            for (int i = 0; i < f[3]; ++i) memory.at(static_cast<std::size_t>(addr + i)) = f[4 + i];
            return Bytes{0x06};
        }
        ADD_FAILURE() << "the radio does not know this frame";
        return std::nullopt;
    }

    ArmTimer& linkTimer_;
    ArmTimer& waitTimer_;
    bool open_ = false;
    int threshold_ = 1;
    std::deque<Bytes> replies_;
};

class Host : public SessionHost {
public:
    RadioSession* session = nullptr;
    std::optional<RadioInfoRec> info;
    void runProgressWindow(int) override {
        if (!session->StartLinkFromProgress()) session->EndFailedStart();
    }
    void showProgress(int) override {}
    void resetProgress() override {}
    void unloadProgressWindow() override {}
    void enterPassword(std::string&) override { ADD_FAILURE() << "no password window expected"; }
    void closeAllChildWindows() override {}
    void readApplied() override {}
    void showRadioInfo(const RadioInfoRec& i) override { info = i; }
};

const Sent kProgram{{0x50, 0x52, 0x4F, 0x47, 0x52, 0x41, 0x4D}, 1, 50};
const Sent kIdentRequest{{0x02}, 14, 300};
const Sent kAck{{0x06}, 1, 300};
const Sent kEnd{{0x45}, 1, 300};

Sent ReadReq(int addr, int len) {
    return {{0x52, static_cast<uint8_t>(addr >> 8), static_cast<uint8_t>(addr & 0xFF), static_cast<uint8_t>(len)},
            len + 4, 300};
}

class WireGolden : public ::testing::Test {
protected:
    ArmTimer linkTimer, waitTimer;
    ProtocolRadio radio{linkTimer, waitTimer};
    Document doc;
    std::string password;
    RadioInfoRec info;
    std::array<int16_t, 6> flags{};
    test::ScriptedPrompter prompter;
    Host host;
    std::unique_ptr<RadioSession> session;

    void SetUp() override {
        doc.gModelCode = "RN572";
        doc.gBandStr = "245 - 246 MHz";  // band index 1; the radio reports 4
        doc.gRadioData.CHCount = 1;
        doc.gRadioData.CH[0].No = 1;
        doc.gRadioData.CH[0].InUse = 1;
        doc.gRadioData.CH[0].RxFre = "245.00000";
        doc.gRadioData.CH[0].Offset = "0.00000";
        doc.gRadioData.OptFeat.AutodialMem = 1;
        session = std::make_unique<RadioSession>(
            SessionContext{doc, [] { return CommSettings{}; }, password, info, flags,
                           [] { return Language::English; }, prompter, host},
            radio, linkTimer, waitTimer);
        host.session = session.get();
    }

    void run() {
        radio.pump();
        EXPECT_FALSE(session->running());
    }

    // Compares frame by frame, so a failure names the first frame that differs.
    void expectTranscript(const std::vector<Sent>& expected) {
        ASSERT_EQ(radio.sent.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(radio.sent[i], expected[i]) << "frame " << i;
    }
};

TEST_F(WireGolden, FullRead) {
    ReadFromRadio(*session);
    run();
    std::vector<Sent> expected{kProgram, kIdentRequest, kAck, ReadReq(0x1A40, 64), kAck};
    for (int addr = 0x0000; addr <= 0x19C0; addr += 0x40) {
        expected.push_back(ReadReq(addr, 64));
        expected.push_back(kAck);
    }
    expected.push_back(kEnd);
    expectTranscript(expected);
    EXPECT_EQ(prompter.texts().back(), "Read Data Completed.");
    // The whole of 0x0000-0x19FF as the radio holds it, the identity block included.
    EXPECT_TRUE(std::equal(radio.memory.begin(), radio.memory.begin() + 0x1A00, session->gRadioImage().begin()));
    EXPECT_EQ(doc.gBandStr, "476 - 477.995 MHz");  // a read takes the radio's band (index 4)
}

TEST_F(WireGolden, FullWrite) {
    WriteToRadio(*session);
    run();
    ASSERT_EQ(radio.sent.size(), 5u + 415u + 1u);
    std::vector<Sent> opening{kProgram, kIdentRequest, kAck, ReadReq(0x1A40, 16), kAck};
    for (std::size_t i = 0; i < opening.size(); ++i) EXPECT_EQ(radio.sent[i], opening[i]) << "frame " << i;
    for (int k = 0; k < 415; ++k) {
        const int addr = k * 16;
        const Sent& s = radio.sent[5 + static_cast<std::size_t>(k)];
        ASSERT_EQ(s.frame.size(), 20u) << k;
        ASSERT_EQ(Bytes(s.frame.begin(), s.frame.begin() + 4),
                  (Bytes{0x57, static_cast<uint8_t>(addr >> 8), static_cast<uint8_t>(addr & 0xFF), 0x10}))
            << k;
        ASSERT_EQ(s.threshold, 1) << k;
        ASSERT_EQ(s.timerMs, 300) << k;
    }
    EXPECT_EQ(Bytes(radio.sent[5 + 414].frame.begin(), radio.sent[5 + 414].frame.begin() + 4),
              (Bytes{0x57, 0x19, 0xE0, 0x10}));
    EXPECT_EQ(radio.sent.back(), kEnd);
    // The identity block goes back as the radio's own identification with the
    // document's band index, then two unused zero bytes.
    const Sent& identity = radio.sent[5 + 0x0A50 / 16];
    EXPECT_EQ(identity.frame, (Bytes{0x57, 0x0A, 0x50, 0x10, 0x50, 'R', 'N', '5', '7', '2', 1, 0x33, 'V', '3', '0',
                                     '0', 0x44, 0x55, 0x00, 0x00}));
    // The channel, slot of channel 1 at 0x0010: 245 MHz is 0E 9A 67 40 in hertz.
    EXPECT_EQ(Bytes(radio.sent[5 + 1].frame.begin() + 4, radio.sent[5 + 1].frame.begin() + 8),
              (Bytes{0x0E, 0x9A, 0x67, 0x40}));
    EXPECT_EQ(prompter.texts().back(), "Write Data Completed.");
}

TEST_F(WireGolden, InformationRead) {
    session->BeginInfoRead();
    run();
    std::vector<Sent> expected{kProgram, kIdentRequest, kAck};
    for (int addr = 0x1A10; addr <= 0x1B00; addr += 0x10) {
        expected.push_back(ReadReq(addr, 16));
        expected.push_back(kAck);
    }
    expected.push_back(kEnd);
    expectTranscript(expected);
    EXPECT_TRUE(prompter.texts().empty());
    EXPECT_TRUE(host.info.has_value());
}

TEST_F(WireGolden, FactoryModeTestDataFrames) {
    doc.gTestMode = true;
    const RadioDataRec writable = doc.gRadioData;
    for (int i = 0; i < 16; ++i) radio.memory[0x1C10 + i] = static_cast<uint8_t>(0xC0 + i);
    ReadFromRadio(*session);
    run();
    ASSERT_GE(radio.sent.size(), 9u);
    EXPECT_EQ(radio.sent[5], ReadReq(0x1C10, 64));
    EXPECT_EQ(radio.sent[6], kAck);
    EXPECT_EQ(radio.sent[7], ReadReq(0x0000, 64));
    for (int i = 0; i < 16; ++i) EXPECT_EQ(doc.gTestData[i], 0xC0 + i);

    radio.sent.clear();
    doc.gRadioData = writable;  // the read replaced it with whatever the pattern memory holds
    for (int i = 0; i < 16; ++i) doc.gTestData[i] = static_cast<uint8_t>(0x10 + i);
    WriteToRadio(*session);
    run();
    ASSERT_GE(radio.sent.size(), 7u);
    EXPECT_EQ(radio.sent[5], (Sent{{0x57, 0x1C, 0x10, 0x10, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18,
                                    0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F},
                                   1, 300}));
    EXPECT_EQ(Bytes(radio.sent[6].frame.begin(), radio.sent[6].frame.begin() + 4), (Bytes{0x57, 0x00, 0x00, 0x10}));
    EXPECT_EQ(prompter.texts().back(), "Write Data Completed.");
}

}  // namespace
}  // namespace tmk
