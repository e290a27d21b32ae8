#pragma once
// Counts how often a file is opened, as the system sees it (inotify on its
// folder, so a file replaced under the same name is still counted): a test
// tells from it how many times a reader went to the disk.
#include <sys/inotify.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>

namespace tmk::test {

class FileOpens {
public:
    // Watches the file `name` in `folder` from now on.
    FileOpens(const std::string& folder, std::string name)
        : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), name_(std::move(name)) {
        // Closes are watched too: the system merges an event into the one
        // before it when both are alike, so opens in a row would count once.
        if (fd_ < 0 || ::inotify_add_watch(fd_, folder.c_str(), IN_OPEN | IN_CLOSE) < 0) std::abort();
    }
    ~FileOpens() { ::close(fd_); }
    FileOpens(const FileOpens&) = delete;
    FileOpens& operator=(const FileOpens&) = delete;

    // The opens of the file since the watch began or since the last call.
    int take() {
        int opens = 0;
        alignas(inotify_event) char buf[16 * (sizeof(inotify_event) + NAME_MAX + 1)];
        ssize_t n;
        while ((n = ::read(fd_, buf, sizeof buf)) > 0) {
            for (char* p = buf; p < buf + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                if ((e->mask & IN_OPEN) != 0 && e->len > 0 && name_ == e->name) ++opens;
                p += sizeof(inotify_event) + e->len;
            }
        }
        return opens;
    }

private:
    int fd_;
    std::string name_;
};

}  // namespace tmk::test
