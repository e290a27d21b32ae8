#pragma once
// Settings that cannot be written are not kept from one run to the next (a
// read-only settings folder, a full disk, something else in a settings
// file's place, a settings folder that is not the user's own). The user is
// told so once per program run, at the first settings file that could not be
// written, with what stands in the way: the folder, or the file itself; later
// failures say nothing more.
#include <functional>
#include <optional>
#include <string>

namespace tmk {

// What keeps settings from being written.
enum class SettingsFault {
    Folder,  // the folder that holds the file: missing, read-only, full
    File,    // the file: something else in its place, no permission to
             // write or read it, too large to be a settings file
    NotOwn,  // the folder belongs to someone else, or others may write it
             // (or a link of someone else's stands in its place)
};

struct SettingsFailure {
    SettingsFault fault = SettingsFault::Folder;
    std::string where;  // the folder or the file
};

// Why the settings file `path` of the settings folder `settingsFolder` (the
// file's own folder when empty) could not be written, judged from what is on
// disk now. The folder is named unless the file alone is the cause; a
// settings folder that takes files but is not the user's own, or a folder of
// it that is not, as such (NotOwn).
SettingsFailure WhyNotWritten(const std::string& path, const std::string& settingsFolder = {});

class SettingsNotice {
public:
    // Shows the message; set by the program once its prompter exists.
    std::function<void(const SettingsFailure&)> show;

    // Why no setting can be kept this run, when that was known at start (the
    // settings folder was refused): every failure is told as this.
    std::optional<SettingsFailure> refused;

    // Takes the result of writing the settings file `path` (of the settings
    // folder `settingsFolder`, the file's own folder when empty) and hands
    // it back.
    bool Note(bool written, const std::string& path, const std::string& settingsFolder = {}) const {
        if (!written && !shown_) Tell(refused ? *refused : WhyNotWritten(path, settingsFolder));
        return written;
    }
    // Tells this failure, unless the run's notice was shown already.
    void Tell(const SettingsFailure& failure) const {
        if (shown_) return;
        shown_ = true;
        if (show) show(failure);
    }
    bool shown() const { return shown_; }

private:
    mutable bool shown_ = false;  // the notice is the run's, whoever writes
};

}  // namespace tmk
