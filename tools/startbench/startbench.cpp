// Runs TMK27P's start-up and, once the main window is on the screen, prints
// the wall-clock time (ns since the epoch), the rows of the open channel grid
// and the peak memory of the process; then quits. run.sh launches it, beside
// the empty window of empty_window.cpp, and reports the medians of the time
// from process start.
#include <QTableWidget>

#include "shell/ui/main_window.h"
#include "shown_report.h"
#include "tmk27p_app.h"

int main(int argc, char* argv[]) {
    tmk::Tmk27pHooks hooks;
    hooks.shown = [](tmk::MainWindow& window) {
        startbench::ReportWhenShown(window, [&window] {
            int rows = 0;
            if (QWidget* grid = window.findChildForm(tmk::kFrmCommChInfo))
                if (auto* table = grid->findChild<QTableWidget*>()) rows = table->rowCount();
            return rows;
        });
    };
    return tmk::RunTmk27p(argc, argv, hooks);
}
