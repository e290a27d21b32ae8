#pragma once
// Runs the calling thread's events until something holds, asleep while none
// is due: a process that waits for a reply from the line, or for a session
// timer, takes no processor time until the reply or the timer comes.
//
// (QCoreApplication::processEvents with a maximum time does not wait: it
// handles what is pending and returns at once when nothing is, so a loop of
// it keeps a processor busy for the whole session.)
#include <functional>

namespace tmk {

// Runs events until `done` holds, checked after each round of events (so the
// wait ends with the event that ends it), or, when `boundMs` is not negative,
// until that many milliseconds have passed. True when `done` holds.
bool RunEventsUntil(const std::function<bool()>& done, int boundMs = -1);

// Runs events for `ms` milliseconds.
void RunEventsFor(int ms);

}  // namespace tmk
