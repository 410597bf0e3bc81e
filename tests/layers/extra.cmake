# The build's layer check (tools/cmake/check_layers.cmake) over a small tree of its own.
add_test(NAME layer_check_names_includes_against_the_layers
  COMMAND ${CMAKE_COMMAND} -DSRC=${PROJECT_SOURCE_DIR} -DSCRATCH=${CMAKE_CURRENT_BINARY_DIR}/layers_fixture
          -P ${CMAKE_CURRENT_LIST_DIR}/check_fixture.cmake)

# The check of the headers the compiler opened (tools/cmake/check_opened_headers.cmake) over
# a small project of its own, built with this build's generator (Ninja's deps log) and, where
# make is found, with the Makefiles (the compiler's dependency files). Their build folders
# stay between runs, so that a second run compiles nothing.
set(opened_fixture_args -DSRC=${PROJECT_SOURCE_DIR} -DCXX=${CMAKE_CXX_COMPILER} -DQT6_DIR=${Qt6_DIR}
  -P ${CMAKE_CURRENT_LIST_DIR}/check_opened_fixture.cmake)
add_test(NAME layer_check_names_headers_opened_against_the_layers
  COMMAND ${CMAKE_COMMAND} -DSCRATCH=${CMAKE_CURRENT_BINARY_DIR}/opened_fixture
          -DGENERATOR=${CMAKE_GENERATOR} -DMAKE_PROGRAM=${CMAKE_MAKE_PROGRAM} ${opened_fixture_args})
find_program(LAYERS_MAKE NAMES gmake make)
if(LAYERS_MAKE AND NOT CMAKE_GENERATOR STREQUAL "Unix Makefiles")
  add_test(NAME layer_check_names_headers_opened_against_the_layers_from_dependency_files
    COMMAND ${CMAKE_COMMAND} -DSCRATCH=${CMAKE_CURRENT_BINARY_DIR}/opened_fixture_make
            "-DGENERATOR=Unix Makefiles" -DMAKE_PROGRAM=${LAYERS_MAKE} ${opened_fixture_args})
endif()
