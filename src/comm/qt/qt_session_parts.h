#pragma once
// The platform side of a radio session in the program: the serial line,
// reaching a COM number through the settings folder's port rule, and the
// link (50 ms) and answer (300 ms) timers. A RadioSession is built on these.
#include <string>

#include "comm/ports.h"
#include "comm/qt/qt_serial_link.h"
#include "comm/qt/qt_timer.h"

namespace tmk {

struct QtSessionParts {
    explicit QtSessionParts(std::string settingsDir)
        : link([dir = std::move(settingsDir)](int16_t port) { return ComPortDevice(port, dir); }) {}

    QtSerialLink link;
    QtTimer linkTimer;
    QtTimer waitTimer;
};

}  // namespace tmk
