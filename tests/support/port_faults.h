#pragma once
// Port faults for the end-to-end tests: a device the user may not open.
// The tests run as root in CI, where file modes do not stop an open: while a
// `NoPermissionOverride` lives, this thread has lost the right to pass over
// file permissions, as an ordinary user never has it.
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>

namespace tmk::test {

class NoPermissionOverride {
public:
    NoPermissionOverride() {
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        header_.pid = 0;
        if (::syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            lowered[cap / 32].effective &= ~(1u << (cap % 32));
        active_ = ::syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~NoPermissionOverride() {
        if (active_) ::syscall(SYS_capset, &header_, saved_);
    }
    NoPermissionOverride(const NoPermissionOverride&) = delete;
    NoPermissionOverride& operator=(const NoPermissionOverride&) = delete;

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool active_ = false;
};

// A device the user may not open: no permission bits while it lives, its mode
// put back afterwards.
class DeviceWithoutPermission {
public:
    explicit DeviceWithoutPermission(std::string device) : device_(std::move(device)) {
        struct stat st {};
        if (::stat(device_.c_str(), &st) == 0) {
            mode_ = st.st_mode & 07777;
            ::chmod(device_.c_str(), 0);
        }
    }
    ~DeviceWithoutPermission() { ::chmod(device_.c_str(), mode_); }
    DeviceWithoutPermission(const DeviceWithoutPermission&) = delete;
    DeviceWithoutPermission& operator=(const DeviceWithoutPermission&) = delete;

private:
    std::string device_;
    mode_t mode_ = 0620;
    NoPermissionOverride noOverride_;
};

// Starts an operation on a device, taking the user's permission away from it
// for the start when `noPermission`.
template <class Start>
void StartOn(const std::string& device, bool noPermission, Start start) {
    if (!noPermission) {
        start();
        return;
    }
    DeviceWithoutPermission locked(device);
    start();
}

}  // namespace tmk::test
