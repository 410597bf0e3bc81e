# The build's layer check (tools/cmake/check_layers.cmake) over a small tree of its own.
add_test(NAME layer_check_names_includes_against_the_layers
  COMMAND ${CMAKE_COMMAND} -DSRC=${PROJECT_SOURCE_DIR} -DSCRATCH=${CMAKE_CURRENT_BINARY_DIR}/layers_fixture
          -P ${CMAKE_CURRENT_LIST_DIR}/check_fixture.cmake)
