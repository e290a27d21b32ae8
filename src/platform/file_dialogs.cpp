/*
 * Compares files by identity, not by path text, to decide whether a replacement needs a question.
 */
#include "platform/file_dialogs.h"

#include <sys/stat.h>

namespace tmk {

bool AsksBeforeReplacing(const ReplaceQuestion& question, const std::string& path) {
    struct stat chosen {};
    if (!question.ask || ::stat(path.c_str(), &chosen) != 0) return false;
    struct stat own {};
    // Inode numbers repeat across devices, so both must match; a missing excepted file excepts
    // nothing.
    const bool isOwn = !question.except.empty() && ::stat(question.except.c_str(), &own) == 0 &&
                       own.st_dev == chosen.st_dev && own.st_ino == chosen.st_ino;
    return !isOwn;
}

}  // namespace tmk
