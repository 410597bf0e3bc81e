# Runs tools/cmake/gtest_suites.cmake over fake_program.sh, which lists tests as a GoogleTest
# program does, and reads the entries it writes: one per suite running the suite's tests, a
# typed suite too; one per test of a spread suite, per spread test and per test kept alone,
# each excluded from its suite's entry; a suite whose tests are all kept alone has no entry of its own. Each
# entry runs the program with the given working folder, limit and environment. A test or
# suite named to be kept apart that the program does not list, a line of the listing that is
# neither suite nor test, and a listing that fails each stop the script with their name.
#
#   cmake -DSRC=<source tree> -DSCRATCH=<folder> -P check_suites.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var SRC SCRATCH)
  if(NOT ${var})
    message(FATAL_ERROR "check_suites.cmake: ${var} is not set")
  endif()
endforeach()
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
set(program ${CMAKE_CURRENT_LIST_DIR}/fake_program.sh)

# Writes the entries for ALONE and SPREAD (lists) and a listing (empty: the program's own);
# `rc_var` and `out_var` receive the script's result and output. The listing is read in the C
# locale, so that a missing one fails in the words the row expects whatever the shell's language.
function(write_entries alone spread listing rc_var out_var)
  file(WRITE ${SCRATCH}/config.cmake
    "set(ALONE [==[${alone}]==])\nset(SPREAD [==[${spread}]==])\n"
    "set(WORKING_DIRECTORY [==[${SCRATCH}]==])\nset(TIMEOUT 1800)\nset(LISTING_TIMEOUT 600)\n"
    "set(SKIP_STATUS 77)\n"
    "set(ENVIRONMENT [==[QT_QPA_PLATFORM=offscreen]==])\n")
  file(REMOVE ${SCRATCH}/entries.cmake)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C LISTING=${listing}
            ${CMAKE_COMMAND} -DPROGRAM=${program} -DCONFIG=${SCRATCH}/config.cmake
            -DOUT=${SCRATCH}/entries.cmake -P ${SRC}/tools/cmake/gtest_suites.cmake
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${rc_var} ${rc} PARENT_SCOPE)
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

# The entries as ctest reads them: "<name> <command...>" and "<name> <property> <value>".
set(entries "")
function(add_test name)
  string(REPLACE ";" " " command "${ARGN}")
  set_property(GLOBAL APPEND PROPERTY entries "${name} ${command}")
endfunction()
function(set_tests_properties name)
  list(REMOVE_AT ARGN 0)
  while(ARGN)
    list(POP_FRONT ARGN key value)
    set_property(GLOBAL APPEND PROPERTY entries "${name} ${key} ${value}")
  endwhile()
endfunction()

write_entries("Startup.SecondCopyEnds;Journal" "Rows/Sweep;Startup.ReadsSettings" "" rc out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the entries were not written:\n${out}")
endif()
include(${SCRATCH}/entries.cmake)
get_property(entries GLOBAL PROPERTY entries)
set(want "")
foreach(entry
    "Reader|Reader.*|2"
    "Rows/Sweep.NeverFalls/Dry|Rows/Sweep.NeverFalls/Dry|1000"
    "Rows/Sweep.NeverFalls/Wet|Rows/Sweep.NeverFalls/Wet|1000"
    "Typed/0|Typed/0.*|1"
    "Startup|Startup.*-Startup.SecondCopyEnds:Startup.ReadsSettings|1"
    "Startup.SecondCopyEnds|Startup.SecondCopyEnds|1"
    "Startup.ReadsSettings|Startup.ReadsSettings|1000"
    "Journal.KilledAtEachMoment|Journal.KilledAtEachMoment|1")
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 filter)
  list(GET parts 2 cost)
  list(APPEND want "${name} ${program} --gtest_filter=${filter}"
                   "${name} WORKING_DIRECTORY ${SCRATCH}" "${name} TIMEOUT 1800" "${name} SKIP_RETURN_CODE 77"
                   "${name} ENVIRONMENT QT_QPA_PLATFORM=offscreen" "${name} COST ${cost}")
endforeach()
if(NOT entries STREQUAL want)
  string(REPLACE ";" "\n" got "${entries}")
  string(REPLACE ";" "\n" want "${want}")
  message(FATAL_ERROR "the entries written were\n${got}\ninstead of\n${want}")
endif()

# ctest runs the entries: one whose program ends with the skip status is reported skipped,
# in its line and in the summary, and the others pass.
file(MAKE_DIRECTORY ${SCRATCH}/ctest)
file(WRITE ${SCRATCH}/ctest/CTestTestfile.cmake "include([==[${SCRATCH}/entries.cmake]==])\n")
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${SCRATCH}/ctest -R "^(Reader|Typed/0)$"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "Reader [.]+[*]+Skipped" OR NOT out MATCHES "Typed/0 [.]+ +Passed"
   OR NOT out MATCHES "The following tests did not run:[^\n]*\n[^\n]* - Reader \\(Skipped\\)")
  message(FATAL_ERROR "ctest did not report the skipped entry as skipped (status ${rc}):\n${out}")
endif()

# What stops the script, and the name it must give.
file(WRITE ${SCRATCH}/odd_listing.txt "Reader.\n  ReadsAWholeFile\n[==========] stray output\n")
foreach(row
    "a test renamed|Startup.FirstStartAgain||Startup.FirstStartAgain"
    "a suite renamed|Boot||Boot"
    "a spread suite renamed||Rows/Sweeps|Rows/Sweeps"
    "a spread test renamed||Startup.ReadSettings|Startup.ReadSettings"
    "a stray line|||stray output|${SCRATCH}/odd_listing.txt"
    "a listing that fails|||No such file|${SCRATCH}/missing.txt")
  string(REPLACE "|" ";" parts "${row}")
  list(GET parts 0 what)
  list(GET parts 1 alone)
  list(GET parts 2 spread)
  list(GET parts 3 named)
  set(listing "")
  list(LENGTH parts n)
  if(n GREATER 4)
    list(GET parts 4 listing)
  endif()
  write_entries("${alone}" "${spread}" "${listing}" rc out)
  # CMake breaks a long error message into lines where it finds a blank, and how long the
  # lines before a name are depends on the folders in them: a name of two words may be
  # broken across lines.
  string(REGEX REPLACE "[ \n]+" " " flat "${out}")
  if(rc EQUAL 0 OR EXISTS ${SCRATCH}/entries.cmake OR NOT flat MATCHES "${named}")
    message(FATAL_ERROR "${what}: the script ended with ${rc}, not naming ${named}:\n${out}")
  endif()
endforeach()
file(REMOVE_RECURSE ${SCRATCH})
