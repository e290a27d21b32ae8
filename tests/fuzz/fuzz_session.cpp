// TMK27P's session engine — a full read, a full write (both also in factory
// mode, with the test-data block) or an information read — against a radio whose answers the fuzz input decides (see
// scripted_radio_link.h), on a virtual clock. Never a crash; the engine moves
// on only on an answer a correct radio could give; a completion is reported
// only after the end command, with every block of the operation answered;
// every session ends idle, with its port closed and both timers stopped; and
// a read that did not complete leaves the document as it was.
#include <memory>
#include <set>

#include "comm/frames.h"
#include "comm/image_build.h"
#include "comm/identity.h"
#include "comm/image_map.h"
#include "comm/session.h"
#include "data/dat_layout.h"
#include "shell/radio/radio_steps.h"
#include "lang/messages.h"
#include "fuzz_support.h"
#include "scripted_radio_link.h"

using namespace tmk;
using frames::Bytes;

namespace {

// What differs from radio to radio: the data bytes of a block or password
// answer, and the identification (the engine acknowledges any and checks the
// model and version later, before the first block: see the completion check).
bool CorrectAnswer(const Bytes& sent, const Bytes& ref, const Bytes& c) {
    if (ref.size() == frames::kIdentReplySize && ref[0] == frames::kIdentLetter && sent == frames::IdentRequest())
        return c[0] == ref[0];
    if (ref.size() > frames::kHeaderSize && ref[0] == frames::kDataLetter)
        return std::equal(ref.begin(), ref.begin() + frames::kHeaderSize, c.begin());
    return c == ref;
}

class FuzzPrompter : public Prompter {
public:
    explicit FuzzPrompter(fuzz::Input& in) : in_(in) {}
    std::function<void(const std::string&)> onAsk;
    PromptAnswer ask(const std::string& text, PromptButtons buttons, PromptIcon, const std::string&) override {
        if (onAsk) onAsk(text);
        if (buttons != PromptButtons::OKCancel) return PromptAnswer::OK;
        if (first_) {  // "Do you wish continue?"
            first_ = false;
            return PromptAnswer::OK;
        }
        return (in_.byte() & 1) ? PromptAnswer::OK : PromptAnswer::Cancel;
    }

private:
    fuzz::Input& in_;
    bool first_ = true;
};

CHInfoRec Channel(int no, const char* rx) {
    CHInfoRec ch;
    ch.No = static_cast<int16_t>(no);
    ch.InUse = 1;
    ch.RxFre = rx;
    ch.Offset = "0.00000";
    return ch;
}

std::set<int> Addresses(const std::vector<Bytes>& answered, uint8_t letter) {
    std::set<int> s;
    for (const Bytes& f : answered)
        if (f.size() >= frames::kHeaderSize && f[0] == letter) s.insert(frames::FrameAddress(f));
    return s;
}

bool Covers(const std::set<int>& got, int first, int last, int step) {
    for (int a = first; a <= last; a += step)
        if (!got.count(a)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const int choice = in.below(6);
    const int op = choice % 3;            // read, write, information read
    const bool factoryMode = choice >= 3;  // with the test-data block

    test::VirtualClock clock;
    sim::SimRadio radio;
    Document doc;
    doc.gRadioData.CHCount = 2;
    doc.gRadioData.CH[0] = Channel(2, "476.42500");
    doc.gRadioData.CH[1] = Channel(100, "477.00000");
    doc.gRadioData.VFO = Channel(0, "476.50000");
    doc.gRadioData.Model.ModelCode.assignWithNul("RN572");
    doc.gRadioData.Model.BandIndex = 4;
    doc.gRadioData.OptFeat.AutodialMem = 1;
    doc.gRadioDataFile = doc.gRadioData;
    doc.gTestMode = factoryMode;
    RadioImage memory{};
    BuildRadioImage(doc.gRadioData, memory);
    std::copy(memory.begin(), memory.end(), radio.memory.begin());
    radio.setIdentity({});  // the radio's own identity block, which the built image has not

    fuzz::ScriptedRadioLink link(clock, radio, in, CorrectAnswer,
                                 [](const Bytes& f) { return f == frames::ProgramCmd(); });
    test::FakeTimer linkTimer{clock}, waitTimer{clock};
    FuzzPrompter prompter(in);
    test::RecordingHost host;
    std::string password;
    RadioInfoRec info;
    std::array<int16_t, 6> flags{};
    CommSettings settings;
    RadioSession session(SessionContext{doc, [&] { return settings; }, password, info, flags,
                                        [] { return Language::English; }, prompter, host},
                         link, linkTimer, waitTimer);
    host.session = &session;

    int completions = 0;
    const auto completed = [&] {
        ++completions;
        FUZZ_CHECK(link.lastFrame() == frames::EndCmd());
        if (op != 2) {
            FUZZ_CHECK(session.identity().gRadioModelCode == "RN572");
            FUZZ_CHECK(CheckVersion("V300", session.identity().gRadioVersion));
        }
        const auto& answered = link.answeredFrames();
        if (op == 0) FUZZ_CHECK(Covers(Addresses(answered, frames::kReadLetter), 0, 0x19C0, 64));
        if (op == 1) FUZZ_CHECK(Covers(Addresses(answered, frames::kDataLetter), 0, 0x19E0, 16));
        if (op == 2) FUZZ_CHECK(Covers(Addresses(answered, frames::kReadLetter), 0x1A10, 0x1B00, 16));
    };
    prompter.onAsk = [&](const std::string& text) {
        if (std::getenv("TMK_FUZZ_TRACE")) std::fprintf(stderr, "t=%lld asked: %s\n", static_cast<long long>(clock.now()), text.c_str());
        if (text == msg::gMsgDataDone[kCommRead](Language::English) ||
            text == msg::gMsgDataDone[kCommWrite](Language::English))
            completed();
    };

    const auto dataBefore = EncodeDataFile(doc.gRadioData);
    const std::string nameBefore = doc.gFileName;
    if (op == 0) ReadFromRadio(session);
    else if (op == 1) WriteToRadio(session);
    else session.BeginInfoRead();
    clock.runUntil([&] { return !session.running(); }, 3'600'000);
    FUZZ_CHECK(!session.running());
    if (host.infoShown) completed();
    FUZZ_CHECK(completions <= 1);
    // Whatever the line still brings changes nothing: the session has ended.
    clock.runUntil([] { return false; }, clock.now() + 3'600'000);
    const CommState& state = session.state();
    FUZZ_CHECK(state.gCommType == kCommIdle && state.gCommState == 0 && state.gWriteState == 0);
    FUZZ_CHECK(!linkTimer.isActive() && !waitTimer.isActive());
    FUZZ_CHECK(!link.isOpen());
    if (op == 0 && completions == 0)
        FUZZ_CHECK(EncodeDataFile(doc.gRadioData) == dataBefore && doc.gFileName == nameBefore);
    return 0;
}
