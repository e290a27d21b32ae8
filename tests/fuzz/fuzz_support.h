#pragma once
// What every fuzz target shares: a scratch folder of its own process, where
// the input becomes the file a reader opens, and a reader of the input's bytes.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace tmk::fuzz {

// A folder for this process (on /dev/shm when there is one), removed at exit.
// TMK_FUZZ_SCRATCH names it instead: scripts/fuzz.sh --check gives every
// target a folder of a fixed name, so that no random name reaches what the
// target compares (libFuzzer learns from compared bytes) and a run repeats
// exactly.
struct ScratchDir {
    std::string path;
    ScratchDir() {
        // The folders made here get the usual modes whatever the caller's
        // umask: a folder its group may write keeps no settings.
        ::umask(022);
        if (const char* fixed = std::getenv("TMK_FUZZ_SCRATCH"); fixed != nullptr && *fixed != '\0') {
            path = fixed;
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
            if (!std::filesystem::create_directories(path, ec)) std::abort();
            return;
        }
        const std::string base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path().string();
        std::string templ = base + "/tmkfuzzXXXXXX";
        if (::mkdtemp(templ.data()) == nullptr) std::abort();
        path = templ;
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};
inline const ScratchDir& Scratch() {
    static const ScratchDir dir;
    return dir;
}
inline const std::string& ScratchFolder() { return Scratch().path; }

// A failed property ends the process at once, without the destructors that
// would remove the scratch folder: this removes it first.
inline void RemoveScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(Scratch().path, ec);
}

inline std::string ScratchPath(const std::string& relative) { return ScratchFolder() + "/" + relative; }

// Writes the bytes as the whole file (folders created); returns its path.
inline std::string WriteScratch(const std::string& relative, const uint8_t* data, std::size_t size) {
    const std::string p = ScratchPath(relative);
    std::filesystem::create_directories(std::filesystem::path(p).parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) std::abort();
    return p;
}
inline std::string WriteScratch(const std::string& relative, std::string_view bytes) {
    return WriteScratch(relative, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

inline std::string ReadScratch(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string bytes(in ? static_cast<std::size_t>(in.tellg()) : 0, '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// Takes the input's bytes from the front; past the end every read gives 0.
class Input {
public:
    Input(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return pos_ >= size_; }
    std::size_t left() const { return empty() ? 0 : size_ - pos_; }
    uint8_t byte() { return empty() ? 0 : data_[pos_++]; }
    // A number in [0, n) from one byte (n <= 256) or two.
    int below(int n) {
        if (n <= 1) return 0;
        if (n <= 256) return byte() % n;
        return ((byte() << 8) | byte()) % n;
    }
    std::string bytes(std::size_t n) {
        n = std::min(n, left());
        std::string s(reinterpret_cast<const char*>(data_ + pos_), n);
        pos_ += n;
        return s;
    }
    std::string rest() { return bytes(left()); }

private:
    const uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// A file of a fixed-size record explored around its size: when the choice
// byte has its top bit set, the content is cut or padded with zero bytes to
// `record` plus a signed delta (-16 to +15) that the byte's low bits give;
// otherwise it stays as long as the input makes it.
inline std::string SizedContent(uint8_t choice, std::string content, std::size_t record) {
    if (choice & 0x80) {
        const int delta = static_cast<int>(choice & 0x1F) - 16;
        content.resize(static_cast<std::size_t>(std::max(0, static_cast<int>(record) + delta)), '\0');
    }
    return content;
}

// Stops the run with a message when a property does not hold (a finding, like a crash).
#define FUZZ_CHECK(cond)                                                                        \
    do {                                                                                        \
        if (!(cond)) {                                                                          \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #cond);    \
            ::tmk::fuzz::RemoveScratchFolder();                                                 \
            std::abort();                                                                       \
        }                                                                                       \
    } while (0)

}  // namespace tmk::fuzz

// libFuzzer's own mutator, for a target's custom mutator.
extern "C" std::size_t LLVMFuzzerMutate(uint8_t* data, std::size_t size, std::size_t maxSize);

// A mutator for a target that reads a size choice (SizedContent) from the
// input byte at `offset`: one mutation in four sets that byte to a length near
// the record's, the others are libFuzzer's own. Random mutation alone rarely
// makes a file one byte shorter than its record.
#define TMK_FUZZ_SIZE_CHOICE_MUTATOR(offset)                                                             \
    extern "C" std::size_t LLVMFuzzerCustomMutator(uint8_t* data, std::size_t size, std::size_t maxSize, \
                                                   unsigned int seed) {                                 \
        std::minstd_rand rng(seed);                                                                       \
        if (size > (offset) && rng() % 4 == 0) {                                                          \
            data[(offset)] = static_cast<uint8_t>(0x80 | (rng() % 32));                                   \
            return size;                                                                                  \
        }                                                                                                 \
        return LLVMFuzzerMutate(data, size, maxSize);                                                     \
    }
