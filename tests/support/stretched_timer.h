#pragma once
// A session timer over QTimer that runs a fixed number of times longer than
// asked. Tests that drive a whole session through a real serial port and a
// real simulated radio (a separate process) use it: on a busy machine either
// process may wait for the processor for hundreds of milliseconds, and a
// reply that is late only for that reason must not count as missing. The
// order of the session's steps and what each timer's expiry does stay the
// same; the timing logic itself is tested on a virtual clock.
#include "serial/qt/qt_timer.h"

namespace tmk::test {

class StretchedTimer : public QtTimer {
public:
    explicit StretchedTimer(int factor) : factor_(factor) {}
    void start(int milliseconds) override { QtTimer::start(milliseconds * factor_); }
    void setFactor(int factor) { factor_ = factor; }
    int factor() const { return factor_; }
    // Runs out now, as when its time is up: for a test that has checked what
    // it wanted while the timer was running.
    void expireNow() {
        stop();
        expire();
    }

private:
    int factor_;
};

}  // namespace tmk::test
