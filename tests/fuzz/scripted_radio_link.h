#pragma once
// A serial line whose far end is driven by the fuzz input. For every frame
// the program sends, the simulated radio computes what a correct radio
// answers; the input then decides what arrives instead: that answer whole or
// split at any points and after any delay, nothing, the answer with bytes
// changed, noise, the answer with noise before or after it, or the answer
// a few bytes short.
//
// The line also checks, as a correct radio's peer must behave, that the
// program moves on only on evidence: whenever it sends a frame other than the
// one before it (a re-send) or a link word, the bytes it was handed since the
// frame before must contain an answer that a correct radio could have given
// to that frame (the reference answer, where the radio's memory contents may
// differ). A program that takes noise for an answer stops the run.
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "comm/frames.h"
#include "serial/link_interfaces.h"
#include "comm/session_harness.h"
#include "fuzz_support.h"
#include "sim_radio.h"

namespace tmk::fuzz {

using frames::Bytes;

// Whether `candidate` (as long as `reference`) is an answer a correct radio
// could give where it gave `reference` to `sent`.
using AnswerRule = std::function<bool(const Bytes& sent, const Bytes& reference, const Bytes& candidate)>;

class ScriptedRadioLink : public SerialLink {
public:
    ScriptedRadioLink(test::VirtualClock& clock, sim::SimRadio& radio, Input& input, AnswerRule rule,
                      std::function<bool(const Bytes&)> isLinkWord)
        : clock_(clock), radio_(radio), in_(input), rule_(std::move(rule)), isLinkWord_(std::move(isLinkWord)) {}

    bool open(const PortSettings&) override {
        open_ = true;
        buffer_.clear();
        return true;
    }
    void close() override {
        open_ = false;
        buffer_.clear();
    }
    bool isOpen() const override { return open_; }
    void setReceiveThreshold(int n) override { threshold_ = n; }
    void discardBuffers() override { buffer_.clear(); }

    void write(const Bytes& frame) override {
        if (!open_) return;
        if (trace_) {
            std::fprintf(stderr, "t=%lld handed:", static_cast<long long>(clock_.now()));
            for (uint8_t b : handed_) std::fprintf(stderr, " %02x", b);
            std::fprintf(stderr, "\nt=%lld sent:", static_cast<long long>(clock_.now()));
            for (uint8_t b : frame) std::fprintf(stderr, " %02x", b);
            std::fprintf(stderr, "\n");
        }
        if (!last_.empty() && frame != last_ && !isLinkWord_(frame)) {
            FUZZ_CHECK(answered());
            answered_.push_back(last_);
        }
        // A re-sent frame may be answered as the first one was: the radio may
        // never have seen the first (lost on the line), while the simulated
        // radio took it and may now answer otherwise or not at all.
        if (frame != last_) references_.clear();
        last_ = frame;
        handed_.clear();
        ++writes_;

        Bytes reference;
        for (const auto& piece : radio_.feed(frame.data(), frame.size()))
            reference.insert(reference.end(), piece.bytes.begin(), piece.bytes.end());
        if (!reference.empty()) references_.push_back(reference);
        schedule(reply(reference));
    }

    // The bytes handed over since the last frame hold an acceptable answer to it.
    bool answered() const {
        for (const Bytes& ref : references_) {
            for (std::size_t at = 0; at + ref.size() <= handed_.size(); ++at) {
                const Bytes candidate(handed_.begin() + static_cast<std::ptrdiff_t>(at),
                                      handed_.begin() + static_cast<std::ptrdiff_t>(at + ref.size()));
                if (rule_(last_, ref, candidate)) return true;
            }
        }
        return false;
    }
    const Bytes& lastFrame() const { return last_; }
    // Frames whose answer the program took before sending another frame.
    const std::vector<Bytes>& answeredFrames() const { return answered_; }
    int writes() const { return writes_; }

private:
    Bytes reply(const Bytes& reference) {
        const int action = in_.below(9);
        Bytes r = reference;
        switch (action) {
            case 3: return {};
            case 4:
                if (!r.empty())
                    for (int n = 1 + in_.below(3); n > 0; --n) r[static_cast<std::size_t>(in_.below(static_cast<int>(r.size())))] = in_.byte();
                return r;
            case 5: {
                const std::string noise = in_.bytes(static_cast<std::size_t>(in_.below(32)));
                return Bytes(noise.begin(), noise.end());
            }
            case 6: {
                const std::string noise = in_.bytes(static_cast<std::size_t>(1 + in_.below(8)));
                r.insert(r.end(), noise.begin(), noise.end());
                return r;
            }
            case 7: {
                const std::string noise = in_.bytes(static_cast<std::size_t>(1 + in_.below(8)));
                r.insert(r.begin(), noise.begin(), noise.end());
                return r;
            }
            case 8:
                r.resize(r.size() - std::min(r.size(), static_cast<std::size_t>(1 + in_.below(4))));
                return r;
            default: return r;
        }
    }

    // The bytes arrive after a delay, whole or in pieces.
    void schedule(const Bytes& bytes) {
        if (bytes.empty()) return;
        const int d = in_.byte();
        int64_t t = clock_.now() + (d < 200 ? d / 20 : (d - 200) * 20);  // up to 1.1 s: past every time-out
        const int split = in_.below(4);
        std::size_t at = 0;
        while (at < bytes.size()) {
            std::size_t n = bytes.size() - at;
            if (split != 0) n = std::min(n, static_cast<std::size_t>(1 + in_.below(static_cast<int>(n))));
            Bytes piece(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + n));
            clock_.at(t, [this, piece = std::move(piece)] { arrive(piece); });
            at += n;
            if (split != 0) t += in_.below(split == 3 ? 400 : 8);
        }
    }

    void arrive(const Bytes& bytes) {
        if (!open_) return;
        buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
        if (threshold_ > 0 && buffer_.size() >= static_cast<std::size_t>(threshold_)) {
            Bytes all;
            all.swap(buffer_);
            handed_.insert(handed_.end(), all.begin(), all.end());
            deliver(all);
        }
    }

    test::VirtualClock& clock_;
    sim::SimRadio& radio_;
    Input& in_;
    AnswerRule rule_;
    std::function<bool(const Bytes&)> isLinkWord_;
    bool trace_ = std::getenv("TMK_FUZZ_TRACE") != nullptr;  // every frame and what came back, on stderr
    bool open_ = false;
    int threshold_ = 1;
    Bytes buffer_;
    Bytes last_, handed_;
    std::vector<Bytes> references_;
    std::vector<Bytes> answered_;
    int writes_ = 0;
};

}  // namespace tmk::fuzz
