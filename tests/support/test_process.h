#pragma once
// What every test program sets up for itself before its first test, so that
// it runs alike under ctest and when started directly from any folder.
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "support/run_home.h"

namespace tmk::test {

// The build's program folder: language/, Init/ and dec.tbl.
inline std::string ShareDir() { return TMK_TEST_SHARE_DIR; }

// Windows on the offscreen platform unless the environment names another,
// the build's program folder for code that looks it up in the environment,
// and a home folder of the run's own (RunHome), never the user's. Files and
// folders the tests make get the usual modes whatever the caller's umask: a
// folder its group may write keeps no settings, so one made with a umask of
// 002 would fail every test that writes settings into it. Runs before any
// QApplication exists.
inline void PrepareTestProcess() {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("TMK_SHARE_DIR", TMK_TEST_SHARE_DIR, 1);
    ::umask(022);
    RunHome::path();
}

}  // namespace tmk::test
