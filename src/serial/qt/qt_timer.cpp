/*
 * A precise QTimer fires once per start and hands its timeout to expire(); starting it again while
 * it runs restarts the wait.
 */
#include "serial/qt/qt_timer.h"

namespace tmk {

QtTimer::QtTimer() {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { expire(); });
}

void QtTimer::start(int milliseconds) { timer_.start(milliseconds); }
void QtTimer::stop() { timer_.stop(); }
bool QtTimer::isActive() const { return timer_.isActive(); }

}  // namespace tmk
