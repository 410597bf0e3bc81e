# Runs the layer check over the small tree in fixture/ and compares the includes it names
# with those that break the layers there: upward from the bottom layer (also through a
# relative path), upward from the engine in the angle-bracket form, upward from the platform
# layer and from the windows, between two plain libraries, and between two windows' folders.
# Includes downward (in either form), within a folder, of the windows' shared case machinery,
# and of headers outside the tree must pass unnamed, and the check must fail. An include
# listed as an exception passes; an exception that matches nothing is reported as no longer needed.
cmake_minimum_required(VERSION 3.25)

function(run_check exception out_var)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_CURRENT_FUNCTION_LIST_DIR}/fixture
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
set(engine_up "performance/chart.cpp:3 includes windows/ui/form.h of a higher layer (ui is above performance)")
set(plain_beside "reports/report.cpp:2 includes airports/reader.h of a layer beside its own (airports and reports are beside each other)")
set(windows_up "windows/takeoff/form1t.h:4 includes windows/app/application.h of a higher layer (application is above windows)")
set(ui_up "windows/ui/form.h:2 includes windows/takeoff/form1t.h of a higher layer (windows is above ui)")
set(shared "(only windows/cases and windows/presentation are shared)")
set(airport_window "windows/airports/frmairport.h:2 includes windows/takeoff/form1t.h of another window ${shared}")
set(takeoff_window "windows/takeoff/form1t.h:3 includes windows/airports/frmairport.h of another window ${shared}")

run_check("core/units.h|windows/app/application.h" out)
expect_named("${out}" "${core_up}" "${core_up_relative}" "${engine_up}" "${plain_beside}" "${airport_window}" "${takeoff_window}"
             "${windows_up}" "${ui_up}")
if(NOT out MATCHES "the exception core/units.h\\|windows/app/application.h is[ \n]+no longer needed")
  message(FATAL_ERROR "an exception matching no include went unreported:\n${out}")
endif()

run_check("windows/takeoff/form1t.h|windows/app/application.h" out)
expect_named("${out}" "${core_up}" "${core_up_relative}" "${engine_up}" "${plain_beside}" "${airport_window}" "${takeoff_window}"
             "${ui_up}")
if(out MATCHES "no longer[ \n]+needed")
  message(FATAL_ERROR "an exception in use was reported as no longer needed:\n${out}")
endif()
