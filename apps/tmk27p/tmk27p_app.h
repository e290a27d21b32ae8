#pragma once
// The TMK27P program: start-up, the main window, and the event loop until
// the main window closes.
#include <functional>

namespace tmk {

class MainWindow;

struct Tmk27pHooks {
    // Called once the main window has been shown and its first events have
    // run (tools that measure the start use it).
    std::function<void(MainWindow&)> shown;
};

int RunTmk27p(int argc, char* argv[], const Tmk27pHooks& hooks = {});

}  // namespace tmk
