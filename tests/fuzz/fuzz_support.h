#pragma once
// What every fuzz target shares: a scratch folder of its own process, where
// the input becomes the file a reader opens, and a reader of the input's bytes.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace tmk::fuzz {

// A folder for this process (on /dev/shm when there is one), removed at exit.
struct ScratchDir {
    std::string path;
    ScratchDir() {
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
inline const std::string& ScratchFolder() {
    static const ScratchDir dir;
    return dir.path;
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
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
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

// Stops the run with a message when a property does not hold (a finding, like a crash).
#define FUZZ_CHECK(cond)                                                                        \
    do {                                                                                        \
        if (!(cond)) {                                                                          \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #cond);    \
            std::abort();                                                                       \
        }                                                                                       \
    } while (0)

}  // namespace tmk::fuzz
