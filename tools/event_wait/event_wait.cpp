#include "event_wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace tmk {

bool RunEventsUntil(const std::function<bool()>& done, int boundMs) {
    // The bound is an event of its own: it wakes the last wait.
    QTimer bound;
    bound.setSingleShot(true);
    bound.setTimerType(Qt::PreciseTimer);
    if (boundMs >= 0) bound.start(boundMs);
    while (!done()) {
        if (boundMs >= 0 && !bound.isActive()) return false;
        // Without a time: sleeps until an event comes, then handles what is due.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void RunEventsFor(int ms) {
    RunEventsUntil([] { return false; }, ms);
}

}  // namespace tmk
