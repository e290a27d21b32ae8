#pragma once
// Text INI files read and written with the rules of the Windows profile
// functions: section and key names match without regard to case, values are
// trimmed, a missing key gives the caller's default, and a write changes only
// the line of its key (or adds it) and keeps every other line as it was.
#include <string>
#include <string_view>
#include <vector>

namespace tmk {

class ProfileFile {
public:
    // Reads the file now; a missing or unreadable file reads as empty.
    explicit ProfileFile(std::string path);

    const std::string& path() const { return path_; }

    // The value of the key in the section, trimmed of blanks (and of one pair
    // of enclosing quotes); `def` when the section or key does not exist.
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view def = {}) const;

    // Sets the key's value: the key's line is rewritten, a missing key is
    // added at the end of its section, a missing section at the end of the
    // file, and a missing file is created. Control characters (line breaks
    // among them) are left out of the section, key and value, so a write
    // changes one line only. False when the file cannot be written.
    bool WriteString(std::string_view section, std::string_view key, std::string_view value);

    // Reads the file again (after another program changed it).
    void Reload();

private:
    struct Found {
        long sectionLine = -1;  // header line of the section
        long lastLine = -1;     // last non-blank line of the section
        long keyLine = -1;      // the key's line
    };
    Found Find(std::string_view section, std::string_view key) const;

    std::string path_;
    std::vector<std::string> lines_;  // without their line ends
    std::string eol_ = "\r\n";
    bool endsWithEol_ = true;
};

}  // namespace tmk
