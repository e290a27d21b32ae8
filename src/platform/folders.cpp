#include "platform/folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "platform/file_io.h"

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

// The path from the root: relative to the working folder when it does not
// start with "/"; repeated and trailing slashes dropped.
std::string Absolute(const std::string& path) {
    std::string from = path;
    if (from.empty() || from.front() != '/') {
        std::vector<char> buf(PATH_MAX);
        from = (::getcwd(buf.data(), buf.size()) != nullptr ? std::string(buf.data()) : std::string()) + "/" + from;
    }
    std::string out;
    for (const char c : from)
        if (c != '/' || out.empty() || out.back() != '/') out += c;
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    return out;
}

// The folder that holds an entry of an absolute path, named by the path.
std::string Holder(const std::string& entry) {
    const auto slash = entry.rfind('/');
    return slash == 0 || slash == std::string::npos ? std::string("/") : entry.substr(0, slash);
}

// A folder above a settings folder may belong to the user or to root.
bool MayOwnAFolderAbove(uid_t owner) { return owner == ::geteuid() || owner == 0; }

// Whether someone else could rename, remove or replace an entry of the
// folder `st` describes: it belongs to someone else, or its group or others
// may write it and it is not sticky.
bool LetsOthersReplaceEntries(const struct stat& st) {
    return !MayOwnAFolderAbove(st.st_uid) ||
           ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (st.st_mode & S_ISVTX) == 0);
}

// Whether someone else could replace the entry at `path` (a folder, or a
// link) or any folder above it: an entry on the way up to the root that
// belongs to someone else, or a folder there that lets others replace its
// entries. Links on the way are taken as the path names them: the entry
// that is a link is judged as a link, a folder reached through one as that
// folder. Something missing on the way counts as replaceable.
bool OthersCanReplace(const std::string& path) {
    if (path.empty()) return true;
    std::string entry = Absolute(path);
    while (entry != "/") {
        struct stat st {};
        if (::lstat(entry.c_str(), &st) != 0 || !MayOwnAFolderAbove(st.st_uid)) return true;
        const std::string holder = Holder(entry);
        if (::stat(holder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || LetsOthersReplaceEntries(st)) return true;
        entry = holder;
    }
    return false;
}

// The same along the path as given and along its real path (every link on
// the way resolved).
bool OthersCanReplaceEitherWay(const std::string& path) {
    return OthersCanReplace(path) || OthersCanReplace(RealPath(path));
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
    // A folder that someone else can swap for one of their own is no more
    // the user's than theirs.
    if (OthersCanReplaceEitherWay(path)) return SettingsFailure{SettingsFault::NotOwn, path};
    return std::nullopt;
}

std::optional<SettingsFailure> MakeSettingsFolder(const std::string& path) {
    struct stat st {};
    if (!path.empty() && ::lstat(path.c_str(), &st) != 0) {
        // What is made goes into the nearest folder that is there.
        std::string holder = Absolute(path);
        do holder = Holder(holder);
        while (holder != "/" && ::lstat(holder.c_str(), &st) != 0);
        if (::stat(holder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
            if (LetsOthersReplaceEntries(st) || OthersCanReplaceEitherWay(holder))
                return SettingsFailure{SettingsFault::NotOwn, path};
            MakeFolders(path, 0700);
        }
    }
    return SettingsFolderRefusal(path);
}

std::optional<SettingsFailure> SettingsFileRefusal(const std::string& path, const std::string& settingsFolder) {
    if (path.empty()) return SettingsFailure{SettingsFault::Folder, path};
    std::string folder = settingsFolder.empty() ? FolderOf(path) : settingsFolder;
    if (auto refused = SettingsFolderRefusal(folder)) return refused;
    if (!settingsFolder.empty()) {
        while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
        // Where the path goes on below the settings folder.
        const std::size_t inside = folder == "/" ? 1 : folder.size() + 1;
        if (path.size() <= inside || path.compare(0, inside - 1, folder, 0, inside - 1) != 0 ||
            path[inside - 1] != '/')
            return SettingsFailure{SettingsFault::Folder, path};
        // Every folder between the settings folder and the file.
        for (auto slash = path.find('/', inside); slash != std::string::npos; slash = path.find('/', slash + 1)) {
            const std::string between = path.substr(0, slash);
            struct stat st {};
            if (::lstat(between.c_str(), &st) != 0) break;  // missing: nothing below it
            if (auto refused = SettingsFolderRefusal(between)) return refused;
        }
    }
    return std::nullopt;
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
        refused = MakeSettingsFolder(settings);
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
    const std::string shipped = Join(programDir_, relative);
    const std::string own = settingsDir_.empty() ? std::string() : Join(settingsDir_, relative);
    // Judged now, as a whole: a settings folder that is not the user's own
    // any more is like a refused one.
    const bool usable = !own.empty() && !SettingsFileRefusal(own, settingsDir_);
    if (usable && Exists(own)) return own;
    if (Exists(shipped)) return shipped;
    // A file that is missing is made in no folder but a usable settings folder.
    return usable ? own : Join(kNowhere, relative);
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
