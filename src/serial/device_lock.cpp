#include "serial/device_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "serial/ports.h"

namespace tmk {

bool DeviceLock::take(const std::string& path) {
    release();
    device_ = ResolvedDevice(path);
    if (device_.empty()) device_ = path;
    // Opened without becoming the program's terminal and without waiting for
    // a modem line; this changes nothing of the line's settings.
    const int fd = ::open(device_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    int rc;
    while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc != 0 && errno == EWOULDBLOCK) {  // another program has it
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void DeviceLock::release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

}  // namespace tmk
