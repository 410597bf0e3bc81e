# Copies of a small project layered as the program is, each with one route upward or between
# window families written into it, built with this build's generator: each build fails with
# the compiler's or the linker's words for it. Each row builds in turn after the untouched
# project, so the rows are shared out among several entries, each building its own copy, and
# CTest runs them side by side; a row added to layer_routes.cmake lands in one of them.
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
list(LENGTH route_names route_count)
set(routes_per_entry 4)
math(EXPR last_first "${route_count} - 1")
set(part 0)
foreach(first RANGE 0 ${last_first} ${routes_per_entry})
  math(EXPR part "${part} + 1")
  list(SUBLIST route_names ${first} ${routes_per_entry} rows)
  string(REPLACE ";" "," rows "${rows}")
  add_test(NAME layers_refuse_routes/part_${part}
    COMMAND ${CMAKE_COMMAND} -DSRC=${PROJECT_SOURCE_DIR} -DSCRATCH=${CMAKE_CURRENT_BINARY_DIR}/layers_fixture_${part}
            -DGENERATOR=${CMAKE_GENERATOR} -DMAKE_PROGRAM=${CMAKE_MAKE_PROGRAM} -DCXX=${CMAKE_CXX_COMPILER}
            -DROWS=${rows} -P ${CMAKE_CURRENT_LIST_DIR}/check_layers_fixture.cmake)
endforeach()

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
