# Refuses a test property that holds a group with "." as one of its alternatives, such as
# "." or a newline: in CMake's regular expressions "." already matches every character, a
# newline too, so such a group repeated backtracks twice at every character both alternatives match, and
# ctest, which matches the output on its one thread after the test has ended, stalls for
# minutes with nothing reaped or started. ".*" matches the same text in linear time.
#
#   cmake -DBUILD=<build folder> [-DSTAMP=<file touched when the check passes>]
#         -P check_test_properties.cmake
#
# The CTestTestfile.cmake files are read the way ctest reads them (their subdirectories and
# included test files too), with the commands that declare tests collecting the properties
# instead, so that every property of every test is judged, whichever file or generator set
# it.

cmake_minimum_required(VERSION 3.25)

if(NOT BUILD)
  message(FATAL_ERROR "check_test_properties.cmake: BUILD is not set")
endif()

# A group (parentheses) with a lone "." among its alternatives; it counts only with a "|"
# inside, checked after the match.
set(dot_alternative "\\(([^()]*\\|)?\\.(\\|[^()]*)?\\)")

set_property(GLOBAL PROPERTY faults 0)

function(add_test)
endfunction()

function(set_tests_properties)
  set(names "")
  set(i 0)
  while(i LESS ARGC AND NOT "${ARGV${i}}" STREQUAL "PROPERTIES")
    list(APPEND names "${ARGV${i}}")
    math(EXPR i "${i} + 1")
  endwhile()
  math(EXPR i "${i} + 1")
  while(i LESS ARGC)
    set(key "${ARGV${i}}")
    math(EXPR i "${i} + 1")
    set(value "")
    if(i LESS ARGC)
      set(value "${ARGV${i}}")
    endif()
    math(EXPR i "${i} + 1")
    string(REGEX MATCHALL "${dot_alternative}" groups "${value}")
    foreach(group IN LISTS groups)
      if(NOT group MATCHES "\\|")
        continue()
      endif()
      string(REPLACE "\n" "\\n" group "${group}")
      string(REPLACE "\r" "\\r" group "${group}")
      foreach(name IN LISTS names)
        message("${name}: ${key} holds ${group}, which backtracks at every character both "
                "alternatives match (\".\" matches a newline too; write .* instead)")
      endforeach()
      get_property(faults GLOBAL PROPERTY faults)
      math(EXPR faults "${faults} + 1")
      set_property(GLOBAL PROPERTY faults ${faults})
      break()
    endforeach()
  endwhile()
endfunction()

# ctest reads a subdirectory's file relative to the folder of the file naming it.
function(subdirs)
  foreach(dir IN LISTS ARGV)
    if(IS_ABSOLUTE "${dir}")
      set(path "${dir}")
    else()
      set(path "${CMAKE_CURRENT_LIST_DIR}/${dir}")
    endif()
    if(EXISTS "${path}/CTestTestfile.cmake")
      include("${path}/CTestTestfile.cmake")
    endif()
  endforeach()
endfunction()

if(NOT EXISTS "${BUILD}/CTestTestfile.cmake")
  message(FATAL_ERROR "check_test_properties.cmake: ${BUILD} holds no CTestTestfile.cmake")
endif()
# ctest reads the files outside script mode, and a module they include may ask which mode it
# runs in.
unset(CMAKE_SCRIPT_MODE_FILE)
include("${BUILD}/CTestTestfile.cmake")

get_property(faults GLOBAL PROPERTY faults)
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} test properties hold a group that backtracks")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
