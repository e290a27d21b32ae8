#pragma once
// How the programs open, read and write every file of theirs (settings and
// record files, language files, shipped files, data files and their
// companions, profile files).
//
// Only a regular file is used: a named pipe, a device, a socket or a folder
// in a file's place is refused at once, never opened for reading or writing
// in a way that could block.
//
// Writing keeps what is on disk safe:
// - the file's own permission decides: a file the user may not write is
//   never replaced;
// - the new content goes to a temporary file beside it that then replaces
//   the file by rename only when that changes nothing else (same owner and
//   group, same mode, no other hard link, the folder writable); otherwise
//   the file is written in place, and a write that fails midway puts the
//   old bytes back;
// - a write that fails for any reason (disk full, file-size limit, I/O
//   error) is a failure: the old file is left byte for byte as it was and no
//   temporary file stays behind. A file-size limit never stops the program;
// - an old file is never read whole: the tail that a longer file keeps is
//   copied piece by piece into the temporary file, its holes staying holes,
//   or is not touched at all where the file is written in place; there only
//   the bytes the new content covers are kept for the way back.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tmk {

using Bytes = std::vector<uint8_t>;

// An open descriptor, closed on every way out.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() { reset(); }
    FileHandle(FileHandle&& o) noexcept : fd_(o.release()) {}
    FileHandle& operator=(FileHandle&& o) noexcept {
        if (this != &o) {
            reset();
            fd_ = o.release();
        }
        return *this;
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int fd() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    int release() {
        const int f = fd_;
        fd_ = -1;
        return f;
    }
    // Closes now; false when the close reports an error (a delayed write error).
    bool close();

private:
    void reset();
    int fd_ = -1;
};

enum class OpenFor { Read, ReadWrite };

// Opens an existing regular file. Anything else in its place (named pipe,
// device, socket, folder) fails at once with errno EINVAL (EISDIR for a
// folder); a missing file fails with ENOENT. With `createMode` a missing file
// is created empty (ReadWrite only).
FileHandle OpenRegularFile(const std::string& path, OpenFor mode,
                           std::optional<unsigned> createMode = std::nullopt);

// True when `path` names a regular file (links followed).
bool IsRegularFile(const std::string& path);

// Reads from the descriptor's position to its end, or `max` bytes at most.
bool ReadToEnd(int fd, Bytes& out, std::size_t max = SIZE_MAX);

// How new content meets an existing longer file.
enum class LongerFile {
    Truncate,  // the file holds exactly the new content
    KeepTail,  // the new content replaces the file's first bytes; the rest stays
};

// Writes `content` to the file (a link is followed, so the file it names is
// written), under the rules above. A missing file is created (mode 0644
// less the umask). False on any failure, with the old file unchanged.
// Memory use is bounded by the content's size, except that a whole-content
// write in place over a longer file keeps the part it cuts off until the
// write is safe.
bool SaveFile(const std::string& path, const Bytes& content, LongerFile longer);

// Whether SaveFile may write the file, asked without changing anything: an
// existing regular file this user may open for writing, or a missing one in
// a folder where this user may create files. A yes promises nothing about
// room: a full disk still fails the write itself.
bool MayWriteFile(const std::string& path);

// What a write of `length` bytes at the start of a file replaces there: the
// file's first bytes and its length, or that it was missing. Taken before
// the write, it lets a save made of several files put this one back when a
// later one fails. nullopt when the file cannot be read (no regular file).
struct FileBefore {
    bool existed = false;
    Bytes head;           // the first min(length, file length) bytes
    uint64_t length = 0;  // the file's length
};
std::optional<FileBefore> KeepFileBefore(const std::string& path, std::size_t length);

// Puts back what KeepFileBefore kept, after a write of that many bytes:
// the old first bytes and length, or no file where there was none. Replaced
// through a temporary file where it can be; where that finds no room (a full
// disk), the old bytes are written back over the same place, which needs no
// more. False when the file could not be put back.
bool PutFileBack(const std::string& path, const FileBefore& before);

// A file-size limit makes a write fail instead of ending the program.
// SaveFile calls it itself; programs call it at start for every other writer.
void IgnoreFileSizeSignal();

// The folder a path lies in, as the path names it: "." for a bare name,
// "/" for an entry of the root.
std::string FolderOf(const std::string& path);

}  // namespace tmk
