#pragma once
// Files that hold one fixed-length binary record at offset 0 (data files,
// Setting.ini, Habit.ini, BatchFun.ini, test-data files). They are opened,
// read and written under the rules of platform/file_io.h: only a regular
// file is used, and a failed write leaves the old file as it was.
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

// Reads the first `length` bytes. Bytes missing at the end of a short file
// read as zeros. A missing file is created empty (Missing::Create) or is a
// failure (Missing::Fail). nullopt on any failure.
std::optional<Bytes> ReadRecord(const std::string& path, std::size_t length,
                                Missing missing = Missing::Create);

// Writes the record at offset 0: the file is created when missing and a
// longer file keeps its bytes after the record.
bool WriteRecord(const std::string& path, const Bytes& record);

// Replaces the whole content of a file.
bool WriteWholeFile(const std::string& path, const Bytes& content);
// The whole content of a regular file; false when it cannot be read.
bool ReadWholeFile(const std::string& path, Bytes& content);

}  // namespace tmk
