#pragma once
// A folder that was the user's own when a program started, replaced during
// the run by one that is not: renamed away (to <folder>.old), and in its
// place another user's folder, one that others may write, another user's
// link (to a folder of the user's), or the user's own link to another
// user's folder. Or left in place and opened to others: made writable by
// anyone (sticky or not), or the folder that holds it made so (anyone could
// then swap it). The tests run as root: "another user" is uid 65534.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace tmk::test {

struct FolderReplacement {
    const char* name;
    // Puts the replacement at `path`; gives the folder that writes there
    // would land in.
    std::string (*make)(const std::string& path);
};

inline const FolderReplacement kFolderReplacements[] = {
    {"another user's folder",
     [](const std::string& p) {
         if (::mkdir(p.c_str(), 0755) != 0 || ::chown(p.c_str(), 65534, 65534) != 0) std::abort();
         return p;
     }},
    {"a folder others may write",
     [](const std::string& p) {
         if (::mkdir(p.c_str(), 0700) != 0 || ::chmod(p.c_str(), 0777) != 0) std::abort();
         return p;
     }},
    {"another user's link to a folder of the user's",
     [](const std::string& p) {
         const std::string target = p + ".target";
         if (::mkdir(target.c_str(), 0700) != 0 || ::symlink(target.c_str(), p.c_str()) != 0 ||
             ::lchown(p.c_str(), 65534, 65534) != 0)
             std::abort();
         return target;
     }},
    {"the user's link to another user's folder",
     [](const std::string& p) {
         const std::string target = p + ".target";
         if (::mkdir(target.c_str(), 0755) != 0 || ::chown(target.c_str(), 65534, 65534) != 0 ||
             ::symlink(target.c_str(), p.c_str()) != 0)
             std::abort();
         return target;
     }},
};

// Renames `folder` to <folder>.old and puts the replacement in its place;
// gives the folder that writes to `folder` would land in.
inline std::string ReplaceFolder(const std::string& folder, const FolderReplacement& r) {
    if (std::rename(folder.c_str(), (folder + ".old").c_str()) != 0) std::abort();
    return r.make(folder);
}

// A change during a run after which a folder is no longer the user's own;
// `make` gives the folder that writes to the folder would land in.
struct FolderChange {
    std::string name;
    std::function<std::string(const std::string& folder)> make;
};

// Every replacement above, and the folder opened to others in place.
inline std::vector<FolderChange> FolderChangesDuringARun() {
    std::vector<FolderChange> changes;
    for (const FolderReplacement& r : kFolderReplacements)
        changes.push_back(
            {std::string("replaced by ") + r.name, [&r](const std::string& f) { return ReplaceFolder(f, r); }});
    const auto opened = [](const std::string& relative, mode_t mode) {
        return [relative, mode](const std::string& f) {
            if (::chmod((f + relative).c_str(), mode) != 0) std::abort();
            return f;
        };
    };
    changes.push_back({"opened to others", opened("", 0777)});
    changes.push_back({"opened to anyone, sticky", opened("", 01777)});
    changes.push_back({"the folder that holds it opened to others", opened("/..", 0777)});
    return changes;
}

}  // namespace tmk::test
