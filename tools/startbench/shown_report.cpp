#include "shown_report.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <sys/resource.h>

#include <cstdio>
#include <ctime>

namespace startbench {
namespace {

void Print(const QWidget& window, int rows) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const long cpuUs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000L +
                       usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    std::printf("shown_ns=%lld grid_rows=%d maxrss_kb=%ld size=%dx%d cpu_us=%ld\n",
                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, rows,
                usage.ru_maxrss, window.width(), window.height(), cpuUs);
    std::fflush(stdout);
}

// Waits for the first expose of the window; the report runs after the event
// loop has handled it (the widgets paint while the expose is handled).
class ExposeWatch : public QObject {
public:
    ExposeWatch(QWindow* window, std::function<void()> done)
        : QObject(window), done_(std::move(done)) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Expose && !fired_) {
            fired_ = true;
            QTimer::singleShot(0, this, done_);
        }
        return false;
    }

private:
    std::function<void()> done_;
    bool fired_ = false;
};

}  // namespace

void ReportWhenShown(QWidget& window, std::function<int()> rows) {
    auto finish = [&window, rows = std::move(rows)] {
        Print(window, rows());
        QApplication::exit(0);
    };
    QWindow* handle = window.windowHandle();
    if (handle && handle->isExposed()) {
        // Already on the screen: report after the pending paint.
        QTimer::singleShot(0, &window, finish);
        return;
    }
    window.winId();
    handle = window.windowHandle();
    handle->installEventFilter(new ExposeWatch(handle, finish));
}

}  // namespace startbench
