#pragma once
// Runs a piece of a test in a forked child: with a time limit (a call that
// blocks ends the child instead of the test run), with resource limits of its
// own, and, when the tests run as root, as the unprivileged user "nobody" so
// that file permissions apply to it as they do to a user.
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>

namespace tmk::test {

inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNoGroup = 65534;

struct ChildResult {
    bool exited = false;  // ended by _exit, not by a signal
    int code = -1;        // its exit code
    int signal = 0;       // the signal that ended it
};

// Gives a file or folder made by the test to the user the child runs as.
inline void GiveToChild(const std::string& path) {
    if (::geteuid() == 0 && ::chown(path.c_str(), kNobody, kNoGroup) != 0) std::abort();
}

// `body` runs in the child and returns its exit code (0..124). The child is
// ended by SIGALRM after `seconds`.
inline ChildResult RunInChild(const std::function<int()>& body, bool unprivileged = true, unsigned seconds = 60) {
    const pid_t pid = ::fork();
    if (pid < 0) return {};
    if (pid == 0) {
        ::alarm(seconds);
        if (unprivileged && ::geteuid() == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(kNoGroup) != 0 || ::setuid(kNobody) != 0) ::_exit(125);
        }
        ::_exit(body());
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
    }
    ChildResult r;
    r.exited = WIFEXITED(status);
    if (r.exited) r.code = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
    return r;
}

// Limits the size of files the calling process may write.
inline void LimitFileSize(rlim_t bytes) {
    const struct rlimit limit {bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace tmk::test
