#pragma once
// A serial device held by one program at a time, as a COM port is on
// Windows. A device can be reached by several names (ports/COMn links, a
// /dev/serial/by-id name, the device node itself); the hold is taken on the
// device the name leads to, not on the name, so a second program that
// reaches the same device by another name cannot open it. The hold is an
// exclusive lock on an open descriptor of the device (flock), which every
// user honours alike (root too, whom a terminal's exclusive mode lets
// through) and which ends with the holding program, however it ends.
#include <string>

namespace tmk {

class DeviceLock {
public:
    DeviceLock() = default;
    ~DeviceLock() { release(); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

    // Takes the device that `path` names (links followed). False when
    // another program holds it, or it cannot be opened; nothing is held then.
    bool take(const std::string& path);
    // Lets go of the device (nothing when none is held).
    void release();

    bool held() const { return fd_ >= 0; }
    // The device's own path (every link resolved), for opening it; the path
    // as given when it could not be resolved.
    const std::string& device() const { return device_; }

private:
    int fd_ = -1;
    std::string device_;
};

}  // namespace tmk
