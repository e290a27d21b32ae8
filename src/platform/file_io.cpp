#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace tmk {

namespace {

int RefusedErrno(mode_t mode) { return S_ISDIR(mode) ? EISDIR : EINVAL; }

bool WriteAllAt(int fd, const uint8_t* buf, std::size_t length, std::size_t& done) {
    done = 0;
    while (done < length) {
        const ssize_t n = ::pwrite(fd, buf + done, length - done, static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteAll(int fd, const Bytes& content) {
    std::size_t done = 0;
    return WriteAllAt(fd, content.data(), content.size(), done);
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The file a link names; the path itself when it is no link.
std::optional<std::string> Resolve(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char* real = ::realpath(path.c_str(), nullptr);
    if (real == nullptr) return std::nullopt;
    std::string resolved = real;
    std::free(real);
    return resolved;
}

// A new file: created exclusively, removed again when it cannot be written whole.
bool CreateFile(const std::string& path, const Bytes& content) {
    FileHandle fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0644));
    if (!fd) return false;
    const bool ok = WriteAll(fd.fd(), content) && ::fsync(fd.fd()) == 0 && fd.close();
    if (!ok) ::unlink(path.c_str());
    return ok;
}

enum class Replaced { Done, NotPossible, Failed };

// Replaces the file by a temporary file and rename, when that keeps its
// owner, group and mode. NotPossible leaves everything as it was, so the
// caller can still write in place; Failed means the content could not be
// written (disk full, size limit) and nothing else should be tried.
Replaced ReplaceByRename(const std::string& path, const struct stat& old, const Bytes& content) {
    std::string temp = FolderOf(path) + "/.tmkXXXXXX";
    FileHandle fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (!fd) return Replaced::NotPossible;
    const auto discard = [&](Replaced r) {
        fd.close();
        ::unlink(temp.c_str());
        return r;
    };
    struct stat made {};
    if (::fstat(fd.fd(), &made) != 0) return discard(Replaced::NotPossible);
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) &&
        ::fchown(fd.fd(), old.st_uid, old.st_gid) != 0)
        return discard(Replaced::NotPossible);
    if (::fchmod(fd.fd(), old.st_mode & 07777) != 0) return discard(Replaced::NotPossible);
    if (!WriteAll(fd.fd(), content) || ::fsync(fd.fd()) != 0 || !fd.close())
        return discard(Replaced::Failed);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return Replaced::NotPossible;
    }
    return Replaced::Done;
}

// Writes the content over the open file; when that fails midway the bytes
// already overwritten get their old values back and the old length returns.
bool WriteInPlace(int fd, const Bytes& old, const Bytes& content) {
    std::size_t done = 0;
    bool ok = WriteAllAt(fd, content.data(), content.size(), done);
    bool shortened = false;
    if (ok && content.size() < old.size()) ok = shortened = ::ftruncate(fd, static_cast<off_t>(content.size())) == 0;
    if (ok) ok = ::fsync(fd) == 0;
    if (ok) return true;
    const int error = errno;
    // The bytes written so far lie where writing succeeded, so writing the
    // old ones there succeeds too; a file already shortened gets all of them.
    std::size_t restored = 0;
    WriteAllAt(fd, old.data(), shortened ? old.size() : std::min(done, old.size()), restored);
    if (::ftruncate(fd, static_cast<off_t>(old.size())) != 0) {
        // the old bytes are back; only a longer tail may stay
    }
    ::fsync(fd);
    errno = error;
    return false;
}

}  // namespace

bool FileHandle::close() {
    const int f = release();
    return f < 0 || ::close(f) == 0;
}

void FileHandle::reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void IgnoreFileSizeSignal() {
    static const bool done = [] {
        struct sigaction sa {};
        sa.sa_handler = SIG_IGN;
        sigemptyset(&sa.sa_mask);
        return ::sigaction(SIGXFSZ, &sa, nullptr) == 0;
    }();
    (void)done;
}

bool IsRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

FileHandle OpenRegularFile(const std::string& path, OpenFor mode, std::optional<unsigned> createMode) {
    // Whatever is not a regular file is refused before it is opened (opening
    // a named pipe waits for a writer, opening a device acts on it) ...
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        errno = RefusedErrno(st.st_mode);
        return FileHandle();
    }
    int flags = (mode == OpenFor::Read ? O_RDONLY : O_RDWR) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (createMode && mode == OpenFor::ReadWrite) flags |= O_CREAT;
    // ... and, should one have taken its place since, it is opened without
    // waiting and found out on the opened descriptor.
    FileHandle fd(::open(path.c_str(), flags, static_cast<mode_t>(createMode.value_or(0))));
    if (!fd) return fd;
    if (::fstat(fd.fd(), &st) != 0) return FileHandle();
    if (!S_ISREG(st.st_mode)) {
        errno = RefusedErrno(st.st_mode);
        return FileHandle();
    }
    const int fl = ::fcntl(fd.fd(), F_GETFL);
    if (fl >= 0) ::fcntl(fd.fd(), F_SETFL, fl & ~O_NONBLOCK);
    return fd;
}

bool ReadToEnd(int fd, Bytes& out, std::size_t max) {
    out.clear();
    uint8_t buf[8192];
    while (out.size() < max) {
        const ssize_t n = ::read(fd, buf, std::min(sizeof buf, max - out.size()));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) break;
        out.insert(out.end(), buf, buf + n);
    }
    return true;
}

bool SaveFile(const std::string& link, const Bytes& content, LongerFile longer) {
    IgnoreFileSizeSignal();
    const auto path = Resolve(link);
    if (!path) return false;
    // Opening for writing asks the system whether this user may write the
    // file; a file that cannot be opened so is never replaced.
    FileHandle fd = OpenRegularFile(*path, OpenFor::ReadWrite);
    if (!fd) return errno == ENOENT && CreateFile(*path, content);
    struct stat st {};
    Bytes old;
    if (::fstat(fd.fd(), &st) != 0 || !ReadToEnd(fd.fd(), old)) return false;
    Bytes full = content;
    if (longer == LongerFile::KeepTail && old.size() > content.size())
        full.insert(full.end(), old.begin() + static_cast<std::ptrdiff_t>(content.size()), old.end());
    if (st.st_nlink == 1) {
        switch (ReplaceByRename(*path, st, full)) {
            case Replaced::Done: return true;
            case Replaced::Failed: return false;
            case Replaced::NotPossible: break;
        }
    }
    return WriteInPlace(fd.fd(), old, full) && fd.close();
}

}  // namespace tmk
