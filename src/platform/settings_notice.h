#pragma once
// Settings that cannot be written are not kept from one run to the next (a
// read-only settings folder, a full disk, something else in a settings
// file's place). The user is told so once per program run, at the first
// settings file that could not be written; later failures say nothing more.
#include <functional>

namespace tmk {

class SettingsNotice {
public:
    // Shows the message; set by the program once its prompter exists.
    std::function<void()> show;

    // Takes the result of writing a settings file and hands it back.
    bool Note(bool written) const {
        if (!written && !shown_) {
            shown_ = true;
            if (show) show();
        }
        return written;
    }
    bool shown() const { return shown_; }

private:
    mutable bool shown_ = false;  // the notice is the run's, whoever writes
};

}  // namespace tmk
