// main() of a test program without windows of its own: the process set-up,
// then every test.
#include <gtest/gtest.h>

#include "support/test_process.h"

int main(int argc, char** argv) {
    tmk::test::PrepareTestProcess();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
