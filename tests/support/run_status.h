#pragma once
// What a test program's process ends with: GoogleTest's result, except that a run in which
// nothing failed but a test was skipped ends with TAVRIN_SKIP_STATUS, which ctest reads as
// "skipped" (the entries' SKIP_RETURN_CODE, tools/cmake/gtest_suites.cmake). A skipped test
// then shows in ctest's summary instead of passing unseen inside its entry.
#include <gtest/gtest.h>

inline int RunStatus(int result)
{
    if (result == 0 && ::testing::UnitTest::GetInstance()->skipped_test_count() > 0) return TAVRIN_SKIP_STATUS;
    return result;
}
