#pragma once
// Settings that cannot be written are not kept from one run to the next (a
// read-only settings folder, a full disk, something else in a settings
// file's place). The user is told so once per program run, at the first
// settings file that could not be written, with what stands in the way: the
// folder, or the file itself; later failures say nothing more.
#include <functional>
#include <string>

namespace tmk {

// What keeps settings from being written.
enum class SettingsFault {
    Folder,  // the folder that holds the file: missing, read-only, full
    File,    // the file: something else in its place, no permission to
             // write or read it, too large to be a settings file
};

struct SettingsFailure {
    SettingsFault fault = SettingsFault::Folder;
    std::string where;  // the folder or the file
};

// Why the settings file `path` could not be written, judged from what is on
// disk now. The folder is named unless the file alone is the cause.
SettingsFailure WhyNotWritten(const std::string& path);

class SettingsNotice {
public:
    // Shows the message; set by the program once its prompter exists.
    std::function<void(const SettingsFailure&)> show;

    // Takes the result of writing the settings file `path` and hands it back.
    bool Note(bool written, const std::string& path) const {
        if (!written && !shown_) {
            shown_ = true;
            if (show) show(WhyNotWritten(path));
        }
        return written;
    }
    bool shown() const { return shown_; }

private:
    mutable bool shown_ = false;  // the notice is the run's, whoever writes
};

}  // namespace tmk
