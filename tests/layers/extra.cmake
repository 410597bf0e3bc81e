# The build's layer check (tools/cmake/check_layers.cmake) over a small tree of its own.
add_test(NAME layer_check_names_includes_against_the_layers
  COMMAND ${CMAKE_COMMAND} -DSRC=${PROJECT_SOURCE_DIR} -DSCRATCH=${CMAKE_CURRENT_BINARY_DIR}/layers_fixture
          -P ${CMAKE_CURRENT_LIST_DIR}/check_fixture.cmake)

# The check of the headers the compiler opened (tools/cmake/check_opened_headers.cmake) over
# a small project of its own, built with this build's generator; its build folder stays
# between runs, so that a second run compiles nothing.
add_test(NAME layer_check_names_headers_opened_against_the_layers
  COMMAND ${CMAKE_COMMAND} -DSRC=${PROJECT_SOURCE_DIR} -DSCRATCH=${CMAKE_CURRENT_BINARY_DIR}/opened_fixture
          -DGENERATOR=${CMAKE_GENERATOR} -DMAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}
          -DCXX=${CMAKE_CXX_COMPILER} -DQT6_DIR=${Qt6_DIR}
          -P ${CMAKE_CURRENT_LIST_DIR}/check_opened_fixture.cmake)

# Copies of a small layered project, each with one include hidden from one of the checks, built
# with this build's generator: each build fails at a check naming it.
add_test(NAME layer_checks_refuse_includes_hidden_from_them
  COMMAND ${CMAKE_COMMAND} -DSRC=${PROJECT_SOURCE_DIR} -DSCRATCH=${CMAKE_CURRENT_BINARY_DIR}/hidden_includes
          -DGENERATOR=${CMAKE_GENERATOR} -DMAKE_PROGRAM=${CMAKE_MAKE_PROGRAM} -DCXX=${CMAKE_CXX_COMPILER}
          -P ${CMAKE_CURRENT_LIST_DIR}/check_hidden_includes.cmake)

# The check of the tests' properties (tools/cmake/check_test_properties.cmake) over a small
# project of its own: it names each test whose property holds a group offering a lone "." among
# its alternatives.
add_test(NAME test_property_check_refuses_backtracking_groups
  COMMAND ${CMAKE_COMMAND} -DSRC=${PROJECT_SOURCE_DIR} -DSCRATCH=${CMAKE_CURRENT_BINARY_DIR}/test_properties
          -DGENERATOR=${CMAKE_GENERATOR} -DMAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}
          -P ${CMAKE_CURRENT_LIST_DIR}/check_test_properties_fixture.cmake)
