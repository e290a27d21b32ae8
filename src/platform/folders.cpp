#include "platform/folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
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

// Below a device: nothing can be read or made there, whatever is joined to it.
constexpr const char* kNowhere = "/dev/null";

// The real path of an existing folder; empty when it cannot be resolved.
std::string RealPath(const std::string& path) {
    char buf[PATH_MAX];
    return ::realpath(path.c_str(), buf) != nullptr ? std::string(buf) : std::string();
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

std::string HomeFolder() {
    if (std::string home = Env("HOME"); !home.empty()) return home;
    long hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buf(hint > 0 ? static_cast<std::size_t>(hint) : 16384);
    passwd entry {};
    passwd* found = nullptr;
    int rc = 0;
    while ((rc = ::getpwuid_r(::geteuid(), &entry, buf.data(), buf.size(), &found)) == ERANGE &&
           buf.size() < (1u << 20))
        buf.resize(buf.size() * 2);
    if (rc != 0 || found == nullptr || entry.pw_dir == nullptr) return {};
    return entry.pw_dir;
}

std::string ConfigFolder() {
    const std::string config = Env("XDG_CONFIG_HOME");
    if (!config.empty() && config.front() == '/') return config;
    const std::string home = HomeFolder();
    return home.empty() ? std::string() : Join(home, ".config");
}

std::string SettingsFolderPath(std::string_view app, bool* found) {
    if (found != nullptr) *found = true;
    if (std::string own = Env("TMK_SETTINGS_DIR"); !own.empty()) return own;
    const std::string config = ConfigFolder();
    if (!config.empty()) return Join(config, app);
    if (found != nullptr) *found = false;
    return Join("~/.config", app);
}

std::optional<SettingsFailure> SettingsFolderRefusal(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::lstat(path.c_str(), &st) != 0) return SettingsFailure{SettingsFault::Folder, path};
    // A link that someone else put in the folder's place leads wherever they chose.
    if (S_ISLNK(st.st_mode)) {
        if (st.st_uid != ::geteuid()) return SettingsFailure{SettingsFault::NotOwn, path};
        if (::stat(path.c_str(), &st) != 0) return SettingsFailure{SettingsFault::Folder, path};
    }
    if (!S_ISDIR(st.st_mode)) return SettingsFailure{SettingsFault::Folder, path};
    if (st.st_uid != ::geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return SettingsFailure{SettingsFault::NotOwn, path};
    return std::nullopt;
}

std::optional<SettingsFailure> SettingsFileRefusal(const std::string& path) {
    if (path.empty()) return SettingsFailure{SettingsFault::Folder, path};
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return SettingsFolderRefusal(".");
    return SettingsFolderRefusal(slash == 0 ? std::string("/") : path.substr(0, slash));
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
    bool found = false;
    std::string settings = SettingsFolderPath(app, &found);
    std::optional<SettingsFailure> refused;
    if (!found) {
        refused = SettingsFailure{SettingsFault::Folder, settings};
    } else {
        MakeFolders(settings, 0700);
        refused = SettingsFolderRefusal(settings);
    }
    if (refused) {
        Folders f(std::move(program), std::string());
        f.refused_ = std::move(refused);
        return f;
    }
    // Used by its real path from here on: what a link led to when it was checked.
    if (std::string real = RealPath(settings); !real.empty()) settings = std::move(real);
    return Folders(std::move(program), std::move(settings));
}

std::string Folders::ProgramPath(std::string_view relative) const { return Join(programDir_, relative); }

std::string Folders::ReadPath(std::string_view relative) const {
    if (settingsDir_.empty()) {
        // A file that is missing is not made in the program folder either.
        const std::string shipped = Join(programDir_, relative);
        return Exists(shipped) ? shipped : Join(kNowhere, relative);
    }
    const std::string own = Join(settingsDir_, relative);
    if (Exists(own)) return own;
    const std::string shipped = Join(programDir_, relative);
    if (Exists(shipped)) return shipped;
    return own;
}

std::string Folders::WritePath(std::string_view relative) const {
    if (settingsDir_.empty()) return Join(kNowhere, relative);
    const std::string path = Join(settingsDir_, relative);
    const auto slash = path.rfind('/');
    // No folder is made in a settings folder that is not the user's own
    // (any more): the write that follows is refused there.
    if (slash != std::string::npos && slash > 0 && !IsFolder(path.substr(0, slash)) &&
        !SettingsFolderRefusal(settingsDir_))
        MakeFolders(path.substr(0, slash), 0700);
    return path;
}

}  // namespace tmk
