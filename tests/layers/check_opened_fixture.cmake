# Configures and builds the small tree in opened/, whose objects compile although they open
# headers against the layers in forms that hide them from a plain reading of the text: a
# comment inside the include, a comment between "#" and "include", a line continued with a
# backslash, a macro naming the header, the "%:" digraph, #include_next, a symlinked folder
# (core/up -> ../performance), an include in a file that is neither .cpp nor .h (a .inc), a
# generated source; a window's header from another window's folder behind a comment; a Qt
# header in plain code behind a macro. The build must fail at the check of the headers the
# compiler opened, naming each object once, and nothing that keeps to the layers (downward
# includes, the shared case machinery, Qt in the windows, a generated source that opens two
# windows' headers as a moc compilation does, the code moc writes for the windows' library). Each library is built on its own, as a build
# of one target builds it: the check runs before the library is made. A library without
# such objects builds, and an exception lets an object open the header it names.
#
#   cmake -DSRC=<source tree> -DSCRATCH=<build folder, kept between runs>
#         -DGENERATOR=<CMake generator> [-DMAKE_PROGRAM=<its program>]
#         -DCXX=<C++ compiler> -DQT6_DIR=<Qt6's CMake folder> -P check_opened_fixture.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var SRC SCRATCH GENERATOR CXX QT6_DIR)
  if(NOT ${var})
    message(FATAL_ERROR "check_opened_fixture.cmake: ${var} is not set")
  endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/configure_fixture.cmake)
configure_fixture(${SRC}/tests/layers/opened ${SCRATCH} -DQt6_DIR=${QT6_DIR})

set(engine_above "performance/kernel/engine.h of a higher layer (performance is above core)")
set(named
  "core/continued.cpp (appcore) opened ${engine_above}"
  "core/digraph.cpp (appcore) opened ${engine_above}"
  "core/hidden.cpp (appcore) opened ${engine_above}"
  "core/macro.cpp (appcore) opened ${engine_above}"
  "core/next.cpp (appcore) opened ${engine_above}"
  "core/numbers.cpp (appcore) opened ${engine_above}"
  "core/symlinked.cpp (appcore) opened performance/kernel/engine.h (opened as core/up/kernel/engine.h) of a higher layer (performance is above core)"
  "core/tables.cpp (appcore) opened ${engine_above}"
  "generated/core_table.cpp (appcore) opened ${engine_above}"
  "requests/text.cpp (requests) opened QtCore/QString, a Qt header, in plain code (requests uses no Qt), and N more headers with it"
  "windows/options/columncolors.cpp (forms) opened windows/weightbalance/form1wb.h of another window (only windows/cases and windows/presentation are shared)")

# The lines naming an object, sorted, with the count of Qt's own headers (which depends on
# Qt's version) as N.
function(expect_named out)
  string(REPLACE "\n" ";" lines "${out}")
  list(FILTER lines INCLUDE REGEX "^[^ ]+ \\([a-z]+\\) opened ")
  list(TRANSFORM lines REPLACE ", and [0-9]+ more headers with it$" ", and N more headers with it")
  list(SORT lines)
  set(want ${ARGN})
  list(SORT want)
  if(NOT lines STREQUAL want)
    string(REPLACE ";" "\n" got "${lines}")
    string(REPLACE ";" "\n" want "${want}")
    message(FATAL_ERROR "the check named\n${got}\ninstead of\n${want}\n\n${out}")
  endif()
endfunction()

set(ninja "")
set(keep_depfiles "")
if(GENERATOR MATCHES "Ninja")
  set(ninja ${MAKE_PROGRAM})
  # Ninja keeps the compiler's dependency files too, for the check's other source below.
  set(keep_depfiles -- -d keepdepfile)
endif()

# Each library with such objects, built alone: every object compiles, and the check fails
# the library's build before the library is made, with the count of its own.
set(outputs "")
set(manifests "")
set(failing appcore requests forms)
set(counts 9 1 1)
foreach(library count IN ZIP_LISTS failing counts)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${SCRATCH} --target ${library} ${keep_depfiles}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(rc EQUAL 0 OR EXISTS ${SCRATCH}/lib${library}.a)
    message(FATAL_ERROR "${library} was made: the check passed objects that opened headers against the layers:\n${out}")
  endif()
  if(NOT out MATCHES "${count} header\\(s\\) opened against the layers")
    message(FATAL_ERROR "the build of ${library} failed, but not (only) at the check:\n${out}")
  endif()
  string(APPEND outputs "${out}\n")
  file(READ ${SCRATCH}/${library}_headers.objects manifest)
  string(APPEND manifests "${manifest}")
endforeach()
expect_named("${outputs}" ${named})
# The three libraries' objects, for the check run on its own below.
file(WRITE ${SCRATCH}/failing_headers.objects "${manifests}")

# Libraries whose objects keep to the layers are made.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${SCRATCH} --target engine winui
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT EXISTS ${SCRATCH}/libengine.a OR NOT EXISTS ${SCRATCH}/libwinui.a)
  message(FATAL_ERROR "the check failed libraries that keep to the layers:\n${out}")
endif()

# The compiler's dependency files, where the build keeps them (Makefiles do; Ninja deletes
# them once its deps log holds their contents), say the same.
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${SRC}/tests/layers/opened
    -DMANIFEST=${SCRATCH}/failing_headers.objects -DBUILD_DIR=${SCRATCH}
    -P ${SRC}/tools/cmake/check_opened_headers.cmake
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(rc EQUAL 0)
  message(FATAL_ERROR "the check of the dependency files passed objects that opened headers against the layers:\n${out}")
endif()
expect_named("${out}" ${named})

# An exception lets an object open its header when the object opened (or is compiled from)
# the including file it names; the others are still named.
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${SRC}/tests/layers/opened
    -DMANIFEST=${SCRATCH}/failing_headers.objects -DBUILD_DIR=${SCRATCH}
    -DNINJA=${ninja} "-DEXCEPTIONS=core/next.h|performance/kernel/engine.h;core/numbers.cpp|performance/kernel/engine.h"
    -P ${SRC}/tools/cmake/check_opened_headers.cmake
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
list(REMOVE_ITEM named "core/next.cpp (appcore) opened ${engine_above}" "core/numbers.cpp (appcore) opened ${engine_above}")
if(rc EQUAL 0)
  message(FATAL_ERROR "the check passed with two exceptions where nine objects break the layers:\n${out}")
endif()
expect_named("${out}" ${named})
