#include "platform/folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace tmk {

namespace {

#ifdef TMK_DATA_FROM_BINDIR
constexpr const char* kDataFromBinaryDir = TMK_DATA_FROM_BINDIR;
#else
constexpr const char* kDataFromBinaryDir = "../share/tmk27p";
#endif

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

std::string Join(const std::string& folder, std::string_view relative) {
    if (folder.empty()) return std::string(relative);
    if (folder.back() == '/') return folder + std::string(relative);
    return folder + "/" + std::string(relative);
}

}  // namespace

std::string BinaryDir() {
    std::vector<char> buf(4096);
    const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0) return {};
    std::string path(buf.data(), static_cast<std::size_t>(n));
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool MakeFolders(const std::string& path, unsigned mode) {
    if (path.empty()) return false;
    if (IsFolder(path)) return true;
    const auto slash = path.rfind('/', path.size() > 1 ? path.size() - 2 : 0);
    if (slash != std::string::npos && slash > 0 && !MakeFolders(path.substr(0, slash), mode))
        return false;
    return ::mkdir(path.c_str(), static_cast<mode_t>(mode)) == 0 || (errno == EEXIST && IsFolder(path));
}

Folders Folders::FromEnvironment(std::string_view app, std::string binaryDir) {
    std::string program = Env("TMK_PROGRAM_DIR");
    if (program.empty()) {
        if (binaryDir.empty()) binaryDir = BinaryDir();
        std::vector<std::string> candidates = {Env("TMK_SHARE_DIR")};
        if (!binaryDir.empty()) {
            candidates.push_back(binaryDir + "/share");
            candidates.push_back(binaryDir + "/" + kDataFromBinaryDir);
            candidates.push_back(binaryDir + "/../share");
            candidates.push_back(binaryDir + "/../../share");
        }
        for (const auto& c : candidates) {
            if (IsFolder(c)) {
                program = c;
                break;
            }
        }
        if (program.empty()) program = binaryDir.empty() ? "." : binaryDir;
    }
    std::string settings = Env("TMK_SETTINGS_DIR");
    if (settings.empty()) {
        std::string config = Env("XDG_CONFIG_HOME");
        if (config.empty() || config.front() != '/') {
            const std::string home = Env("HOME");
            config = home.empty() ? std::string("/tmp") : home + "/.config";
        }
        settings = Join(config, app);
    }
    MakeFolders(settings, 0700);
    return Folders(std::move(program), std::move(settings));
}

std::string Folders::ProgramPath(std::string_view relative) const { return Join(programDir_, relative); }

std::string Folders::ReadPath(std::string_view relative) const {
    const std::string own = Join(settingsDir_, relative);
    if (Exists(own)) return own;
    const std::string shipped = Join(programDir_, relative);
    if (Exists(shipped)) return shipped;
    return own;
}

std::string Folders::WritePath(std::string_view relative) const {
    const std::string path = Join(settingsDir_, relative);
    const auto slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0) MakeFolders(path.substr(0, slash), 0700);
    return path;
}

}  // namespace tmk
