# Lists the tests of a GoogleTest program and writes the ctest entries that run them: one
# entry per suite, named after the suite, that runs the suite's tests in one process, and one
# entry per test, named <suite>.<test>, for each test that needs a process of its own or is
# spread out. A process per test cost more than most tests themselves (a window test starts a
# whole application). A failing test is named by GoogleTest in its entry's output;
# `ctest -R <suite>` reaches one suite.
#
#   cmake -DPROGRAM=<test program> -DCONFIG=<file> -DOUT=<file> -P gtest_suites.cmake
#
# CONFIG sets, for the program:
#   ALONE        the tests that run in a process of their own, each "<suite>.<test>" or a
#                whole "<suite>" (each of its tests alone); the listing must hold each one
#   SPREAD       the suites whose tests run as entries of their own, so that they share
#                out over the processors, and single slow tests ("<suite>.<test>") that do
#                so while the rest of their suite runs together; the listing must hold each
#   WORKING_DIRECTORY, TIMEOUT, ENVIRONMENT   the entries' properties
#   SKIP_STATUS  the status a run ends with when nothing failed but a test was skipped; the
#                entry then shows as skipped in ctest's summary (SKIP_RETURN_CODE)
#   LISTING_TIMEOUT   the limit for the listing, there only for a program that hangs
# An entry's COST, by which ctest orders what it starts, is its number of tests; a spread
# suite's test counts as a thousand, so that the slow ones start first, also on a clean
# build, for which ctest has no times yet; so does a spread single test.

cmake_minimum_required(VERSION 3.25)

foreach(var PROGRAM CONFIG OUT)
  if(NOT ${var})
    message(FATAL_ERROR "gtest_suites.cmake: ${var} is not set")
  endif()
endforeach()
include(${CONFIG})

execute_process(COMMAND ${PROGRAM} --gtest_list_tests
  WORKING_DIRECTORY ${WORKING_DIRECTORY} TIMEOUT ${LISTING_TIMEOUT}
  RESULT_VARIABLE rc OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests ended with ${rc}:\n${listing}${errors}")
endif()

# The listing: a suite's line "<suite>." (a typed suite adds "  # TypeParam = ..."), then
# its tests indented by two blanks (a parameterised one adds "  # GetParam() = ...").
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
foreach(line IN LISTS lines)
  if(line MATCHES "^Running main\\(\\) from ")
    # GoogleTest's own main() says so before anything else.
    continue()
  elseif(line MATCHES "^([^ #][^ ]*)\\.( |$)")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(tests_of_${suite} "")
  elseif(line MATCHES "^  ([^ ]+)" AND suite)
    list(APPEND "tests_of_${suite}" "${CMAKE_MATCH_1}")
  elseif(NOT line STREQUAL "")
    message(FATAL_ERROR "${PROGRAM}: a line of its listing that is neither a suite nor a test:\n${line}")
  endif()
endforeach()
if(NOT suites)
  message(FATAL_ERROR "${PROGRAM} lists no tests:\n${listing}")
endif()

# Every test kept apart must be one the program has: a renamed test would otherwise join
# its suite's process unnoticed.
foreach(kind IN ITEMS SPREAD ALONE)
  if(kind STREQUAL "SPREAD")
    set(doing "spread out")
  else()
    set(doing "run alone")
  endif()
  foreach(named IN LISTS ${kind})
    if(named MATCHES "^([^.]+)\\.(.+)$")
      set(suite "${CMAKE_MATCH_1}")
      set(test "${CMAKE_MATCH_2}")
      if(NOT suite IN_LIST suites OR NOT test IN_LIST tests_of_${suite})
        message(FATAL_ERROR "${PROGRAM} has no test ${named} to ${doing}")
      endif()
    elseif(NOT named IN_LIST suites)
      message(FATAL_ERROR "${PROGRAM} has no suite ${named} to ${doing}")
    endif()
  endforeach()
endforeach()

set(properties "WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==] TIMEOUT ${TIMEOUT}")
if(SKIP_STATUS)
  string(APPEND properties " SKIP_RETURN_CODE ${SKIP_STATUS}")
endif()
if(ENVIRONMENT)
  string(APPEND properties " ENVIRONMENT [==[${ENVIRONMENT}]==]")
endif()

set(text "# Written by tools/cmake/gtest_suites.cmake from ${PROGRAM} --gtest_list_tests.\n")
macro(add_entry name filter cost)
  string(APPEND text
    "add_test([==[${name}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES ${properties} COST ${cost})\n")
endmacro()

foreach(suite IN LISTS suites)
  set(together "")
  set(apart "")
  foreach(test IN LISTS tests_of_${suite})
    if(suite IN_LIST ALONE OR suite IN_LIST SPREAD OR "${suite}.${test}" IN_LIST ALONE
       OR "${suite}.${test}" IN_LIST SPREAD)
      list(APPEND apart "${suite}.${test}")
    else()
      list(APPEND together "${test}")
    endif()
  endforeach()
  list(LENGTH together count)
  if(count GREATER 0)
    if(apart)
      string(REPLACE ";" ":" excluded "${apart}")
      add_entry("${suite}" "${suite}.*-${excluded}" ${count})
    else()
      add_entry("${suite}" "${suite}.*" ${count})
    endif()
  endif()
  # A spread test is a slow one: it starts first.
  foreach(name IN LISTS apart)
    if(suite IN_LIST SPREAD OR name IN_LIST SPREAD)
      set(cost 1000)
    else()
      set(cost 1)
    endif()
    add_entry("${name}" "${name}" ${cost})
  endforeach()
endforeach()

file(WRITE ${OUT}.new "${text}")
file(RENAME ${OUT}.new ${OUT})
