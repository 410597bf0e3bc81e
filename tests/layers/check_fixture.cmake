# Runs the layer check over the small tree in fixture/ and compares the includes it names
# with those that break the layers there: upward from the bottom layer (also through a
# relative path), upward from the engine in the angle-bracket form, upward from the platform
# layer and from the windows, between two plain libraries, between the request code and the
# platform layer (both ways), from the request code into a window, between two windows'
# folders, and of a Qt header in plain code. Each kind is also spelled so that the path as
# written hides where it leads ("./", "..", repeated slashes, in both forms, relative to the
# root or to the including file's folder): the check judges the file the path names. The
# directive too is written in each way the compiler reads it (a comment before or after the
# word include, "%:", #include_next), a folder may be a symlink to another layer's
# (core/up -> ../performance), and a file of any kind (a .inc) counts.
# Includes downward (in either form and spelling), within a folder, of the windows' shared
# case machinery, of Qt in the windows, and of headers outside the tree must pass unnamed,
# and the check must fail. An include listed as an exception passes; an exception that
# matches nothing is reported as no longer needed. An absolute path is judged like any
# other: a copy of the tree with one such include is checked too.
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

set(shared "(only windows/cases and windows/presentation are shared)")
set(windows_up "windows/takeoff/form1t.h:4 includes windows/app/application.h of a higher layer (application is above windows)")
set(windows_up_spelled "windows/takeoff/form1t.h:10 includes windows//app/application.h of a higher layer (application is above windows)")
# Every include of the fixture against the layers, in the order the check names them.
set(named
    "core/state.h:3 includes windows/takeoff/form1t.h of a higher layer (windows is above core)"
    "core/state.h:4 includes ../windows/ui/form.h of a higher layer (ui is above core)"
    "core/state.h:5 includes ./performance/chart.h of a higher layer (performance is above core)"
    "core/state.h:6 includes core/../windows/app/application.h of a higher layer (application is above core)"
    "core/state.h:7 includes ./windows/takeoff/form1t.h of a higher layer (windows is above core)"
    "core/state.h:8 includes core//..//windows/ui/form.h of a higher layer (ui is above core)"
    "core/state.h:11 includes windows/takeoff/form1t.h of a higher layer (windows is above core)"
    "core/state.h:12 includes performance/chart.h of a higher layer (performance is above core)"
    "core/state.h:13 includes windows/ui/form.h of a higher layer (ui is above core)"
    "core/state.h:14 includes windows/app/application.h of a higher layer (application is above core)"
    "core/state.h:15 includes core/up/chart.h of a higher layer (performance is above core)"
    "core/tables.inc:1 includes performance/chart.h of a higher layer (performance is above core)"
    "performance/chart.cpp:3 includes windows/ui/form.h of a higher layer (ui is above performance)"
    "performance/chart.h:3 includes QtCore, a Qt header, in plain code (performance uses no Qt)"
    "performance/kernel/band.h:2 includes ../../windows/ui/form.h of a higher layer (ui is above performance)"
    "reports/report.cpp:2 includes airports/reader.h of a layer beside its own (airports and reports are beside each other)"
    "requests/request.h:6 includes QString, a Qt header, in plain code (requests uses no Qt)"
    "requests/request.h:7 includes QtCore//qstring.h, a Qt header, in plain code (requests uses no Qt)"
    "requests/request.h:8 includes ../windows/ui/form.h of a layer beside its own (ui and requests are beside each other)"
    "requests/request.h:9 includes windows/takeoff/./form1t.h of a higher layer (windows is above requests)"
    "windows/airports/frmairport.h:2 includes windows/takeoff/form1t.h of another window ${shared}"
    "windows/airports/frmairport.h:4 includes windows/cases/../takeoff/form1t.h of another window ${shared}"
    "windows/takeoff/form1t.h:3 includes windows/airports/frmairport.h of another window ${shared}"
    "${windows_up}"
    "${windows_up_spelled}"
    "windows/ui/form.h:2 includes windows/takeoff/form1t.h of a higher layer (windows is above ui)"
    "windows/ui/form.h:5 includes windows/ui/../takeoff/form1t.h of a higher layer (windows is above ui)"
    "windows/ui/form.h:6 includes requests/request.h of a layer beside its own (requests and ui are beside each other)")

run_check(${fixture} "core/units.h|windows/app/application.h" out)
expect_named("${out}" ${named})
if(NOT out MATCHES "the exception core/units.h\\|windows/app/application.h is[ \n]+no longer needed")
  message(FATAL_ERROR "an exception matching no include went unreported:\n${out}")
endif()

run_check(${fixture} "windows/takeoff/form1t.h|windows/app/application.h" out)
# The exception names the header, not its spelling: both includes of it pass.
set(unexcepted ${named})
list(REMOVE_ITEM unexcepted "${windows_up}" "${windows_up_spelled}")
expect_named("${out}" ${unexcepted})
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
list(INSERT named 12 "core/units.h:2 includes ${SCRATCH}/windows/app/application.h of a higher layer (application is above core)")
expect_named("${out}" ${named})
file(REMOVE_RECURSE ${SCRATCH})
