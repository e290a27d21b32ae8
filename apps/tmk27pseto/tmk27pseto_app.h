#pragma once
// The TMK27PSetO program: start-up, the main window, and the event loop
// until the main window closes.
#include <functional>

namespace tmk {

namespace setuptool {
class SetupMainWindow;
}

struct Tmk27pSetOHooks {
    // Called once the main window has been shown and its first events have
    // run.
    std::function<void(setuptool::SetupMainWindow&)> shown;
};

int RunTmk27pSetO(int argc, char* argv[], const Tmk27pSetOHooks& hooks = {});

}  // namespace tmk
