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
// <home>/.config/<app>, where the home folder is $HOME or, when that is not
// set, the user's entry in the user database.
// A file is read from the settings folder when it is there, else from the
// program folder when it is there; it is always written to the settings folder.
//
// The settings folder is used only when it is the user's own: a folder (or a
// link the user made to one) that belongs to the user, that no one else may
// write, and that no one else can replace from a folder above it. Any other
// folder could hold files that someone else put there or reads: settings
// are then neither read from it nor written anywhere for this run, and the
// settings notice says why. Such a run reads as one with an empty settings
// folder: a file the program folder does not ship is missing, and its
// reader takes its missing-file default.
//
// The folder is judged again, as a whole, wherever one of its files is read
// or written (SettingsFileRefusal: the settings folder itself, the folders
// above it, and every folder between it and the file), by the readers of
// Folders::ReadPath, the port links of ports/, and the writers of the
// programs' small files and of Qt's settings files: a folder that was the
// user's own at start but was replaced since (by someone else's, by one that
// others may write, by someone else's link), or opened to others, gives
// nothing and receives nothing.
#include <optional>
#include <string>
#include <string_view>

#include "platform/settings_notice.h"

namespace tmk {

class Folders {
public:
    // Settings kept in `settingsDir` as it is (tests, and folders already checked).
    Folders(std::string programDir, std::string settingsDir)
        : programDir_(std::move(programDir)), settingsDir_(std::move(settingsDir)) {}

    // From the environment, for the program `app` ("tmk27p" or "tmk27pseto")
    // whose binary lies in `binaryDir` (empty: the running binary's folder).
    // The settings folder is made when missing, then checked.
    static Folders FromEnvironment(std::string_view app, std::string binaryDir = {});

    const std::string& programDir() const { return programDir_; }
    // The folder the settings are kept in; empty when they are not kept.
    const std::string& settingsDir() const { return settingsDir_; }
    // Why settings are not kept this run (the settings folder is not the
    // user's own, or there is none); nothing when they are.
    const std::optional<SettingsFailure>& settingsRefused() const { return refused_; }

    // A shipped file under the program folder ("Init/RN572_4.dat").
    std::string ProgramPath(std::string_view relative) const;
    // The file to read: the settings folder's copy when it exists, else the
    // program folder's copy when that exists, else the settings folder's path.
    // The settings folder is judged as a whole now (SettingsFileRefusal): one
    // that is not the user's own any more reads as a refused one. Without a
    // settings folder: the program folder's copy when it exists, else a path
    // where nothing can be made (see WritePath).
    std::string ReadPath(std::string_view relative) const;
    // The file to write, in the settings folder; its folders are created
    // (mode 0700) when missing, while the settings folder is still the
    // user's own. Without a settings folder: a path below a device, where
    // nothing can be read, written or made.
    std::string WritePath(std::string_view relative) const;

private:
    std::string programDir_;
    std::string settingsDir_;
    std::optional<SettingsFailure> refused_;
};

// The folder of the running binary; empty when it cannot be found.
std::string BinaryDir();

// Creates a folder and its parents (new ones with the given mode).
bool MakeFolders(const std::string& path, unsigned mode = 0700);

// The user's home folder: $HOME when set, else the home folder of the user's
// entry (the effective user id) in the user database; empty when neither
// gives one.
std::string HomeFolder();

// The folder of per-user settings: $XDG_CONFIG_HOME when it is an absolute
// path, else <home>/.config; empty when there is no home folder.
std::string ConfigFolder();

// The path of the settings folder of `app` by the rule above, or a text
// naming it for the user when there is no home folder ("~/.config/<app>";
// `found` false then).
std::string SettingsFolderPath(std::string_view app, bool* found = nullptr);

// Why the folder at `path` may not keep this user's settings; nothing when it
// may: it is a folder, or a link the user owns to one, that belongs to the
// user (the effective user id) and that neither its group nor others may
// write; and no one else can replace it, or a folder above it, from a folder
// above: every entry from it up to the root, along the path as given and
// along its real path, belongs to the user or to root, and so does every
// folder that holds one, which, when its group or others may write it, is
// sticky (as /tmp is: there only an entry's owner may rename or remove it).
// A path that is no folder at all: SettingsFault::Folder; a folder (or link)
// that is not the user's own: SettingsFault::NotOwn, naming `path`.
std::optional<SettingsFailure> SettingsFolderRefusal(const std::string& path);

// Makes the settings folder `path` when it is missing (mode 0700, with any
// missing folder above it), only where no one else could replace what is
// made; then judges it (SettingsFolderRefusal). Refused as NotOwn, with
// nothing made, when the nearest folder that is there would let someone
// else replace it.
std::optional<SettingsFailure> MakeSettingsFolder(const std::string& path);

// Why a file of the settings folder `settingsFolder` may not be read,
// written or made at `path` now; nothing when it may: the settings folder
// judged as a whole (SettingsFolderRefusal), and every folder between it and
// the file the user's own as well (one that is missing holds nothing, and
// only the user may make it). `settingsFolder` empty: the file's own folder
// is its settings folder. A path that does not lie below the settings
// folder is refused. Asked right before each read and write, so that a
// folder checked at start and replaced or opened to others since gives and
// receives nothing.
std::optional<SettingsFailure> SettingsFileRefusal(const std::string& path, const std::string& settingsFolder = {});

}  // namespace tmk
