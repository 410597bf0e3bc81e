# Builds the small project in small_project/ with one route from a layer to a layer above or
# beside it, or from one window family to another, written into it at a time, and expects
# each build to fail with the compiler's or the linker's own words for that route.
# The untouched project builds first, so that each failure is its row's; its printing looks
# up the print system by name, which the platform layer's printing alone may do.
# The routes are the rows of layer_routes.cmake; ROWS names those this run builds (a
# comma-separated list), so that several runs, each in a scratch folder of its own, share the
# table between them. A name that matches no row fails the run.
#
#   cmake -DSRC=<source tree> -DSCRATCH=<folder> -DGENERATOR=<CMake generator>
#         [-DMAKE_PROGRAM=<its program>] -DCXX=<C++ compiler> -DROWS=<row>,<row>...
#         -P check_layers_fixture.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var SRC SCRATCH GENERATOR CXX ROWS)
  if(NOT ${var})
    message(FATAL_ERROR "check_layers_fixture.cmake: ${var} is not set")
  endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/configure_fixture.cmake)

# One copy of the project, configured and built once; each row writes its changes into it,
# builds what they touch and puts the copy back as it was.
set(copy ${SCRATCH}/src)
set(build ${SCRATCH}/build)
file(REMOVE_RECURSE ${SCRATCH})
file(COPY ${SRC}/tests/layers/small_project/ DESTINATION ${copy})
# Builds the copy, setting rc and out. Ninja takes a source for changed only when its time is
# later than its object's, and the file system stamps times by a clock tick of milliseconds:
# a file that a row writes (its route, or the text put back) in the tick in which the build
# before wrote an object from the file's other text would look no newer than that object,
# which would then stay, a route carried into the rows after or a row's route never
# compiled. So every build ends by waiting for the clock to stamp a time later than anything
# the build wrote.
function(build_copy)
  # In the C locale, so that the compiler and the linker say what the rows expect whatever the
  # shell's language.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${CMAKE_COMMAND} --build ${build}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  file(TOUCH ${SCRATCH}/built)
  file(TOUCH ${SCRATCH}/now)
  while(${SCRATCH}/built IS_NEWER_THAN ${SCRATCH}/now)
    file(TOUCH ${SCRATCH}/now)
  endwhile()
  set(rc "${rc}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
endfunction()

configure_fixture(${copy} ${build} -DLAYER_TOOLS=${SRC}/tools/cmake)
build_copy()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the untouched small project did not build:\n${out}")
endif()

set(failures "")
# One row of the table: its name, a regular expression the build's output must match (the
# compiler's or the linker's words), then its changes: APPEND <file> <text> adds a line to a
# file of the copy (creating it), LINK <link> <target> makes a symbolic link. A semicolon
# would split the text as a list: a text writes it as "<semicolon>".
string(REPLACE "," ";" wanted "${ROWS}")
set(found "")
function(row name expected)
  if(NOT name IN_LIST wanted)
    return()
  endif()
  set(found ${found} ${name} PARENT_SCOPE)
  cmake_parse_arguments(ARG "" "" "APPEND;LINK" ${ARGN})
  message(STATUS "${name}")
  string(ASCII 59 semicolon)
  set(made "")
  set(kept "")
  while(ARG_APPEND)
    list(POP_FRONT ARG_APPEND file text)
    string(REPLACE "<semicolon>" "${semicolon}" text "${text}")
    if(EXISTS ${copy}/${file})
      if(NOT file IN_LIST kept)
        file(READ ${copy}/${file} "before_${file}")
        list(APPEND kept ${file})
      endif()
    else()
      list(APPEND made ${copy}/${file})
    endif()
    file(APPEND ${copy}/${file} "${text}\n")
  endwhile()
  while(ARG_LINK)
    list(POP_FRONT ARG_LINK link target)
    file(CREATE_LINK ${target} ${copy}/${link} SYMBOLIC)
    list(APPEND made ${copy}/${link})
  endwhile()
  build_copy()
  if(rc EQUAL 0 OR NOT out MATCHES "${expected}")
    string(APPEND failures "\n${name}: the build ended with ${rc} instead of failing with "
                           "\"${expected}\":\n${out}\n")
    set(failures "${failures}" PARENT_SCOPE)
  endif()
  foreach(file IN LISTS kept)
    file(WRITE ${copy}/${file} "${before_${file}}")
  endforeach()
  if(made)
    file(REMOVE ${made})
  endif()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/layer_routes.cmake)
foreach(name IN LISTS wanted)
  if(NOT name IN_LIST found)
    string(APPEND failures "\n${name}: no row of layer_routes.cmake has that name\n")
  endif()
endforeach()

# The copy put back builds again: no row's failure was left behind for the next.
build_copy()
if(NOT rc EQUAL 0)
  string(APPEND failures "\nthe small project put back did not build:\n${out}\n")
endif()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
file(REMOVE_RECURSE ${SCRATCH})
