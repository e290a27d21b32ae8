#pragma once
// Where the programs find their shipped files and keep their own.
//
// Program folder: the files shipped beside the program (language/, Init/,
// dec.tbl). $TMK_PROGRAM_DIR when set; otherwise the first of these that
// exists: $TMK_SHARE_DIR, <binary>/share, the installed data folder
// (<binary>/../share/tmk27p in the GNU folders), <binary>/../share,
// <binary>/../../share.
// Settings folder: every file the program writes, per user, mode 0700.
// $TMK_SETTINGS_DIR when set, else $XDG_CONFIG_HOME/<app>, else
// $HOME/.config/<app>.
// A file is read from the settings folder when it is there, else from the
// program folder when it is there; it is always written to the settings folder.
#include <string>
#include <string_view>

namespace tmk {

class Folders {
public:
    Folders(std::string programDir, std::string settingsDir)
        : programDir_(std::move(programDir)), settingsDir_(std::move(settingsDir)) {}

    // From the environment, for the program `app` ("tmk27p" or "tmk27pseto")
    // whose binary lies in `binaryDir` (empty: the running binary's folder).
    static Folders FromEnvironment(std::string_view app, std::string binaryDir = {});

    const std::string& programDir() const { return programDir_; }
    const std::string& settingsDir() const { return settingsDir_; }

    // A shipped file under the program folder ("Init/RN572_4.dat").
    std::string ProgramPath(std::string_view relative) const;
    // The file to read: the settings folder's copy when it exists, else the
    // program folder's copy when that exists, else the settings folder's path.
    std::string ReadPath(std::string_view relative) const;
    // The file to write, in the settings folder; its folders are created
    // (mode 0700) when missing.
    std::string WritePath(std::string_view relative) const;

private:
    std::string programDir_;
    std::string settingsDir_;
};

// The folder of the running binary; empty when it cannot be found.
std::string BinaryDir();

// Creates a folder and its parents (new ones with the given mode).
bool MakeFolders(const std::string& path, unsigned mode = 0700);

}  // namespace tmk
