#include "platform/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace tmk {

namespace {

// Closes a descriptor on every way out.
struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    ~Fd() { if (fd >= 0) ::close(fd); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    bool close() {
        const int f = fd;
        fd = -1;
        return f < 0 || ::close(f) == 0;
    }
};

bool ReadAll(int fd, uint8_t* buf, std::size_t length, std::size_t& got) {
    got = 0;
    while (got < length) {
        const ssize_t n = ::read(fd, buf + got, length - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteAll(int fd, const uint8_t* buf, std::size_t length) {
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = ::write(fd, buf + done, length - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

std::optional<uint64_t> FileLength(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<uint64_t>(st.st_size);
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

std::optional<Bytes> ReadRecord(const std::string& path, std::size_t length, Missing missing) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.fd < 0 && errno == ENOENT && missing == Missing::Create)
        fd.fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd.fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd.fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    Bytes record(length, 0);
    std::size_t got = 0;
    if (!ReadAll(fd.fd, record.data(), length, got)) return std::nullopt;
    if (!fd.close()) return std::nullopt;
    return record;
}

bool WriteRecord(const std::string& path, const Bytes& record) {
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    if (fd.fd < 0) return false;
    if (!WriteAll(fd.fd, record.data(), record.size())) return false;
    return fd.close();
}

bool WriteRecordAtomic(const std::string& path, const Bytes& record) {
    Bytes content = record;
    {
        Fd old(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
        if (old.fd >= 0) {
            struct stat st {};
            if (::fstat(old.fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
            if (static_cast<uint64_t>(st.st_size) > record.size()) {
                const std::size_t tail = static_cast<std::size_t>(st.st_size) - record.size();
                content.resize(record.size() + tail);
                if (::lseek(old.fd, static_cast<off_t>(record.size()), SEEK_SET) < 0) return false;
                std::size_t got = 0;
                if (!ReadAll(old.fd, content.data() + record.size(), tail, got) || got != tail)
                    return false;
            }
        } else if (errno != ENOENT) {
            return false;
        }
    }
    return WriteFileAtomic(path, content);
}

bool WriteFileAtomic(const std::string& link, const Bytes& content) {
    // A link is followed, so that the file it names is replaced, not the link.
    std::string path = link;
    struct stat st {};
    if (::lstat(link.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char* real = ::realpath(link.c_str(), nullptr);
        if (real == nullptr) return false;
        path = real;
        std::free(real);
    }
    mode_t mode = 0644;
    if (::stat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return false;
        mode = st.st_mode & 07777;
    } else if (errno != ENOENT) {
        return false;
    }
    std::string temp = FolderOf(path) + "/.tmkXXXXXX";
    Fd fd(::mkstemp(temp.data()));
    if (fd.fd < 0) return false;
    bool ok = ::fchmod(fd.fd, mode) == 0 && WriteAll(fd.fd, content.data(), content.size()) &&
              ::fsync(fd.fd) == 0;
    ok = fd.close() && ok;
    if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

bool ReadWholeFile(const std::string& path, Bytes& content) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.fd < 0) return false;
    struct stat st {};
    if (::fstat(fd.fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    content.assign(static_cast<std::size_t>(st.st_size), 0);
    std::size_t got = 0;
    if (!ReadAll(fd.fd, content.data(), content.size(), got)) return false;
    content.resize(got);
    return fd.close();
}

}  // namespace tmk
