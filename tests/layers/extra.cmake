# Copies of a small project layered as the program is, each with one route upward or between
# window families written into it, built with this build's generator: each build fails with
# the compiler's or the linker's words for it. Each row is an entry of its own, building its
# own copy, and CTest runs them side by side; a row added to layer_routes.cmake is an entry at
# the next configure. One more entry builds the untouched copy.
set(layer_routes ${CMAKE_CURRENT_LIST_DIR}/layer_routes.cmake)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${layer_routes})
file(STRINGS ${layer_routes} route_lines REGEX "^row\\(")
set(route_names "")
foreach(line IN LISTS route_lines)
  if(NOT line MATCHES "^row\\(([a-z_]+) ")
    message(FATAL_ERROR "layer_routes.cmake: a row without a name of letters and underscores: ${line}")
  endif()
  list(APPEND route_names ${CMAKE_MATCH_1})
endforeach()
# The answers this build's configure has had from the compiler to the checks Qt's package makes
# (threads in the C library, atomics without a library of their own): the copies are configured
# with the same compiler, and asking again would be most of each copy's configure.
set(known_checks "")
foreach(check CMAKE_HAVE_LIBC_PTHREAD HAVE_STDATOMIC)
  if(DEFINED ${check})
    list(APPEND known_checks "${check}=${${check}}")
  endif()
endforeach()
list(JOIN known_checks "," known_checks)
set(layer_fixture_args -DSRC=${PROJECT_SOURCE_DIR} -DGENERATOR=${CMAKE_GENERATOR}
    -DMAKE_PROGRAM=${CMAKE_MAKE_PROGRAM} -DCXX=${CMAKE_CXX_COMPILER} -DKNOWN_CHECKS=${known_checks})
# The untouched copy builds every target, the routes' rows one target each: it takes four jobs,
# so that the whole build is not the longest entry of the run.
add_test(NAME layers_small_project_builds
  COMMAND ${CMAKE_COMMAND} ${layer_fixture_args} -DSCRATCH=${CMAKE_CURRENT_BINARY_DIR}/layers_fixture/untouched
          -DJOBS=4 -P ${CMAKE_CURRENT_LIST_DIR}/check_layers_fixture.cmake)
set_tests_properties(layers_small_project_builds PROPERTIES PROCESSORS 4)
set(layer_fixture_tests "")
foreach(route IN LISTS route_names)
  add_test(NAME layers_refuse_routes/${route}
    COMMAND ${CMAKE_COMMAND} ${layer_fixture_args} -DSCRATCH=${CMAKE_CURRENT_BINARY_DIR}/layers_fixture/${route}
            -DROW=${route} -P ${CMAKE_CURRENT_LIST_DIR}/check_layers_fixture.cmake)
  list(APPEND layer_fixture_tests layers_refuse_routes/${route})
endforeach()
# Each route's copy builds with two jobs (check_layers_fixture.cmake): CTest counts them so.
set_tests_properties(${layer_fixture_tests} PROPERTIES PROCESSORS 2)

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
