#pragma once
// Files that hold one fixed-length binary record at offset 0 (data files,
// Setting.ini, Habit.ini, BatchFun.ini, test-data files).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tmk {

using Bytes = std::vector<uint8_t>;

// Length of an existing regular file; nullopt when it is missing or cannot be
// examined.
std::optional<uint64_t> FileLength(const std::string& path);
bool FileExists(const std::string& path);

enum class Missing { Create, Fail };

// Reads the first `length` bytes. Bytes missing at the end of a short file
// read as zeros. A missing file is created empty (Missing::Create) or is a
// failure (Missing::Fail). nullopt on any failure.
std::optional<Bytes> ReadRecord(const std::string& path, std::size_t length,
                                Missing missing = Missing::Create);

// Writes the record at offset 0 in place: the file is created when missing
// and never truncated, so a longer file keeps its bytes after the record.
bool WriteRecord(const std::string& path, const Bytes& record);

// Writes the record so that the file holds either its old or its new content
// whatever happens: the new record (plus the old file's bytes beyond the
// record's length) goes to a temporary file in the same folder, which then
// replaces the file by rename. The old file's permission bits are kept.
bool WriteRecordAtomic(const std::string& path, const Bytes& record);

// Replaces the whole content of a file through a temporary file and rename.
bool WriteFileAtomic(const std::string& path, const Bytes& content);
// The whole content of a regular file; false when it cannot be read.
bool ReadWholeFile(const std::string& path, Bytes& content);

}  // namespace tmk
