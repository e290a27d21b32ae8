#pragma once
// The home folder of a test program's run: a fresh folder of its own, made
// when the program starts and removed when it ends. HOME and every per-user
// folder of the XDG base directories point into it, so that nothing a test
// does, nor anything Qt or a library does for it, reads or writes the files
// of the user who runs the tests: their settings, Qt's file-dialog history
// (QtProject.conf), their caches.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace tmk::test {

class RunHome {
public:
    // The run's home, made and put in the environment at the first call.
    static const std::string& path() {
        static const RunHome home;
        return home.path_;
    }

    RunHome(const RunHome&) = delete;
    RunHome& operator=(const RunHome&) = delete;

private:
    RunHome() : owner_(::getpid()) {
        std::string templ = (std::filesystem::temp_directory_path() / "tmkhomeXXXXXX").string();
        if (::mkdtemp(templ.data()) == nullptr) std::abort();  // mode 0700
        path_ = templ;
        ::setenv("HOME", path_.c_str(), 1);
        const struct {
            const char* variable;
            const char* folder;
        } folders[] = {{"XDG_CONFIG_HOME", ".config"},
                       {"XDG_CACHE_HOME", ".cache"},
                       {"XDG_DATA_HOME", ".local/share"},
                       {"XDG_STATE_HOME", ".local/state"}};
        for (const auto& f : folders) {
            const std::string folder = path_ + "/" + f.folder;
            std::filesystem::create_directories(folder);
            ::chmod(folder.c_str(), 0700);
            ::setenv(f.variable, folder.c_str(), 1);
        }
    }
    ~RunHome() {
        // Only by the program that made it: a forked child that ends through
        // exit() leaves it to its parent.
        if (::getpid() != owner_) return;
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }

    pid_t owner_;
    std::string path_;
};

}  // namespace tmk::test
