#pragma once
// Factory test data: 16 bytes at radio address 0x1C10 outside the memory
// image, kept beside each data file in a *.ted file, handled only in the
// factory mode that a marker file switches on at start.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/document.h"

namespace tmk {

// The factory-mode marker: the first record of TestData.ini must hold exactly
// this text (trailing blanks and NULs ignored).
inline constexpr std::string_view kDefaultTestModeMarker = "TMK27P_FACTORY_TEST_DATA_MODE_1";

// Clears gTestData and gTestDataFile, then sets gTestMode from the marker
// file (missing or unreadable: off, without a message).
void InitTestMode(Document& doc, const std::filesystem::path& markerFile,
                  std::string_view marker = kDefaultTestModeMarker);

// The *.ted file of a data file, in the data file's folder: the suffix of
// the file's name (from its last dot) replaced by ".ted", or ".ted" added to
// a name without one or to a name that already ends in ".ted" (so the
// companion is never the data file); none for a path that names no file
// (empty, or ending in "/", "." or "..").
std::optional<std::string> CompanionTedPath(const std::string& dataPath);

// Reads the first 16 bytes of a *.ted file into the buffer (a short file
// gives 0 for the missing bytes). A missing or unreadable file leaves the
// buffer unchanged; the result says whether it was read.
bool LoadTedFile(const std::filesystem::path& path, TestDataBlock& buffer);
// Writes the 16 bytes as the first record of the file, created when missing;
// a longer existing file keeps its further bytes. False when it failed.
bool SaveTedFile(const std::filesystem::path& path, const TestDataBlock& buffer);

// The companion file of a data file, for the data-file operations in
// factory mode: LoadTestDataFile reads it into the buffer (a missing file
// leaves the buffer as it was); SaveTestDataFile writes the buffer to it and
// answers false when that failed (a path without a companion writes nothing).
// MaySaveTestDataFile tells, without writing, whether the companion may be
// written (yes for a path without one).
void LoadTestDataFile(const std::string& dataPath, TestDataBlock& buffer);
bool MaySaveTestDataFile(const std::string& dataPath);
bool SaveTestDataFile(const std::string& dataPath, const TestDataBlock& buffer);

}  // namespace tmk
