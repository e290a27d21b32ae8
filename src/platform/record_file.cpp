/*
 * Reads and writes records and whole files through the shared open and save calls, keeping no
 * state between calls. A read opens the file, tries again with creation if it was missing, then
 * pads the bytes to the asked length. Writes differ in whether a longer file keeps its tail.
 */
#include "platform/record_file.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/folders.h"
#include "platform/small_file.h"

namespace tmk {

std::optional<uint64_t> FileLength(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<uint64_t>(st.st_size);
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

std::optional<Bytes> ReadRecord(const std::string& path, std::size_t length, Missing missing, RecordOf kind) {
    const auto open = kind == RecordOf::SmallFile ? OpenSmallFile : OpenRegularFile;
    FileHandle fd = open(path, OpenFor::Read, std::nullopt);
    // errno must be tested before another call can change it; other failures, such as denied
    // permission, skip creation and end in nullopt.
    if (!fd && (errno == ENOENT || errno == ENOTDIR) && missing == Missing::Create) {
        if (kind == RecordOf::SmallFile && SettingsFileRefusal(path)) return Bytes(length, 0);
        fd = open(path, OpenFor::ReadWrite, 0644);
    }
    if (!fd) return std::nullopt;
    Bytes record;
    if (!ReadToEnd(fd.fd(), record, length) || !fd.close()) return std::nullopt;
    // A 10-byte file read with length 16 gains six zero bytes.
    record.resize(length, 0);
    return record;
}

bool WriteRecord(const std::string& path, const Bytes& record, RecordOf kind) {
    if (kind == RecordOf::SmallFile)
        return MayHandSmallFileOn(path) && SaveSmallFile(path, record, LongerFile::KeepTail);
    return SaveFile(path, record, LongerFile::KeepTail);
}

bool WriteWholeFile(const std::string& path, const Bytes& content) {
    return SaveFile(path, content, LongerFile::Truncate);
}

}  // namespace tmk
