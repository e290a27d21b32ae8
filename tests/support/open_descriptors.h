#pragma once
// How many descriptors of this process are open on a device: a port that was
// released holds none.
#include <dirent.h>
#include <unistd.h>

#include <string>

namespace tmk::test {

inline int OpenDescriptorsOn(const std::string& device) {
    int count = 0;
    DIR* dir = ::opendir("/proc/self/fd");
    if (!dir) return -1;
    while (const dirent* e = ::readdir(dir)) {
        if (e->d_name[0] == '.') continue;
        char target[512];
        const std::string link = std::string("/proc/self/fd/") + e->d_name;
        const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
        if (n <= 0) continue;
        const std::string t(target, static_cast<std::size_t>(n));
        // A device that went away shows as "<name> (deleted)".
        if (t == device || t == device + " (deleted)") ++count;
    }
    ::closedir(dir);
    return count;
}

}  // namespace tmk::test
