#pragma once
// The Open and Save As file dialogs as the logic sees them. Paths and the
// filter are UTF-8; an empty result means the user cancelled.
#include <optional>
#include <string>

namespace tmk {

// One filter: its description and its pattern, e.g. {"Data File (*.dat)", "*.dat"}.
struct FileFilter {
    std::string description;
    std::string pattern;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The Open dialog: the chosen path, or nothing when cancelled.
    virtual std::optional<std::string> openFile(const FileFilter& filter) = 0;
    // The Save dialog, proposing `fileName`: the path exactly as chosen or
    // typed (no extension added, no question before replacing a file).
    virtual std::optional<std::string> saveFile(const std::string& fileName,
                                                const FileFilter& filter) = 0;
    // The file chosen in a dialog was opened or saved: the next Open dialog
    // starts at it. A file that could not be opened or saved is never
    // remembered, so a failure does not move where the next dialog starts.
    virtual void remember(const std::string& path) = 0;
    // Remembers the file when it was opened or saved (`done`); answers `done`.
    bool rememberIf(bool done, const std::string& path) {
        if (done) remember(path);
        return done;
    }
};

}  // namespace tmk
