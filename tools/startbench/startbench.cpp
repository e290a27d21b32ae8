// Runs TMK27P's start-up and, once the main window is shown, prints the
// wall-clock time (ns since the epoch), whether the channel grid is open and
// filled, and the peak memory of the process; then quits. run.sh launches it
// several times and reports the medians of the time from process start.
#include <QMdiArea>
#include <QApplication>
#include <QTableWidget>

#include <sys/resource.h>

#include <cstdio>
#include <ctime>

#include "shell/ui/main_window.h"
#include "tmk27p_app.h"

int main(int argc, char* argv[]) {
    tmk::Tmk27pHooks hooks;
    hooks.shown = [](tmk::MainWindow& window) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        int rows = 0;
        if (QWidget* grid = window.findChildForm(tmk::kFrmCommChInfo))
            if (auto* table = grid->findChild<QTableWidget*>()) rows = table->rowCount();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("shown_ns=%lld grid_rows=%d maxrss_kb=%ld\n",
                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, rows,
                    usage.ru_maxrss);
        std::fflush(stdout);
        QApplication::exit(0);
    };
    return tmk::RunTmk27p(argc, argv, hooks);
}
