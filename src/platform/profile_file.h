#pragma once
// Text INI files read and written with the rules of the Windows profile
// functions: section and key names match without regard to case, values are
// trimmed, a missing key gives the caller's default, and a write changes only
// the line of its key (or adds it) and keeps every other line as it was.
// A profile file is a small file (platform/small_file.h): one larger than
// the limit reads as empty and is never written over.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/small_file.h"

namespace tmk {

class ProfileFile {
public:
    // Reads the file now; a missing or unreadable file reads as empty.
    // With `settingsFolder`, the file is one of that settings folder: it is
    // read only while the folder is judged the user's own as a whole
    // (SettingsFileRefusal, platform/folders.h), and reads as missing
    // otherwise; every write is judged so too. Without it, a write is
    // judged with the file's own folder as its settings folder.
    explicit ProfileFile(std::string path, std::string settingsFolder = {});

    const std::string& path() const { return path_; }
    // The file was there and could be read.
    bool loaded() const { return state_ == State::Loaded; }

    // The value of the key in the section, trimmed of blanks (and of one pair
    // of enclosing quotes); `def` when the section or key does not exist.
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view def = {}) const;

    // Sets the key's value: the key's line is rewritten, a missing key is
    // added at the end of its section, a missing section at the end of the
    // file, and a missing file is created. Control characters (line breaks
    // among them) are left out of the section, key and value, so a write
    // changes one line only. The file is read again first when it changed
    // on disk, so no other line of it is lost. False when the file cannot be
    // written, exists but cannot be read (its lines could not be kept), or
    // lies in a settings folder that is not the user's own (SaveSmallFile).
    bool WriteString(std::string_view section, std::string_view key, std::string_view value);

    // Reads the file again.
    void Reload();
    // Reads the file again when it is not the one read last (replaced,
    // written, made or removed since); true when it was read again.
    bool Refresh();

private:
    struct Found {
        long sectionLine = -1;  // header line of the section
        long lastLine = -1;     // last non-blank line of the section
        long keyLine = -1;      // the key's line
    };
    Found Find(std::string_view section, std::string_view key) const;

    enum class State { Missing, Loaded, Unreadable };

    std::string path_;
    std::string settingsFolder_;  // the settings folder the file belongs to; empty: none named
    State state_ = State::Missing;
    std::optional<FileIdentity> identity_;  // of the file read last
    std::vector<std::string> lines_;  // without their line ends
    std::string eol_ = "\r\n";
    bool endsWithEol_ = true;
};

}  // namespace tmk
