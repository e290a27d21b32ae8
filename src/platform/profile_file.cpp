/*
 * Holds an INI file as a list of text lines and parses them anew at each lookup, so comments and
 * unknown lines survive a write. Reload fills the list and notes the line end, the state and the
 * file's identity. Find turns names into line indices for GetString, which answers from memory
 * without checking the disk, and for WriteString, which refreshes first, edits a copy and saves
 * the whole text.
 */
#include "platform/profile_file.h"

#include <cerrno>

#include "platform/ascii_case.h"
#include "platform/folders.h"
#include "platform/small_file.h"

namespace tmk {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The text without its control characters (line breaks among them): what a
// caller writes can never start a line of its own.
std::string OneLine(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would compare as negative
    // and be dropped. Tabs are removed too.
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
    return out;
}

// The section name of a "[name]" line, or false.
bool SectionName(std::string_view line, std::string_view& name) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') return false;
    // Text after the first "]" is ignored, so "[ A ] x" names section "A".
    const auto close = line.find(']');
    if (close == std::string_view::npos) return false;
    name = Trim(line.substr(1, close - 1));
    return true;
}

// The key and value of a "key=value" line, or false.
bool KeyValue(std::string_view line, std::string_view& key, std::string_view& value) {
    const std::string_view t = Trim(line);
    if (t.empty() || t.front() == ';') return false;
    // The first "=" splits the line: "a = b=c" gives key "a" and value "b=c". A ";" starts a
    // comment only at the front of a line; later it belongs to the value.
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    key = Trim(line.substr(0, eq));
    value = Trim(line.substr(eq + 1));
    return true;
}

}  // namespace

ProfileFile::ProfileFile(std::string path, std::string settingsFolder)
    : path_(std::move(path)), settingsFolder_(std::move(settingsFolder)) {
    Reload();
}

void ProfileFile::Reload() {
    // Defaults come first, so each early return below leaves an empty file with CRLF line ends.
    lines_.clear();
    eol_ = "\r\n";
    endsWithEol_ = true;
    // Nothing is read from a settings folder that is not the user's own:
    // it is judged again at the next read.
    if (!settingsFolder_.empty() && SettingsFileRefusal(path_, settingsFolder_)) {
        identity_.reset();
        state_ = State::Missing;
        return;
    }
    // Taken before the content is read: if the file is replaced in between, the next Refresh sees
    // a different identity and reads again.
    identity_ = IdentityOf(path_);
    Bytes content;
    if (!ReadSmallFile(path_, content)) {
        // errno must be looked at before another call can change it. A missing file may be created
        // by WriteString, while an unreadable one blocks writing.
        state_ = errno == ENOENT ? State::Missing : State::Unreadable;
        return;
    }
    state_ = State::Loaded;
    const std::string text(content.begin(), content.end());
    // One line end serves the whole file: LF only when there are line breaks and none is CRLF,
    // else CRLF.
    eol_ = text.find("\r\n") != std::string::npos || text.find('\n') == std::string::npos ? "\r\n" : "\n";
    endsWithEol_ = text.empty() || text.back() == '\n';
    std::size_t start = 0;
    while (start < text.size()) {
        auto nl = text.find('\n', start);
        // A last line without a break ends at the end of the text. A final break adds no empty
        // line: "a\n" gives one line.
        if (nl == std::string::npos) nl = text.size();
        std::string line = text.substr(start, nl - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines_.push_back(std::move(line));
        start = nl + 1;
    }
}

bool ProfileFile::Refresh() {
    if (IdentityOf(path_) == identity_) return false;
    Reload();
    return true;
}

ProfileFile::Found ProfileFile::Find(std::string_view section, std::string_view key) const {
    Found f;
    bool inside = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        std::string_view name;
        if (SectionName(lines_[i], name)) {
            if (inside) break;  // the first section of that name counts
            inside = EqualNoCase(name, Trim(section));
            if (inside) f.sectionLine = f.lastLine = static_cast<long>(i);
            continue;
        }
        if (!inside) continue;
        // Blank lines don't move lastLine, so a new key goes above the gap before the next
        // section. With "[A]", "x=1", "", "[B]" it is 1, and the key is inserted at index 2. The
        // scan goes on past a found key to complete this.
        if (!Trim(lines_[i]).empty()) f.lastLine = static_cast<long>(i);
        std::string_view k, v;
        if (f.keyLine < 0 && KeyValue(lines_[i], k, v) && EqualNoCase(k, Trim(key)))
            f.keyLine = static_cast<long>(i);
    }
    return f;
}

std::string ProfileFile::GetString(std::string_view section, std::string_view key,
                                   std::string_view def) const {
    const Found f = Find(section, key);
    // Only an absent key gives the default; a key with nothing after "=" gives an empty string.
    if (f.keyLine < 0) return std::string(def);
    std::string_view k, v;
    KeyValue(lines_[static_cast<std::size_t>(f.keyLine)], k, v);
    // The length check keeps a lone quote character from being taken for a pair.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

bool ProfileFile::WriteString(std::string_view sectionText, std::string_view keyText,
                              std::string_view valueText) {
    const std::string section = OneLine(sectionText), key = OneLine(keyText), value = OneLine(valueText);
    // Must precede the copy and Find, because a reload replaces lines_ and would make the indices
    // stale.
    Refresh();
    if (state_ == State::Unreadable) return false;
    std::vector<std::string> lines = lines_;
    const Found f = Find(section, key);
    std::string entry = std::string(Trim(key)) + "=" + std::string(value);
    if (f.keyLine >= 0) {
        lines[static_cast<std::size_t>(f.keyLine)] = std::move(entry);
    } else if (f.sectionLine >= 0) {
        lines.insert(lines.begin() + f.lastLine + 1, std::move(entry));
    } else {
        lines.push_back("[" + std::string(Trim(section)) + "]");
        lines.push_back(std::move(entry));
    }
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += lines[i];
        // Rewriting a key keeps a missing final line end missing; adding a line ends every line,
        // the last included.
        if (i + 1 < lines.size() || endsWithEol_ || f.keyLine < 0) text += eol_;
    }
    if (!SaveSmallFile(path_, Bytes(text.begin(), text.end()), LongerFile::Truncate, settingsFolder_)) return false;
    // Adopted only after the save succeeded, so a failed write leaves the lines in memory matching
    // what was last read.
    lines_ = std::move(lines);
    if (f.keyLine < 0) endsWithEol_ = true;
    state_ = State::Loaded;
    // Records the file just written, so the next Refresh does not take this write for a change
    // from outside.
    identity_ = IdentityOf(path_);
    return true;
}

}  // namespace tmk
