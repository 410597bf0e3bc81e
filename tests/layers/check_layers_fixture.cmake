# Builds a copy of the small project in small_project/ with one route from a layer to a layer
# above or beside it, or from one window family to another, written into it, and expects the
# build to fail with the compiler's or the linker's own words for that route. Without a route,
# the untouched copy must build; its printing looks up the print system by name, which the
# platform layer's printing alone may do.
# The routes are the rows of layer_routes.cmake; ROW names the one this run writes, so that
# each row is a run of its own, in a scratch folder of its own, and the runs go side by side.
# A fresh copy for each row, rather than one copy into which the rows are written in turn:
# nothing a row leaves behind can reach another, and the untouched copy's run shows that the
# project builds without them, so that a row's failure is its route's.
# A name that matches no row fails the run.
#
#   cmake -DSRC=<source tree> -DSCRATCH=<folder> -DGENERATOR=<CMake generator>
#         [-DMAKE_PROGRAM=<its program>] -DCXX=<C++ compiler> [-DKNOWN_CHECKS=<answers>] [-DROW=<row>]
#         -P check_layers_fixture.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var SRC SCRATCH GENERATOR CXX)
  if(NOT ${var})
    message(FATAL_ERROR "check_layers_fixture.cmake: ${var} is not set")
  endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/configure_fixture.cmake)

set(copy ${SCRATCH}/src)
set(build ${SCRATCH}/build)
file(REMOVE_RECURSE ${SCRATCH})
file(COPY ${SRC}/tests/layers/small_project/ DESTINATION ${copy})
# Configured before the row is written: a row may link into a folder the configuring makes.
# A file a row adds is found when the build configures again, as its folder's globs ask.
configure_fixture(${copy} ${build} -DLAYER_TOOLS=${SRC}/tools/cmake)

# Builds the copy, or the targets named, setting rc and out; in the C locale, so that the
# compiler and the linker say what the rows expect whatever the shell's language. JOBS jobs
# (two unless the entry says otherwise) whatever the machine: CTest runs the rows side by side,
# and each build's own share of the processors, which its entry's PROCESSORS tells CTest, is
# what keeps them from crowding one another out.
if(NOT JOBS)
  set(JOBS 2)
endif()
function(build_copy)
  set(targets "")
  if(ARGN)
    set(targets --target ${ARGN})
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C
                          ${CMAKE_COMMAND} --build ${build} --parallel ${JOBS} ${targets}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(rc "${rc}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
endfunction()

if(NOT ROW)
  build_copy()
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the untouched small project did not build:\n${out}")
  endif()
  file(REMOVE_RECURSE ${SCRATCH})
  return()
endif()

# One row of the table: its name, a regular expression the build's output must match (the
# compiler's or the linker's words), BUILD and the target whose build refuses the route (the
# library the route lives in, that library's program linked alone, or the program, each built
# whole with what it links), then its changes: APPEND <file> <text> adds a line to a file of
# the copy (creating it), LINK <link> <target> makes a symbolic link. A semicolon would split
# the text as a list: a text writes it as "<semicolon>".
set(found FALSE)
function(row name expected)
  if(NOT name STREQUAL ROW)
    return()
  endif()
  set(found TRUE PARENT_SCOPE)
  cmake_parse_arguments(ARG "" "BUILD" "APPEND;LINK" ${ARGN})
  if(NOT ARG_BUILD)
    message(FATAL_ERROR "${name}: the row names no target to BUILD")
  endif()
  string(ASCII 59 semicolon)
  while(ARG_APPEND)
    list(POP_FRONT ARG_APPEND file text)
    string(REPLACE "<semicolon>" "${semicolon}" text "${text}")
    file(APPEND ${copy}/${file} "${text}\n")
  endwhile()
  while(ARG_LINK)
    list(POP_FRONT ARG_LINK link target)
    file(CREATE_LINK ${target} ${copy}/${link} SYMBOLIC)
  endwhile()
  build_copy(${ARG_BUILD})
  if(rc EQUAL 0 OR NOT out MATCHES "${expected}")
    message(FATAL_ERROR "${name}: the build ended with ${rc} instead of failing with "
                        "\"${expected}\":\n${out}")
  endif()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/layer_routes.cmake)
if(NOT found)
  message(FATAL_ERROR "${ROW}: no row of layer_routes.cmake has that name")
endif()
file(REMOVE_RECURSE ${SCRATCH})
