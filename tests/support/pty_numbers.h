#pragma once
// Whether a pseudo-terminal's number may be given to a new line now. Tests
// run side by side on one machine: a number freed while a program may still
// open the old device by its name would join that program to another test's
// radio.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace tmk::test {

// Opens new pseudo-terminals (the kernel gives the lowest free number) until
// one is numbered at least as high as `device`; true when one of them got
// its number.
inline bool PtyNumberIsFree(const std::string& device) {
    const std::string prefix = "/dev/pts/";
    if (device.rfind(prefix, 0) != 0) return false;
    const int wanted = std::stoi(device.substr(prefix.size()));
    std::vector<int> opened;
    bool free = false;
    for (int i = 0; i <= wanted + 1; ++i) {
        const int fd = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (fd < 0) break;
        opened.push_back(fd);
        const char* name = ::ptsname(fd);
        if (!name) break;
        const int got = std::stoi(std::string(name).substr(prefix.size()));
        if (got == wanted) free = true;
        if (got >= wanted) break;
    }
    for (int fd : opened) ::close(fd);
    return free;
}

}  // namespace tmk::test
