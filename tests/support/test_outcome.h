#pragma once

#include <gtest/gtest.h>

// The exit status ctest reads as "skipped" (SKIP_RETURN_CODE).
inline constexpr int kSkippedExit = 77;

// Runs every test. A program whose tests all passed but one or more could not
// run here (GTEST_SKIP) exits kSkippedExit, so that ctest reports it skipped,
// never passed; a failure fails it whatever else was skipped.
inline int runAllTests() {
    const int failed = RUN_ALL_TESTS();
    if (failed != 0)
        return failed;
    return ::testing::UnitTest::GetInstance()->skipped_test_count() > 0 ? kSkippedExit : 0;
}
