#pragma once
// A virtual clock, timers and a serial link on it, with the simulated radio
// at the other end: a whole session runs in microseconds of real time.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "serial/link_interfaces.h"
#include "comm/session.h"
#include "sim_radio.h"

namespace tmk::test {

class VirtualClock {
public:
    int64_t now() const { return now_; }
    void at(int64_t when, std::function<void()> fn) { queue_.emplace(std::make_pair(when, seq_++), std::move(fn)); }
    // Runs events in time order until `done` holds or no event is left before `limit`.
    bool runUntil(const std::function<bool()>& done, int64_t limit) {
        while (!done()) {
            if (queue_.empty() || queue_.begin()->first.first > limit) return false;
            auto it = queue_.begin();
            now_ = it->first.first;
            auto fn = std::move(it->second);
            queue_.erase(it);
            fn();
        }
        return true;
    }
    std::size_t pending() const { return queue_.size(); }

private:
    int64_t now_ = 0;
    uint64_t seq_ = 0;
    std::map<std::pair<int64_t, uint64_t>, std::function<void()>> queue_;
};

class FakeTimer : public Timer {
public:
    explicit FakeTimer(VirtualClock& c) : clock_(c) {}
    void start(int ms) override {
        const uint64_t gen = ++gen_;
        active_ = true;
        clock_.at(clock_.now() + ms, [this, gen] {
            if (gen != gen_ || !active_) return;
            active_ = false;
            expire();
        });
    }
    void stop() override {
        active_ = false;
        ++gen_;
    }
    bool isActive() const override { return active_; }

private:
    VirtualClock& clock_;
    uint64_t gen_ = 0;
    bool active_ = false;
};

// The serial line to the simulated radio, with the receive threshold of the
// platform: the receiver gets everything buffered once the threshold is reached.
class FakeLink : public SerialLink {
public:
    FakeLink(VirtualClock& c, sim::SimRadio& r) : clock_(c), radio_(r) {}

    bool failOpen = false;
    int dropAfterWrites = 0;  // the device goes away after this many frames (0: never)
    int64_t bytesOut = 0, bytesIn = 0;
    int opens = 0;
    std::vector<std::pair<int64_t, frames::Bytes>> written;  // time, frame

    bool open(const PortSettings& s) override {
        settings = s;
        if (failOpen) return false;
        ++opens;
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
    void write(const frames::Bytes& frame) override {
        if (!open_) return;
        written.emplace_back(clock_.now(), frame);
        if (dropAfterWrites > 0 && static_cast<int>(written.size()) == dropAfterWrites) {
            dropAfterWrites = 0;
            close();
            return;
        }
        bytesOut += static_cast<int64_t>(frame.size());
        if (radio_.dead()) return;
        int64_t t = clock_.now();
        for (auto& piece : radio_.feed(frame.data(), frame.size())) {
            t += piece.delayMs;
            clock_.at(t, [this, bytes = std::move(piece.bytes)] { arrive(bytes); });
        }
    }

    PortSettings settings;

private:
    void arrive(const frames::Bytes& bytes) {
        if (!open_) return;
        bytesIn += static_cast<int64_t>(bytes.size());
        buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
        if (threshold_ > 0 && buffer_.size() >= static_cast<std::size_t>(threshold_)) {
            frames::Bytes all;
            all.swap(buffer_);
            deliver(all);
        }
    }

    VirtualClock& clock_;
    sim::SimRadio& radio_;
    bool open_ = false;
    int threshold_ = 1;
    frames::Bytes buffer_;
};

class RecordingHost : public SessionHost {
public:
    RadioSession* session = nullptr;
    std::vector<int> percents;
    int resets = 0, unloads = 0, childClosings = 0, readsApplied = 0, progressRuns = 0;
    std::optional<RadioInfoRec> infoShown;
    // Answers of the password window: a text is typed and OK pressed, or
    // nullopt for Cancel.
    std::vector<std::optional<std::string>> passwordEntries;
    int passwordWindows = 0;

    void runProgressWindow(int) override {
        ++progressRuns;
        if (!session->StartLinkFromProgress()) session->EndFailedStart();
    }
    void showProgress(int p) override { percents.push_back(p); }
    void resetProgress() override { ++resets; }
    void unloadProgressWindow() override { ++unloads; }
    void enterPassword(std::string& password) override {
        const std::size_t i = static_cast<std::size_t>(passwordWindows++);
        if (i < passwordEntries.size() && passwordEntries[i]) password = *passwordEntries[i];
    }
    void closeAllChildWindows() override { ++childClosings; }
    void readApplied() override { ++readsApplied; }
    void showRadioInfo(const RadioInfoRec& info) override { infoShown = info; }
};

}  // namespace tmk::test
