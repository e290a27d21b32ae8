#pragma once
// The programs' own small files: settings files (profile files and the small
// record files Setting.ini, Habit.ini, BatchFun.ini, TestData.ini), the
// shipped dec.tbl, the language files, and the per-user settings files that
// Qt reads for the programs. Each holds a few kilobytes at most; a file
// larger than kSmallFileMax is no file of the programs and is treated as
// unreadable (the failure path of a file that cannot be read), so a stray
// huge file costs neither time nor memory. Data files are the user's
// documents and are not bound by this.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/file_io.h"

namespace tmk {

inline constexpr uint64_t kSmallFileMax = 1024 * 1024;

// OpenRegularFile for a small file: a file larger than kSmallFileMax fails
// with errno EFBIG.
FileHandle OpenSmallFile(const std::string& path, OpenFor mode, std::optional<unsigned> createMode = std::nullopt);

// The whole content of a small file; false when it cannot be read (errno
// ENOENT when it is missing, EFBIG when it is too large).
bool ReadSmallFile(const std::string& path, Bytes& content);

// Writes a small file with SaveFile, in a settings folder of the user's own
// only (SettingsFileRefusal, platform/folders.h, judged right before the
// write): a small file is one of the programs' own, kept for the user.
// `settingsFolder` is the settings folder the file belongs to (the file's
// own folder when empty). False when the folder is refused, nothing written.
bool SaveSmallFile(const std::string& path, const Bytes& content, LongerFile longer,
                   const std::string& settingsFolder = {});

// Copies the small file `from` to `to` (written with SaveSmallFile).
bool CopySmallFile(const std::string& from, const std::string& to, const std::string& settingsFolder = {});

// For a file that a library opens by itself (with a blocking open and no
// size limit): true when it is missing or a regular file within the limit.
bool MayHandSmallFileOn(const std::string& path);

// What tells one content of a file from another without reading it: a file
// replaced (by rename or anew) or written in place gets another identity.
struct FileIdentity {
    uint64_t device = 0, inode = 0, size = 0;
    int64_t modified = 0, changed = 0;  // nanoseconds
    bool operator==(const FileIdentity&) const = default;
};
// The identity of the file the path names (links followed); nullopt when
// there is none.
std::optional<FileIdentity> IdentityOf(const std::string& path);

}  // namespace tmk
