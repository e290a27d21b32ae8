/*
 * Puts a size limit and a folder check around the general file calls. Reads check the size at open
 * and again after reading, while saves ask about the folder before anything is written. Copying
 * chains the two, and the remaining functions judge a path by stat alone, without opening it.
 */
#include "platform/small_file.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/folders.h"

namespace tmk {

namespace {

bool TooLarge(const struct stat& st) { return static_cast<uint64_t>(st.st_size) > kSmallFileMax; }

// 2 s and 5 ns become 2000000005, so two times within the same second still differ.
int64_t Nanoseconds(const struct timespec& t) { return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; }

}  // namespace

FileHandle OpenSmallFile(const std::string& path, OpenFor mode, std::optional<unsigned> createMode) {
    FileHandle fd = OpenRegularFile(path, mode, createMode);
    struct stat st {};
    if (fd && (::fstat(fd.fd(), &st) != 0 || TooLarge(st))) {
        errno = EFBIG;
        return FileHandle();
    }
    return fd;
}

bool ReadSmallFile(const std::string& path, Bytes& content) {
    // Cleared before the open, so a missing or oversized file does not leave the caller's earlier
    // bytes behind.
    content.clear();
    FileHandle fd = OpenSmallFile(path, OpenFor::Read);
    // One byte past the limit tells a file that grew since it was opened.
    if (!fd || !ReadToEnd(fd.fd(), content, kSmallFileMax + 1) || !fd.close()) return false;
    if (content.size() > kSmallFileMax) {
        content.clear();
        errno = EFBIG;
        return false;
    }
    return true;
}

bool SaveSmallFile(const std::string& path, const Bytes& content, LongerFile longer,
                   const std::string& settingsFolder) {
    if (SettingsFileRefusal(path, settingsFolder)) {
        errno = EPERM;
        return false;
    }
    return SaveFile(path, content, longer);
}

bool CopySmallFile(const std::string& from, const std::string& to, const std::string& settingsFolder) {
    Bytes content;
    // The source is read completely before the save starts, so a failed read leaves the
    // destination untouched.
    return ReadSmallFile(from, content) && SaveSmallFile(to, content, LongerFile::Truncate, settingsFolder);
}

bool MayHandSmallFileOn(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        // Missing; a link to nowhere is missing as well.
        return errno == ENOENT;
    }
    // stat does not open the file, so a named pipe is turned down here without blocking.
    return S_ISREG(st.st_mode) && !TooLarge(st);
}

std::optional<FileIdentity> IdentityOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    // The change time is included because a program can set the modification time back, but not
    // this one directly.
    return FileIdentity{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
                        static_cast<uint64_t>(st.st_size), Nanoseconds(st.st_mtim), Nanoseconds(st.st_ctim)};
}

}  // namespace tmk
