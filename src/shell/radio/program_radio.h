#pragma once
// The program's serial control and session timers on Qt, the system's port
// list, and the radio commands wired into the main window.
#include <optional>

#include "serial/ports.h"
#include "serial/qt/qt_serial_link.h"
#include "serial/qt/qt_timer.h"
#include "platform/folders.h"
#include "lang/lang_file.h"
#include "shell/radio/radio_commands.h"

namespace tmk {

class ProgramRadio {
public:
    // Registers the radio commands and the channel grid; construct it before
    // the main window's load, which opens the grid.
    ProgramRadio(MainWindow& main, AppState& state, Prompter& prompter, FileDialogs& dialogs,
                 const Folders& folders);

    RadioCommands& commands() { return commands_; }

private:
    // The current language's text file, read once while it stays the same
    // (and again after a language change).
    LangTexts& langTexts();

    AppState& state_;
    Folders folders_;
    std::optional<LangTexts> langTexts_;
    SystemPortList ports_;
    QtSerialLink link_;
    QtTimer linkTimer_;
    QtTimer waitTimer_;
    RadioCommands commands_;
};

}  // namespace tmk
