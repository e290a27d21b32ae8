#pragma once
// The Open and Save As file dialogs as the logic sees them. Paths and the
// filter are UTF-8; an empty result means the user cancelled.
#include <optional>
#include <string>
#include <utility>

namespace tmk {

// One filter: its description and its pattern, e.g. {"Data File (*.dat)", "*.dat"}.
struct FileFilter {
    std::string description;
    std::string pattern;
};

// Which existing files the Save dialog asks about before the user may choose
// one, and so replace it: none, or every one but the file named (the
// document's own file, which has a question of its own on File > Save).
struct ReplaceQuestion {
    bool ask = false;
    std::string except;  // empty: no file is excepted
    static ReplaceQuestion None() { return {}; }
    static ReplaceQuestion AllBut(std::string file) { return {true, std::move(file)}; }
};

// Whether choosing `path` in the Save dialog asks first: the question is on,
// a file exists at the path, and it is not the excepted file (another name
// for that file, a link say, counts as that file).
bool AsksBeforeReplacing(const ReplaceQuestion& question, const std::string& path);

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The Open dialog: the chosen path, or nothing when cancelled.
    virtual std::optional<std::string> openFile(const FileFilter& filter) = 0;
    // The Save dialog, proposing `fileName`: the path exactly as chosen or
    // typed (no extension added). Before it takes an existing file that
    // `question` asks about, the dialog asks whether to replace it, in the
    // run's language; No keeps the dialog open for another choice.
    virtual std::optional<std::string> saveFile(const std::string& fileName, const FileFilter& filter,
                                                const ReplaceQuestion& question) = 0;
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
