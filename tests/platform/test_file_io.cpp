// Every file the programs write goes through SaveFile; every file they read is
// opened only when it is a regular file. These tests try the faults a user
// meets: files and folders without write permission, hard links, a file-size
// limit while writing, and a named pipe, device or folder in a file's place.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/file_io.h"
#include "platform/profile_file.h"
#include "platform/record_file.h"
#include "platform/small_file.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

using namespace tmk;
using namespace tmk::test;

namespace {

Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }

struct stat StatOf(const std::string& path) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st;
}

int EntriesIn(const std::string& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

// A folder inside the test's temporary folder that the child may enter.
std::string CaseFolder(const TempFolder& dir, const std::string& name) {
    ::chmod(dir.path().c_str(), 0755);
    const std::string folder = dir / name;
    std::filesystem::create_directory(folder);
    return folder;
}

// A full disk, for real: `body` runs in a child with a mount namespace of its
// own, on a small in-memory file system mounted at `mountPoint`, which
// FillDisk fills up. The child ends with kNoMount where it may not mount
// (mounting needs root).
constexpr int kNoMount = 100;
ChildResult RunOnASmallDisk(const std::string& mountPoint, const std::function<int()>& body) {
    return RunInChild(
        [&] {
            if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0)
                return kNoMount;
            return body();
        },
        false, 10);
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    const bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return f && std::fclose(f) == 0 && ok;
}

void FillDisk(const std::string& mountPoint) { WriteBytes(mountPoint + "/filler", std::string(1 << 20, 'F')); }

}  // namespace

// The file's own permission decides, not the folder's; what is on disk stays
// one file with its owner and mode.
TEST(SaveFile, TheFilesOwnPermissionDecides) {
    struct Case {
        const char* name;
        unsigned folderMode;
        unsigned fileMode;
        bool childOwnsFile;
        bool secondLink;
        bool saved;
    };
    const Case cases[] = {
        {"read-only file in a writable folder", 0777, 0444, true, false, false},
        {"writable file in a read-only folder", 0555, 0644, true, false, true},
        {"file with a second hard link", 0777, 0644, true, true, true},
        {"file of another user that everyone may write", 0777, 0666, false, false, true},
        {"file of another user that only its owner may write", 0777, 0644, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.childOwnsFile && ::geteuid() != 0) continue;  // needs a second user
        TempFolder dir;
        const std::string folder = CaseFolder(dir, "f");
        const std::string path = dir.write("f/radio.dat", "old content of the file");
        if (c.secondLink) ::link(path.c_str(), (folder + "/twin.dat").c_str());
        if (c.childOwnsFile) GiveToChild(path);
        ::chmod(path.c_str(), c.fileMode);
        ::chmod(folder.c_str(), c.folderMode);
        const struct stat before = StatOf(path);

        const ChildResult r = RunInChild([&] { return SaveFile(path, B("new"), LongerFile::Truncate) ? 1 : 0; });
        ASSERT_TRUE(r.exited);
        EXPECT_EQ(r.code, c.saved ? 1 : 0);
        EXPECT_EQ(TempFolder::read(path), c.saved ? "new" : "old content of the file");
        const struct stat after = StatOf(path);
        EXPECT_EQ(after.st_ino, before.st_ino);  // no case here allows a replacement
        EXPECT_EQ(after.st_nlink, before.st_nlink);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_mode, before.st_mode);
        if (c.secondLink) {
            EXPECT_EQ(TempFolder::read(folder + "/twin.dat"), "new");
        }
        EXPECT_EQ(EntriesIn(folder), c.secondLink ? 2 : 1);  // no temporary file left
        ::chmod(folder.c_str(), 0755);
    }
}

// A file the user owns alone, in a folder the user may write, is replaced
// through a temporary file and keeps its mode and a longer file's tail.
TEST(SaveFile, OwnFileIsReplacedWholeWithItsModeAndTail) {
    TempFolder dir;
    const std::string path = dir.write("data.dat", "0123456789");
    ::chmod(path.c_str(), 0600);
    ASSERT_TRUE(SaveFile(path, B("ab"), LongerFile::KeepTail));
    EXPECT_EQ(TempFolder::read(path), "ab23456789");
    ASSERT_TRUE(SaveFile(path, B("xyz"), LongerFile::Truncate));
    EXPECT_EQ(TempFolder::read(path), "xyz");
    EXPECT_EQ(StatOf(path).st_mode & 07777, 0600u);
    EXPECT_EQ(EntriesIn(dir.path()), 1);
}

// A file-size limit reached midway (as a full disk would) fails the write
// without ending the program; the old file stays byte for byte, a new file
// is not left half-written, no temporary file stays.
TEST(SaveFile, AWriteFailingMidwayLeavesTheOldFile) {
    struct Case {
        const char* name;
        unsigned folderMode;
        bool exists;
        LongerFile longer;
        std::size_t newSize;
    };
    // The limit (4096) falls inside the new content, or, for a short new
    // content, inside the old tail that is being copied.
    const Case cases[] = {
        {"replaced through a temporary file", 0755, true, LongerFile::KeepTail, 12000},
        {"replaced, over a longer file", 0755, true, LongerFile::KeepTail, 8000},
        {"replaced, while the old tail is copied", 0755, true, LongerFile::KeepTail, 2000},
        {"written in place (read-only folder)", 0555, true, LongerFile::KeepTail, 12000},
        {"written in place over a longer file", 0555, true, LongerFile::KeepTail, 8000},
        {"written in place, whole content", 0555, true, LongerFile::Truncate, 12000},
        {"written in place, cutting a longer file", 0555, true, LongerFile::Truncate, 8000},
        {"a new file", 0755, false, LongerFile::Truncate, 12000},
    };
    std::string old(11185, 'O');
    for (std::size_t i = 0; i < old.size(); i += 7) old[i] = static_cast<char>('a' + i % 26);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const std::string folder = CaseFolder(dir, "f");
        GiveToChild(folder);
        const std::string path = folder + "/radio.dat";
        if (c.exists) {
            dir.write("f/radio.dat", old);
            GiveToChild(path);
        }
        ::chmod(folder.c_str(), c.folderMode);
        const ChildResult r = RunInChild([&] {
            LimitFileSize(4096);  // the default action of SIGXFSZ would end the child
            return SaveFile(path, Bytes(c.newSize, 'N'), c.longer) ? 1 : 0;
        });
        ::chmod(folder.c_str(), 0755);
        EXPECT_TRUE(r.exited) << "ended by signal " << r.signal;
        EXPECT_EQ(r.code, 0);
        if (c.exists)
            EXPECT_TRUE(TempFolder::read(path) == old) << "the old file changed";
        else
            EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_EQ(EntriesIn(folder), c.exists ? 1 : 0);
    }
}

// Saving a record over a huge old file that is mostly holes (1 GiB long,
// a few blocks on disk) keeps its tail byte for byte and its holes as holes,
// and needs little memory: the old file is never read whole. Once replaced
// through a temporary file, once written in place (a second hard link).
TEST(SaveFile, AHugeSparseOldFileStaysSparseAndIsNeverReadWhole) {
    constexpr off_t kLength = off_t{1} << 30;
    const std::pair<off_t, std::string> marks[] = {
        {0, "old record"}, {11185, "tail starts"}, {off_t{1} << 29, "middle"}, {kLength - 4, "end."}};
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "written in place" : "replaced through a temporary file");
        TempFolder dir;
        const std::string path = dir / "radio.dat";
        {
            FileHandle fd(::open(path.c_str(), O_RDWR | O_CREAT, 0644));
            ASSERT_TRUE(fd);
            for (const auto& [at, text] : marks)
                ASSERT_EQ(::pwrite(fd.fd(), text.data(), text.size(), at), ssize_t(text.size()));
            ASSERT_EQ(::ftruncate(fd.fd(), kLength), 0);
        }
        if (inPlace) ::link(path.c_str(), (dir / "twin.dat").c_str());
        const blkcnt_t blocksBefore = StatOf(path).st_blocks;
        ASSERT_LT(blocksBefore * 512, 1 << 20) << "this file system keeps no holes";

        // The child reports by its exit code: 0 saved within 64 MiB of new
        // peak memory, 1 not saved, 2 saved with more memory than that.
        const ChildResult r = RunInChild(
            [&] {
                struct rusage before {}, after {};
                ::getrusage(RUSAGE_SELF, &before);
                if (!SaveFile(path, Bytes(11185, 'R'), LongerFile::KeepTail)) return 1;
                ::getrusage(RUSAGE_SELF, &after);
                return after.ru_maxrss - before.ru_maxrss < 64 * 1024 ? 0 : 2;  // in KiB
            },
            false, 120);
        EXPECT_TRUE(r.exited) << "ended by signal " << r.signal;
        EXPECT_EQ(r.code, 0);

        const struct stat after = StatOf(path);
        EXPECT_EQ(after.st_size, kLength);
        EXPECT_LT(after.st_blocks, blocksBefore + 64) << "the holes were filled";
        FileHandle fd(::open(path.c_str(), O_RDONLY));
        const auto at = [&](off_t offset, std::size_t n) {
            std::string b(n, '?');
            EXPECT_EQ(::pread(fd.fd(), b.data(), n, offset), ssize_t(n));
            return b;
        };
        EXPECT_EQ(at(0, 11185), std::string(11185, 'R'));
        for (const auto& [offset, text] : marks) {
            if (offset >= 11185) {
                EXPECT_EQ(at(offset, text.size()), text);
            }
        }
        EXPECT_EQ(at(off_t{1} << 28, 4), std::string(4, '\0'));
        EXPECT_EQ(EntriesIn(dir.path()), inPlace ? 2 : 1);  // no temporary file left
        if (inPlace) {
            EXPECT_EQ(StatOf(dir / "twin.dat").st_ino, after.st_ino);
        }
    }
}

// A full disk, for real: a small in-memory file system is filled up, then
// the file is saved; once replaced through a temporary file, once in place
// (a second hard link) with content longer than the old. Needs the right to
// mount (root); skipped otherwise.
TEST(SaveFile, AFullDiskLeavesTheOldFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "mounting needs root";
    TempFolder dir;
    const std::string mountPoint = dir.path();
    const ChildResult r = RunOnASmallDisk(mountPoint, [&] {
        const std::string old(8000, 'O');
        const std::string replaced = mountPoint + "/replaced.dat", inPlace = mountPoint + "/linked.dat";
        if (!WriteBytes(replaced, old) || !WriteBytes(inPlace, old)) return 101;
        ::link(inPlace.c_str(), (mountPoint + "/twin.dat").c_str());
        FillDisk(mountPoint);
        int wrong = 0;
        if (SaveFile(replaced, Bytes(8000, 'N'), LongerFile::KeepTail)) wrong |= 1;
        if (SaveFile(inPlace, Bytes(40000, 'N'), LongerFile::KeepTail)) wrong |= 2;
        if (TempFolder::read(replaced) != old || TempFolder::read(inPlace) != old) wrong |= 4;
        if (EntriesIn(mountPoint) != 4) wrong |= 8;  // no temporary file left
        return wrong;
    });
    if (r.exited && r.code == kNoMount) GTEST_SKIP() << "no right to mount here";
    EXPECT_TRUE(r.exited) << "ended by signal " << r.signal;
    EXPECT_EQ(r.code, 0);
}

// A file that was written can be put back as it was without room on the
// disk: on a full disk, where no new copy fits, the old bytes go back over
// the same place and the file gets its old length again.
TEST(PutFileBack, OnAFullDiskTheOldBytesGoBackInPlace) {
    if (::geteuid() != 0) GTEST_SKIP() << "mounting needs root";
    TempFolder dir;
    const std::string mountPoint = dir.path();
    const ChildResult r = RunOnASmallDisk(mountPoint, [&] {
        std::string old(20000, 'O');
        for (std::size_t i = 0; i < old.size(); i += 7) old[i] = static_cast<char>('a' + i % 26);
        const std::string shorter = old.substr(0, 5000);
        const std::string longerPath = mountPoint + "/longer.dat", shorterPath = mountPoint + "/shorter.dat";
        std::optional<FileBefore> kept[2];
        for (int i = 0; i < 2; ++i) {
            const std::string& path = i == 0 ? longerPath : shorterPath;
            if (!WriteBytes(path, i == 0 ? old : shorter)) return 101;
            kept[i] = KeepFileBefore(path, 11185);
            if (!kept[i] || !SaveFile(path, Bytes(11185, 'N'), LongerFile::KeepTail)) return 102;
        }
        FillDisk(mountPoint);
        int wrong = 0;
        if (SaveFile(longerPath, Bytes(11185, 'X'), LongerFile::KeepTail)) wrong |= 1;  // the disk is full
        if (!PutFileBack(longerPath, *kept[0]) || TempFolder::read(longerPath) != old) wrong |= 2;
        if (!PutFileBack(shorterPath, *kept[1]) || TempFolder::read(shorterPath) != shorter) wrong |= 4;
        if (EntriesIn(mountPoint) != 3) wrong |= 8;  // no temporary file left
        return wrong;
    });
    if (r.exited && r.code == kNoMount) GTEST_SKIP() << "no right to mount here";
    EXPECT_TRUE(r.exited) << "ended by signal " << r.signal;
    EXPECT_EQ(r.code, 0);
}

// Whether a file may be written is asked without writing anything, and the
// answer is what the write itself then does. Asked as an ordinary user (file
// permissions do not bind root); a named pipe blocks neither.
TEST(MayWriteFile, AnswersAsTheWriteDoes) {
    struct Case {
        const char* name;
        std::function<void(const std::string& folder, const std::string& path)> make;
        unsigned folderMode;
        bool writable;
    };
    const auto file = [](unsigned mode) {
        return [mode](const std::string&, const std::string& p) {
            std::FILE* f = std::fopen(p.c_str(), "wb");
            std::fclose(f);
            GiveToChild(p);
            ::chmod(p.c_str(), mode);
        };
    };
    const auto nothing = [](const std::string&, const std::string&) {};
    const Case cases[] = {
        {"missing, in a folder the user may write", nothing, 0755, true},
        {"missing, in a read-only folder", nothing, 0555, false},
        {"missing, in a missing folder",
         [](const std::string& folder, const std::string&) { std::filesystem::remove(folder); }, 0755, false},
        {"the user's file", file(0644), 0755, true},
        {"the user's file in a read-only folder (written in place)", file(0644), 0555, true},
        {"read-only file", file(0444), 0755, false},
        {"a folder in its place", [](const std::string&, const std::string& p) { ::mkdir(p.c_str(), 0777); }, 0755,
         false},
        {"a named pipe in its place", [](const std::string&, const std::string& p) { ::mkfifo(p.c_str(), 0666); },
         0755, false},
        {"a link to nowhere",
         [](const std::string& folder, const std::string& p) { ::symlink((folder + "/none").c_str(), p.c_str()); },
         0755, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const std::string folder = CaseFolder(dir, "f");
        GiveToChild(folder);
        const std::string path = folder + "/radio.ted";
        c.make(folder, path);
        if (std::filesystem::exists(folder)) ::chmod(folder.c_str(), c.folderMode);
        const ChildResult r = RunInChild(
            [&] {
                int wrong = 0;
                if (MayWriteFile(path) != c.writable) wrong |= 1;
                if (SaveFile(path, B("16 bytes of data"), LongerFile::KeepTail) != c.writable) wrong |= 2;
                return wrong;
            },
            true, 5);
        if (std::filesystem::exists(folder)) ::chmod(folder.c_str(), 0755);
        EXPECT_TRUE(r.exited) << "blocked or ended by signal " << r.signal;
        EXPECT_EQ(r.code, 0);
    }
}

// Whatever stands in a file's place that is no regular file is refused at
// once by every reader and writer; nothing blocks and nothing is replaced.
TEST(RegularFilesOnly, EveryReaderAndWriterRefusesOtherKindsWithoutBlocking) {
    using Op = std::function<bool(const std::string&)>;
    const std::pair<const char*, Op> ops[] = {
        {"ReadRecord, created when missing", [](const std::string& p) { return ReadRecord(p, 12).has_value(); }},
        {"ReadRecord", [](const std::string& p) { return ReadRecord(p, 12, Missing::Fail).has_value(); }},
        {"ReadSmallFile", [](const std::string& p) { Bytes b; return ReadSmallFile(p, b); }},
        {"FileLength", [](const std::string& p) { return FileLength(p).has_value(); }},
        {"WriteRecord", [](const std::string& p) { return WriteRecord(p, B("rec")); }},
        {"WriteWholeFile", [](const std::string& p) { return WriteWholeFile(p, B("text")); }},
        {"ProfileFile read", [](const std::string& p) { return !ProfileFile(p).GetString("a", "b").empty(); }},
        {"ProfileFile write", [](const std::string& p) { return ProfileFile(p).WriteString("a", "b", "c"); }},
        {"copy from it", [](const std::string& p) { return CopySmallFile(p, p + ".copy"); }},
    };
    const std::pair<const char*, std::function<void(const std::string&)>> kinds[] = {
        {"named pipe", [](const std::string& p) { ::mkfifo(p.c_str(), 0666); }},
        {"link to a named pipe",
         [](const std::string& p) {
             ::mkfifo((p + ".fifo").c_str(), 0666);
             ::symlink((p + ".fifo").c_str(), p.c_str());
         }},
        {"device", [](const std::string& p) { ::symlink("/dev/zero", p.c_str()); }},
        {"folder", [](const std::string& p) { ::mkdir(p.c_str(), 0777); }},
    };
    for (const auto& [kindName, make] : kinds) {
        for (const auto& [opName, op] : ops) {
            SCOPED_TRACE(std::string(kindName) + ": " + opName);
            TempFolder dir;
            const std::string path = dir / "Setting.ini";
            make(path);
            const auto before = StatOf(path);
            const ChildResult r = RunInChild([&] { return op(path) ? 1 : 0; }, false, 30);
            EXPECT_TRUE(r.exited) << "blocked or ended by signal " << r.signal;
            EXPECT_EQ(r.code, 0);
            EXPECT_EQ(StatOf(path).st_ino, before.st_ino);
            EXPECT_EQ(StatOf(path).st_mode, before.st_mode);
            EXPECT_FALSE(std::filesystem::exists(path + ".copy"));
        }
    }
}
