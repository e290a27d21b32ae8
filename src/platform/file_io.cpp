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

// Moves all `length` bytes at offset `at` with pread or pwrite, counting
// them in `done`; a call that moves nothing (a file that ends early) is an
// error.
template <typename Buffer, typename Io>
bool MoveAllAt(Io io, int fd, Buffer* buf, std::size_t length, off_t at, std::size_t& done) {
    done = 0;
    while (done < length) {
        const ssize_t n = io(fd, buf + done, length - done, at + static_cast<off_t>(done));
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

bool WriteAllAt(int fd, const uint8_t* buf, std::size_t length, off_t at, std::size_t& done) {
    return MoveAllAt(::pwrite, fd, buf, length, at, done);
}

bool WriteAll(int fd, const Bytes& content) {
    std::size_t done = 0;
    return WriteAllAt(fd, content.data(), content.size(), 0, done);
}

bool ReadAllAt(int fd, uint8_t* buf, std::size_t length, off_t at) {
    std::size_t done = 0;
    return MoveAllAt(::pread, fd, buf, length, at, done);
}

Bytes ReadRange(int fd, off_t from, off_t to, bool& ok) {
    Bytes bytes(static_cast<std::size_t>(std::max<off_t>(to - from, 0)));
    ok = ReadAllAt(fd, bytes.data(), bytes.size(), from);
    return bytes;
}

// Copies the bytes [from, to) of one file to the same place in another, in
// pieces: by the system where it can (without passing them through this
// process), through a small buffer otherwise.
bool CopyRange(int in, int out, off_t from, off_t to) {
    off_t inAt = from, outAt = from;
    while (inAt < to) {
        const ssize_t n = ::copy_file_range(in, &inAt, out, &outAt, static_cast<std::size_t>(to - inAt), 0);
        if (n > 0) continue;
        if (n == 0) {
            errno = EIO;  // the old file ended early
            return false;
        }
        if (errno == EINTR) continue;
        if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP && errno != EBADF)
            return false;
        // Not between these two files: copy through the buffer.
        uint8_t buf[65536];
        while (inAt < to) {
            const std::size_t piece = static_cast<std::size_t>(std::min<off_t>(to - inAt, sizeof buf));
            std::size_t written = 0;
            if (!ReadAllAt(in, buf, piece, inAt) || !WriteAllAt(out, buf, piece, inAt, written)) return false;
            inAt += static_cast<off_t>(piece);
        }
        return true;
    }
    return true;
}

// Copies the bytes [from, to) of the old file into the new one at the same
// offsets, and makes the new file `to` bytes long. Only the parts that hold
// data are copied, so a hole in the old file stays a hole in the new one.
bool CopyTail(int in, int out, off_t from, off_t to) {
    off_t at = from;
    while (at < to) {
        off_t data = ::lseek(in, at, SEEK_DATA);
        off_t hole = to;
        if (data < 0) {
            if (errno == ENXIO) break;   // nothing but a hole up to the end
            if (errno != EINVAL) return false;
            data = at;                   // a file system without holes: copy all
        } else {
            hole = std::min<off_t>(::lseek(in, data, SEEK_HOLE), to);
            if (hole < 0) return false;
        }
        if (data >= to) break;
        if (!CopyRange(in, out, data, hole)) return false;
        at = hole;
    }
    return ::ftruncate(out, to) == 0;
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
// owner, group and mode. The temporary file gets the content and, up to
// `length`, the old file's bytes after it. NotPossible leaves everything as
// it was, so the caller can still write in place; Failed means the content
// could not be written (disk full, size limit) and nothing else should be
// tried.
Replaced ReplaceByRename(const std::string& path, int oldFd, const struct stat& old, const Bytes& content,
                         off_t length) {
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
    const off_t contentEnd = static_cast<off_t>(content.size());
    if (!WriteAll(fd.fd(), content) || (length > contentEnd && !CopyTail(oldFd, fd.fd(), contentEnd, length)) ||
        ::fsync(fd.fd()) != 0 || !fd.close())
        return discard(Replaced::Failed);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return Replaced::NotPossible;
    }
    return Replaced::Done;
}

// Writes the content over the start of the open file, which then ends at
// `length`: the old length where the old file keeps its tail, else the
// content's. Only the bytes the content covers and, when the file is cut,
// the bytes cut off are kept for the way back: when the write fails midway,
// they get their old values back and the old length returns.
bool WriteInPlace(int fd, off_t oldLength, const Bytes& content, off_t length) {
    const off_t contentEnd = static_cast<off_t>(content.size());
    bool ok = true;
    const Bytes oldHead = ReadRange(fd, 0, std::min(oldLength, contentEnd), ok);
    const bool cut = length < oldLength;
    const Bytes oldCut = cut && ok ? ReadRange(fd, length, oldLength, ok) : Bytes();
    if (!ok) return false;
    std::size_t done = 0;
    ok = WriteAllAt(fd, content.data(), content.size(), 0, done);
    bool shortened = false;
    if (ok && cut) ok = shortened = ::ftruncate(fd, length) == 0;
    if (ok) ok = ::fsync(fd) == 0;
    if (ok) return true;
    const int error = errno;
    // The bytes written so far lie where writing succeeded, so writing the
    // old ones there succeeds too; a file already shortened gets all of them.
    std::size_t restored = 0;
    WriteAllAt(fd, oldHead.data(), shortened ? oldHead.size() : std::min(done, oldHead.size()), 0, restored);
    if (shortened) WriteAllAt(fd, oldCut.data(), oldCut.size(), length, restored);
    if (::ftruncate(fd, oldLength) != 0) {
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
    if (::fstat(fd.fd(), &st) != 0) return false;
    // The old file is never read whole: a tail it keeps is copied piece by
    // piece into a new file, or stays untouched where the file is written in
    // place.
    const off_t contentEnd = static_cast<off_t>(content.size());
    const off_t length = longer == LongerFile::KeepTail ? std::max(st.st_size, contentEnd) : contentEnd;
    if (st.st_nlink == 1) {
        switch (ReplaceByRename(*path, fd.fd(), st, content, length)) {
            case Replaced::Done: return true;
            case Replaced::Failed: return false;
            case Replaced::NotPossible: break;
        }
    }
    return WriteInPlace(fd.fd(), st.st_size, content, length) && fd.close();
}

bool MayWriteFile(const std::string& link) {
    const auto path = Resolve(link);
    if (!path) return false;  // a link to nowhere, which SaveFile does not follow
    // Opening for writing changes nothing and asks the system itself.
    if (FileHandle fd = OpenRegularFile(*path, OpenFor::ReadWrite)) return true;
    if (errno != ENOENT) return false;
    return ::faccessat(AT_FDCWD, FolderOf(*path).c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

std::optional<FileBefore> KeepFileBefore(const std::string& path, std::size_t length) {
    FileHandle fd = OpenRegularFile(path, OpenFor::Read);
    if (!fd) {
        struct stat st {};
        if (errno != ENOENT || ::lstat(path.c_str(), &st) == 0) return std::nullopt;
        return FileBefore{};
    }
    struct stat st {};
    if (::fstat(fd.fd(), &st) != 0) return std::nullopt;
    FileBefore before;
    before.existed = true;
    before.length = static_cast<uint64_t>(st.st_size);
    bool ok = true;
    before.head = ReadRange(fd.fd(), 0, std::min<off_t>(st.st_size, static_cast<off_t>(length)), ok);
    if (!ok) return std::nullopt;
    return before;
}

bool PutFileBack(const std::string& path, const FileBefore& before) {
    if (!before.existed) return ::unlink(path.c_str()) == 0 || errno == ENOENT;
    // The file is at least as long as it was: its first bytes were replaced,
    // and it grew where it was shorter than the write.
    const bool keptTail = before.head.size() < before.length;
    if (SaveFile(path, before.head, keptTail ? LongerFile::KeepTail : LongerFile::Truncate)) return true;
    // No room for a new copy: the old bytes go back over the same place.
    FileHandle fd = OpenRegularFile(path, OpenFor::ReadWrite);
    std::size_t done = 0;
    return fd && WriteAllAt(fd.fd(), before.head.data(), before.head.size(), 0, done) &&
           ::ftruncate(fd.fd(), static_cast<off_t>(before.length)) == 0 && ::fsync(fd.fd()) == 0 && fd.close();
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace tmk
