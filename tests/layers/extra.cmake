# Copies of a small project layered as the program is, each with one route upward or between
# window families written into it, built with this build's generator: each build fails with
# the compiler's or the linker's words for it.
add_test(NAME layers_refuse_every_route_upward
  COMMAND ${CMAKE_COMMAND} -DSRC=${PROJECT_SOURCE_DIR} -DSCRATCH=${CMAKE_CURRENT_BINARY_DIR}/layers_fixture
          -DGENERATOR=${CMAKE_GENERATOR} -DMAKE_PROGRAM=${CMAKE_MAKE_PROGRAM} -DCXX=${CMAKE_CXX_COMPILER}
          -P ${CMAKE_CURRENT_LIST_DIR}/check_layers_fixture.cmake)

# The check of the tests' properties (tools/cmake/check_test_properties.cmake) over a small
# project of its own: it names each test whose property holds a group offering a lone "." among
# its alternatives.
add_test(NAME test_property_check_refuses_backtracking_groups
  COMMAND ${CMAKE_COMMAND} -DSRC=${PROJECT_SOURCE_DIR} -DSCRATCH=${CMAKE_CURRENT_BINARY_DIR}/test_properties
          -DGENERATOR=${CMAKE_GENERATOR} -DMAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}
          -P ${CMAKE_CURRENT_LIST_DIR}/check_test_properties_fixture.cmake)

# The weak-symbol check and the compile database step in a folder whose name holds a blank, "+"
# and parentheses.
add_test(NAME layer_tools_take_any_folder_name
  COMMAND ${CMAKE_COMMAND} -DSRC=${PROJECT_SOURCE_DIR} -DSCRATCH=${CMAKE_CURRENT_BINARY_DIR}/layer_tools_paths
          -DCXX=${CMAKE_CXX_COMPILER} -P ${CMAKE_CURRENT_LIST_DIR}/check_layer_tools_paths.cmake)
