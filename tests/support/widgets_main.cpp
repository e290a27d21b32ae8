// main() of a window test: the process set-up (offscreen unless the
// environment names a platform), a QApplication, then every test.
#include <gtest/gtest.h>

#include <QApplication>

#include "support/test_process.h"

int main(int argc, char** argv) {
    tmk::test::PrepareTestProcess();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
