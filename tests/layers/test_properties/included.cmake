# A test file as a generator writes it, read by ctest through the directory's
# TEST_INCLUDE_FILES.
add_test([=[included]=] probe)
set_tests_properties([=[included]=] PROPERTIES PASS_REGULAR_EXPRESSION "Weight(.|
)*Rule")
