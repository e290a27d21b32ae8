/*
 * Creates a uniquely named folder on construction and deletes it on destruction, so paths from
 * path(), operator/ and write() hold only while the object lives.
 */
#pragma once
// A fresh temporary folder for one test, removed with everything in it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tmk::test {

class TempFolder {
public:
    TempFolder() {
        std::string templ = (std::filesystem::temp_directory_path() / "tmktestXXXXXX").string();
        // mkdtemp replaces the six X's inside templ itself, so path_ is taken from it only
        // afterwards.
        if (::mkdtemp(templ.data()) == nullptr) std::abort();
        path_ = templ;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& relative) const { return path_ + "/" + relative; }

    // Writes a file with the given bytes (folders created).
    std::string write(const std::string& relative, const std::string& bytes) const {
        const std::string p = *this / relative;
        std::filesystem::create_directories(std::filesystem::path(p).parent_path());
        // The unnamed stream closes at the end of this statement, flushing the bytes before the
        // path is returned.
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    // A file that cannot be opened reads as an empty string, like an empty file.
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::string path_;
};

}  // namespace tmk::test
