#pragma once
// What both start-up benchmarks print once their main window is on the
// screen: the wall-clock time, the rows of the channel grid (0 for the empty
// window) and the peak memory of the process. "On the screen" means the
// window system has exposed the window and its first paint has run. The
// line also gives the window's size and the processor time used by then (all
// threads, user and system), which depends less on the machine's load.
#include <QWidget>

#include <functional>

namespace startbench {

// Calls `report` once `window` has been exposed and painted, then quits the
// application. `rows` is asked at that moment.
void ReportWhenShown(QWidget& window, std::function<int()> rows);

}  // namespace startbench
