#pragma once
// Files that hold one fixed-length binary record at offset 0 (data files,
// Setting.ini, Habit.ini, BatchFun.ini, test-data files). They are opened,
// read and written under the rules of platform/file_io.h: only a regular
// file is used, and a failed write leaves the old file as it was. The
// programs' own record files are small files (platform/small_file.h); data
// files and their companions may be of any length.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_io.h"

namespace tmk {

// Length of an existing regular file; nullopt when it is missing, cannot be
// examined or is no regular file.
std::optional<uint64_t> FileLength(const std::string& path);
bool FileExists(const std::string& path);

enum class Missing { Create, Fail };
// Whether the file is one of the programs' small files, or a document.
enum class RecordOf { SmallFile, Document };

// Reads the first `length` bytes. Bytes missing at the end of a short file
// read as zeros. A missing file (also where a part of its path is no
// folder) is created empty (Missing::Create) or is a failure
// (Missing::Fail). A small file is created only in a folder of the user's
// own (SettingsFileRefusal, platform/folders.h); in any other, nothing is
// made and the missing file reads as an empty one, all zeros: a folder that
// may keep no settings is like an empty one. A small file larger than
// kSmallFileMax cannot be read. nullopt on any failure.
std::optional<Bytes> ReadRecord(const std::string& path, std::size_t length,
                                Missing missing = Missing::Create, RecordOf kind = RecordOf::SmallFile);

// Writes the record at offset 0: the file is created when missing and a
// longer file keeps its bytes after the record. A small file larger than
// kSmallFileMax is not written, nor one in a folder that is not the user's
// own (SaveSmallFile).
bool WriteRecord(const std::string& path, const Bytes& record, RecordOf kind = RecordOf::SmallFile);

// Replaces the whole content of a file.
bool WriteWholeFile(const std::string& path, const Bytes& content);

}  // namespace tmk
