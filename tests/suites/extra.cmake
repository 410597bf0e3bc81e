# How the test programs become ctest entries (tools/cmake/gtest_suites.cmake), over a program
# of its own that only lists tests.
add_test(NAME gtest_suites_group_each_suite_and_keep_tests_apart
  COMMAND ${CMAKE_COMMAND} -DSRC=${PROJECT_SOURCE_DIR} -DSCRATCH=${CMAKE_CURRENT_BINARY_DIR}/gtest_suites
          -P ${CMAKE_CURRENT_LIST_DIR}/check_suites.cmake)
