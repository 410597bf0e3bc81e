# Configures the small project in test_properties/ and runs the check of test properties
# (tools/cmake/check_test_properties.cmake) over its build folder: the check must fail and
# name each row whose property holds a group with a lone "." among its alternatives, and
# none of the rows it must pass. Configured with only those rows, the check passes.
#
#   cmake -DSRC=<source tree> -DSCRATCH=<folder> -DGENERATOR=<CMake generator>
#         [-DMAKE_PROGRAM=<its program>] -P check_test_properties_fixture.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var SRC SCRATCH GENERATOR)
  if(NOT ${var})
    message(FATAL_ERROR "check_test_properties_fixture.cmake: ${var} is not set")
  endif()
endforeach()

function(check_fixture name clean rc_var out_var)
  set(build ${SCRATCH}/${name})
  file(REMOVE_RECURSE ${build})
  set(configure -S ${CMAKE_CURRENT_LIST_DIR}/test_properties -B ${build} -G ${GENERATOR}
      -DCLEAN=${clean})
  if(MAKE_PROGRAM)
    list(APPEND configure -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM})
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} ${configure}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the fixture did not configure:\n${out}")
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DBUILD=${build} -DSTAMP=${build}/checked
            -P ${SRC}/tools/cmake/check_test_properties.cmake
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${rc_var} ${rc} PARENT_SCOPE)
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

check_fixture(rows OFF rc out)
if(rc EQUAL 0 OR EXISTS ${SCRATCH}/rows/checked)
  message(FATAL_ERROR "the check passed test properties with a group that backtracks:\n${out}")
endif()
string(REPLACE "\n" ";" lines "${out}")
list(FILTER lines INCLUDE REGEX " holds ")
list(TRANSFORM lines REPLACE ":.*" "")
list(SORT lines)
set(named any_line_after dot_among_three included in_subdirectory newline_first second_expression)
list(SORT named)
if(NOT lines STREQUAL named)
  message(FATAL_ERROR "the check named\n${lines}\ninstead of\n${named}\n${out}")
endif()
if(NOT out MATCHES "any_line_after: PASS_REGULAR_EXPRESSION holds \\(\\.\\|\\\\n\\)")
  message(FATAL_ERROR "the check did not name the property and the group it holds:\n${out}")
endif()

check_fixture(clean ON rc out)
if(NOT rc EQUAL 0 OR NOT EXISTS ${SCRATCH}/clean/checked)
  message(FATAL_ERROR "the check refused test properties without such a group:\n${out}")
endif()
file(REMOVE_RECURSE ${SCRATCH})
