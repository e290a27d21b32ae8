#pragma once
// Loads the system's font configuration (fontconfig: its configuration files
// and font caches) on a thread of its own while the program builds its main
// window, so that the first text measured or drawn does not wait for it.
// What fonts the program uses does not change: Qt later finds the
// configuration already loaded.
#include <thread>

namespace tmk {

class FontConfigPreload {
public:
    FontConfigPreload();
    // Waits for the load: destroy before the application object.
    ~FontConfigPreload();
    FontConfigPreload(const FontConfigPreload&) = delete;
    FontConfigPreload& operator=(const FontConfigPreload&) = delete;

private:
    std::thread thread_;
};

}  // namespace tmk
