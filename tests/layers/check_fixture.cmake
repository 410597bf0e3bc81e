# Runs the layer check over the small tree in fixture/ and compares the includes it names
# with those that break the layers there: upward from the bottom layer (also through a
# relative path), upward from the engine in the angle-bracket form, upward from the platform
# layer and from the windows, between two plain libraries, and between two windows' folders.
# Each kind is also spelled so that the path as written hides where it leads ("./", "..",
# repeated slashes, in both forms, relative to the root or to the including file's folder);
# the check judges the file the path names. Includes downward (in either form and spelling),
# within a folder, of the windows' shared case machinery, and of headers outside the tree
# must pass unnamed, and the check must fail. An include listed as an exception passes; an
# exception that matches nothing is reported as no longer needed. An absolute path is judged
# like any other: a copy of the tree with one such include is checked too.
cmake_minimum_required(VERSION 3.25)

set(fixture ${CMAKE_CURRENT_LIST_DIR}/fixture)

function(run_check root exception out_var)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DROOT=${root}
            "-DEXCEPTIONS=${exception}" -P ${SRC}/tools/cmake/check_layers.cmake
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(rc EQUAL 0)
    message(FATAL_ERROR "the check passed a tree with includes against the layers:\n${out}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

function(expect_named out)
  string(REPLACE "\n" ";" lines "${out}")
  list(FILTER lines INCLUDE REGEX " includes ")
  if(NOT lines STREQUAL ARGN)
    string(REPLACE ";" "\n" got "${lines}")
    string(REPLACE ";" "\n" want "${ARGN}")
    message(FATAL_ERROR "the check named\n${got}\ninstead of\n${want}")
  endif()
endfunction()

set(core_up "core/state.h:3 includes windows/takeoff/form1t.h of a higher layer (windows is above core)")
set(core_up_relative "core/state.h:4 includes ../windows/ui/form.h of a higher layer (ui is above core)")
set(core_up_spelled
    "core/state.h:5 includes ./performance/chart.h of a higher layer (performance is above core)"
    "core/state.h:6 includes core/../windows/app/application.h of a higher layer (application is above core)"
    "core/state.h:7 includes ./windows/takeoff/form1t.h of a higher layer (windows is above core)"
    "core/state.h:8 includes core//..//windows/ui/form.h of a higher layer (ui is above core)")
set(engine_up "performance/chart.cpp:3 includes windows/ui/form.h of a higher layer (ui is above performance)")
set(engine_up_below "performance/kernel/band.h:2 includes ../../windows/ui/form.h of a higher layer (ui is above performance)")
set(plain_beside "reports/report.cpp:2 includes airports/reader.h of a layer beside its own (airports and reports are beside each other)")
set(shared "(only windows/cases and windows/presentation are shared)")
set(airport_window "windows/airports/frmairport.h:2 includes windows/takeoff/form1t.h of another window ${shared}")
set(airport_window_spelled "windows/airports/frmairport.h:4 includes windows/cases/../takeoff/form1t.h of another window ${shared}")
set(takeoff_window "windows/takeoff/form1t.h:3 includes windows/airports/frmairport.h of another window ${shared}")
set(windows_up "windows/takeoff/form1t.h:4 includes windows/app/application.h of a higher layer (application is above windows)")
set(windows_up_spelled "windows/takeoff/form1t.h:10 includes windows//app/application.h of a higher layer (application is above windows)")
set(ui_up "windows/ui/form.h:2 includes windows/takeoff/form1t.h of a higher layer (windows is above ui)")
set(ui_up_spelled "windows/ui/form.h:5 includes windows/ui/../takeoff/form1t.h of a higher layer (windows is above ui)")
set(named_before_windows "${core_up}" "${core_up_relative}" ${core_up_spelled} "${engine_up}" "${engine_up_below}"
    "${plain_beside}" "${airport_window}" "${airport_window_spelled}" "${takeoff_window}")

run_check(${fixture} "core/units.h|windows/app/application.h" out)
expect_named("${out}" ${named_before_windows} "${windows_up}" "${windows_up_spelled}" "${ui_up}" "${ui_up_spelled}")
if(NOT out MATCHES "the exception core/units.h\\|windows/app/application.h is[ \n]+no longer needed")
  message(FATAL_ERROR "an exception matching no include went unreported:\n${out}")
endif()

run_check(${fixture} "windows/takeoff/form1t.h|windows/app/application.h" out)
# The exception names the header, not its spelling: both includes of it pass.
expect_named("${out}" ${named_before_windows} "${ui_up}" "${ui_up_spelled}")
if(out MATCHES "no longer[ \n]+needed")
  message(FATAL_ERROR "an exception in use was reported as no longer needed:\n${out}")
endif()

# An absolute path names a file of the tree as well as a relative one.
if(NOT SCRATCH)
  message(FATAL_ERROR "check_fixture.cmake: SCRATCH is not set")
endif()
file(REMOVE_RECURSE ${SCRATCH})
file(COPY ${fixture}/ DESTINATION ${SCRATCH})
file(APPEND ${SCRATCH}/core/units.h "#include \"${SCRATCH}/windows/app/application.h\"\n")
run_check(${SCRATCH} "" out)
set(named ${named_before_windows} "${windows_up}" "${windows_up_spelled}" "${ui_up}" "${ui_up_spelled}")
list(INSERT named 6 "core/units.h:2 includes ${SCRATCH}/windows/app/application.h of a higher layer (application is above core)")
expect_named("${out}" ${named})
file(REMOVE_RECURSE ${SCRATCH})
