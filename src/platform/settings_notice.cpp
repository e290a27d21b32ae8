#include "platform/settings_notice.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/folders.h"
#include "platform/small_file.h"

namespace tmk {

namespace {

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// The user may do `what` with the path (the program's own rights).
bool May(const std::string& path, int what) { return ::faccessat(AT_FDCWD, path.c_str(), what, AT_EACCESS) == 0; }

}  // namespace

SettingsFailure WhyNotWritten(const std::string& path) {
    // A folder that is missing could not be made: the nearest one that is
    // there is what stands in the way.
    std::string folder = FolderOf(path);
    struct stat st {};
    while (::lstat(folder.c_str(), &st) != 0 && folder != "/" && folder != ".") folder = FolderOf(folder);
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || !May(folder, W_OK | X_OK))
        return {SettingsFault::Folder, folder};
    // A folder that takes files but is not the user's own takes no settings.
    if (auto refused = SettingsFolderRefusal(folder); refused && refused->fault == SettingsFault::NotOwn)
        return *refused;
    if (::lstat(path.c_str(), &st) == 0) {
        const bool usable = ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
                            static_cast<uint64_t>(st.st_size) <= kSmallFileMax && May(path, R_OK | W_OK);
        if (!usable) return {SettingsFault::File, path};
    }
    // The folder takes files but this one could not be written (a full
    // disk, a file-size limit).
    return {SettingsFault::Folder, folder};
}

}  // namespace tmk
