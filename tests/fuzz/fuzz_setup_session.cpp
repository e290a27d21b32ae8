// The setup tool's session engine — a read of the information area, or a
// write of it with the identity block — against a radio whose answers the
// fuzz input decides (see scripted_radio_link.h), on a virtual clock. Never a
// crash; the engine moves on only on an answer a correct radio could give;
// "Read Complete!" / "Write Complete!" come only after the end word was
// acknowledged, with every block of the operation answered; a read sends no
// block, and a write sends none before the blocks it needs were read from
// the radio in this operation (0x1A10, 0x1A40, 0x1B00, 0x1B10, 0x0A50); every
// operation ends: one closing message, both timers stopped, the port closed,
// the operation type back to idle (after "Model Type Error!" it keeps its
// value), and Read starts a new operation again.
#include <set>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "scripted_radio_link.h"
#include "setuptool/setup_harness.h"
#include "setuptool/setup_session.h"
#include "setuptool/setup_texts.h"

using namespace tmk::setuptool;
namespace frames = tmk::setuptool::frames;
namespace test = tmk::test;
namespace fuzz = tmk::fuzz;
using tmk::Prompter;
using tmk::PromptAnswer;
using tmk::PromptButtons;
using tmk::PromptIcon;
using Bytes = std::vector<uint8_t>;

namespace {

// A block answer may carry any data with its right sum byte.
bool CorrectAnswer(const Bytes& sent, const Bytes& ref, const Bytes& c) {
    if (ref.size() == frames::kSumFrameSize && ref[0] == frames::kDataLetter) {
        Bytes summed = c;
        frames::PutFrameSum(summed, 1);
        return std::equal(ref.begin(), ref.begin() + 4, c.begin()) && c.back() == ref.back() && summed == c;
    }
    return c == ref;
}

class FuzzPrompter : public Prompter {
public:
    explicit FuzzPrompter(fuzz::Input& in) : in_(in) {}
    std::function<void(const std::string&)> onAsk;
    PromptAnswer ask(const std::string& text, PromptButtons buttons, PromptIcon, const std::string&) override {
        if (onAsk) onAsk(text);
        switch (buttons) {
            case PromptButtons::OK: return PromptAnswer::OK;
            case PromptButtons::OKCancel: return (in_.byte() & 1) ? PromptAnswer::Cancel : PromptAnswer::OK;
            default: return (in_.byte() & 1) ? PromptAnswer::No : PromptAnswer::Yes;
        }
    }

private:
    fuzz::Input& in_;
};

std::set<int> Addresses(const std::vector<Bytes>& answered, uint8_t letter) {
    std::set<int> s;
    for (const Bytes& f : answered)
        if (f.size() >= 4 && f[0] == letter) s.insert(frames::FrameAddress(f));
    return s;
}

constexpr int kPreReadBlocks[] = {0x1A10, 0x1A40, 0x1B00, 0x1B10, kFunBlockAddr};

// The line, watching every block the program sends.
class WatchedLink : public fuzz::ScriptedRadioLink {
public:
    using ScriptedRadioLink::ScriptedRadioLink;
    bool writing = false;  // the operation is a write
    void write(const Bytes& frame) override {
        ScriptedRadioLink::write(frame);  // takes the answer to the frame before
        if (!isOpen() || frame.empty() || frame[0] != frames::kDataLetter) return;
        FUZZ_CHECK(writing);
        const auto reads = Addresses(answeredFrames(), frames::kReadLetter);
        for (int a : kPreReadBlocks) FUZZ_CHECK(reads.count(a));
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const bool write = in.byte() & 1;

    test::VirtualClock clock;
    tmk::sim::SimRadio radio;
    radio.putText(0x1A10, 0x110, "");
    radio.memory[0x1A10] = 0xE5;
    radio.putText(0x1A11, 5, "RN572");
    radio.memory[0x1A16] = 4;
    radio.putText(0x1A20, 16, "SIM-000001");
    radio.putText(0x1A60, 16, "DEALER");

    WatchedLink link(clock, radio, in, CorrectAnswer, [](const Bytes& f) { return f == frames::SetupLinkCmd(); });
    link.writing = write;
    test::FakeTimer linkTimer{clock}, waitTimer{clock};
    FuzzPrompter prompter(in);
    SetupState st;
    st.gComPort = 9;
    st.gRadioInfo = InitDefaultRecord({2026, 12, 17, "2026-12-17"});
    test::FakeSetupWindow window{st, prompter};
    test::FakeProtectDialog dialog;
    dialog.entries.push_back(ProtectEntry{"QUESTION", "ANSWER"});
    dialog.entries.push_back(ProtectEntry{"QUESTION", "ANSWER"});
    test::FakeProtectMemory memory;
    SetupSession session{st, link, linkTimer, waitTimer, window, prompter, dialog, memory};

    int completions = 0;
    std::vector<std::string> endings;  // the closing messages, in order
    const std::string modelError = msg::kModelTypeError(st.gLanguage);
    prompter.onAsk = [&](const std::string& text) {
        if (std::getenv("TMK_FUZZ_TRACE")) std::fprintf(stderr, "t=%lld asked: %s\n", static_cast<long long>(clock.now()), text.c_str());
        if (text == msg::kCommError || text == msg::kCannotOpenPort || text == modelError) endings.push_back(text);
        if (text != msg::kReadComplete && text != msg::kWriteComplete) return;
        endings.push_back(text);
        ++completions;
        FUZZ_CHECK(text == (write ? msg::kWriteComplete : msg::kReadComplete));
        FUZZ_CHECK(link.lastFrame() == frames::EndWord() && link.answered());
        const auto reads = Addresses(link.answeredFrames(), frames::kReadLetter);
        if (write) {
            for (int a : kPreReadBlocks) FUZZ_CHECK(reads.count(a));
            const auto writes = Addresses(link.answeredFrames(), frames::kDataLetter);
            for (int a : kWrittenInfoBlocks) FUZZ_CHECK(writes.count(a));
            FUZZ_CHECK(writes.count(kFunBlockAddr));
        } else {
            for (int a = kInfoFirst; a <= kInfoLastBlock; a += kBlockSize) FUZZ_CHECK(reads.count(a));
        }
    };

    const int16_t type = write ? 2 : 1;
    write ? session.Command2_Click() : session.Command1_Click();
    // Everything the line and the timers still hold, up to an hour.
    clock.runUntil([] { return false; }, 3'600'000);
    // The operation has ended: nothing runs any more, and one message said how.
    FUZZ_CHECK(!linkTimer.isActive() && !waitTimer.isActive());
    FUZZ_CHECK(!link.isOpen());
    FUZZ_CHECK(endings.size() == 1);
    FUZZ_CHECK(completions <= 1);
    // Idle again, except after a radio of another model.
    FUZZ_CHECK(session.gCommType == (endings.front() == modelError ? type : 0));
    // The buttons work again: Read opens the port and sends the link word.
    session.Command1_Click();
    FUZZ_CHECK(link.isOpen() && link.lastFrame() == frames::SetupLinkCmd());
    session.shutdown();
    return 0;
}
