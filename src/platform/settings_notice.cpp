#include "platform/settings_notice.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/folders.h"
#include "platform/small_file.h"

namespace tmk {

namespace {

// The user may do `what` with the path (the program's own rights).
bool May(const std::string& path, int what) { return ::faccessat(AT_FDCWD, path.c_str(), what, AT_EACCESS) == 0; }

}  // namespace

SettingsFailure WhyNotWritten(const std::string& path, const std::string& settingsFolder) {
    // A folder that is missing could not be made: the nearest one that is
    // there is what stands in the way.
    std::string folder = FolderOf(path);
    struct stat st {};
    while (::lstat(folder.c_str(), &st) != 0 && folder != "/" && folder != ".") folder = FolderOf(folder);
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || !May(folder, W_OK | X_OK))
        return {SettingsFault::Folder, folder};
    // A settings folder that takes files but is not the user's own, as a
    // whole, takes no settings (without one named: the folder that is there).
    const auto refused =
        settingsFolder.empty() ? SettingsFolderRefusal(folder) : SettingsFileRefusal(path, settingsFolder);
    if (refused && refused->fault == SettingsFault::NotOwn) return *refused;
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
