#pragma once
// What every test program sets up for itself before its first test, so that
// it runs alike under ctest and when started directly from any folder.
#include <cstdlib>
#include <string>

namespace tmk::test {

// The build's program folder: language/, Init/ and dec.tbl.
inline std::string ShareDir() { return TMK_TEST_SHARE_DIR; }

// Windows on the offscreen platform unless the environment names another,
// and the build's program folder for code that looks it up in the
// environment. Runs before any QApplication exists.
inline void PrepareTestProcess() {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("TMK_SHARE_DIR", TMK_TEST_SHARE_DIR, 1);
}

}  // namespace tmk::test
