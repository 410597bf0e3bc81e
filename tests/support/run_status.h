#pragma once
// What a test program's process ends with: GoogleTest's result, except that a run in which
// nothing failed but a test was skipped ends with TAVRIN_SKIP_STATUS, which ctest reads as
// "skipped" (the entries' SKIP_RETURN_CODE, tools/cmake/gtest_suites.cmake). A skipped test
// then shows in ctest's summary instead of passing unseen inside its entry.
//
// A run told that its filter must select a test (TAVRIN_SELECTION_REQUIRED in its environment,
// which tests/support/run_in_locale.sh sets) fails when it selects none, so that a suite renamed
// away is not left out unseen; telling the run costs nothing, where listing the tests first
// would start the whole program once more.
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

inline int RunStatus(int result)
{
    if (std::getenv("TAVRIN_SELECTION_REQUIRED") != nullptr && !GTEST_FLAG_GET(list_tests) &&
        ::testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
        std::fprintf(stderr, "The filter %s selects no test.\n", GTEST_FLAG_GET(filter).c_str());
        return 1;
    }
    if (result == 0 && ::testing::UnitTest::GetInstance()->skipped_test_count() > 0) return TAVRIN_SKIP_STATUS;
    return result;
}
