# Builds copies of the small project in small_project/, each with one include written where
# a check of the layers once could not see it, and expects each build to fail at a check
# naming that include. The rows, one each:
#   - a header of the core whose include names its header through a macro, included by a
#     window's source (the check of the opened headers judges that object as a window's, and
#     a window may open the engine's headers): the text check refuses the macro;
#   - #import of an engine header in the core, built as the core library alone: the text
#     check reads #import;
#   - a copy of an engine header that the configuration writes into the build tree, included
#     by the core and built as the core library alone: the check of the opened headers, which
#     that build runs before it makes the library, refuses a header of no layer;
#   - the same copy in a folder of the tree outside the layers': the text check refuses it;
#   - no include at all: the core declares a window's function by hand and calls it, which
#     both include checks pass: the core's library, linked alone with what it links, names
#     the symbol (and the engine, which uses that object of the core, is not blamed);
#   - one window family calling another's function, declared by hand, beside a call to the
#     machinery the families share: all of it links as the windows' one library, so the
#     check of the families' symbols names the first call and not the second; and a weak
#     definition in one family that another family's definition overrides;
#   - the same declaration made weak (by an attribute or by #pragma weak), called when it is
#     there, and a weak extern variable:
#     both link alone, so the check of the link names the weak reference left undefined;
#   - the dynamic loader below the windows, through its header (the text check) or with
#     dlsym declared by hand (the check of the link names the lookup);
#   - the core opening a namespace of a higher layer: a weak definition there that a window
#     overrides, or a declaration inside an inline function of a core header that only a
#     window calls, which no link of the core alone sees: the text check names the namespace.
# The untouched project builds, so that each failure is its row's.
#
#   cmake -DSRC=<source tree> -DSCRATCH=<folder> -DGENERATOR=<CMake generator>
#         [-DMAKE_PROGRAM=<its program>] -DCXX=<C++ compiler> -P check_hidden_includes.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var SRC SCRATCH GENERATOR CXX)
  if(NOT ${var})
    message(FATAL_ERROR "check_hidden_includes.cmake: ${var} is not set")
  endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/configure_fixture.cmake)

# Copies the project to <SCRATCH>/<name>, writes the row's changes and builds `target`;
# `rc_var` and `out_var` receive the build's result and output. APPEND <file> <text> adds a
# line to a file of the copy (creating it), CMAKE <text> a line to its CMakeLists.txt. A
# semicolon would split the text as a list: a text writes it as "<semicolon>".
function(build_copy name target rc_var out_var)
  cmake_parse_arguments(ARG "" "" "APPEND;CMAKE" ${ARGN})
  set(copy ${SCRATCH}/${name}/src)
  file(REMOVE_RECURSE ${SCRATCH}/${name})
  file(COPY ${SRC}/tests/layers/small_project/ DESTINATION ${copy})
  while(ARG_APPEND)
    list(POP_FRONT ARG_APPEND file text)
    string(ASCII 59 semicolon)
    string(REPLACE "<semicolon>" "${semicolon}" text "${text}")
    file(APPEND ${copy}/${file} "${text}\n")
  endwhile()
  foreach(text IN LISTS ARG_CMAKE)
    file(APPEND ${copy}/CMakeLists.txt "${text}\n")
  endforeach()
  configure_fixture(${copy} ${SCRATCH}/${name}/build -DLAYER_TOOLS=${SRC}/tools/cmake)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${SCRATCH}/${name}/build --target ${target}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${rc_var} "${rc}" PARENT_SCOPE)
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

build_copy(untouched all rc out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the untouched small project did not build:\n${out}")
endif()

set(failures "")
# One row of the table: the copy's name, the target built, the line the build must fail
# with (the only one naming an include, header or symbol against the layers), then its
# changes.
function(row name target expected)
  build_copy(${name} ${target} rc out ${ARGN})
  string(REPLACE "\n" ";" lines "${out}")
  list(FILTER lines INCLUDE REGEX "^[^ ]+:[0-9]+ includes |^[^ ]+:[0-9]+ opens namespace |^[^ ]+ \\([a-z]+\\) opened |^[^ ]+ uses ")
  if(rc EQUAL 0 OR NOT lines STREQUAL expected)
    string(REPLACE ";" "\n" named "${lines}")
    string(APPEND failures "\n${name}: built ${target} with result ${rc}, naming\n${named}\n"
                           "instead of failing with\n${expected}\n")
    set(failures "${failures}" PARENT_SCOPE)
  endif()
  file(REMOVE_RECURSE ${SCRATCH}/${name})
endfunction()

row(macro_include_in_a_core_header forms
  "core/engine_view.h:3 includes H, not a header's name in quotes or angle brackets (no reading of the text can judge it)"
  APPEND core/engine_view.h "#pragma once\n#define H \"performance/kernel/engine.h\"\n#include H"
         windows/enroute/form1e.cpp "#include \"core/engine_view.h\"")
row(import_in_the_core_built_alone appcore
  "core/numbers.cpp:4 includes performance/kernel/engine.h of a higher layer (performance is above core)"
  APPEND core/numbers.cpp "#import \"performance/kernel/engine.h\"")
row(configured_copy_in_the_build_tree_built_alone appcore
  "core/numbers.cpp (appcore) opened generated/engine_fields.h of no layer (made in the build tree)"
  APPEND core/numbers.cpp "#include \"engine_fields.h\""
  CMAKE "configure_file(performance/kernel/engine_fields.h generated/engine_fields.h COPYONLY)"
        "target_include_directories(appcore PRIVATE \${CMAKE_CURRENT_BINARY_DIR}/generated)")
row(copy_outside_the_layers_folders_built_alone appcore
  "core/numbers.cpp:4 includes tools/engine_fields.h of no layer (outside the layers' folders)"
  APPEND tools/engine_fields.h "#pragma once\ninline constexpr int engineFields = 2;"
         core/numbers.cpp "#include \"tools/engine_fields.h\"")
row(call_upward_declared_by_hand all
  "appcore uses form1e(), which no layer at or below its own defines"
  APPEND core/numbers.cpp "int form1e()<semicolon>\nint numbersAndForm() { return numbers() + form1e()<semicolon> }")
row(call_to_another_window_family_declared_by_hand forms
  "windows/takeoff/form1t.cpp uses form1e() of another window family (windows/enroute/ defines it, not windows/takeoff/ nor the machinery the families share)"
  APPEND windows/cases/casecount.cpp "int caseCount() { return 2<semicolon> }"
         windows/takeoff/form1t.cpp "int form1e()<semicolon>\nint caseCount()<semicolon>\nint form1tAndForm() { return form1e() + caseCount()<semicolon> }")
row(weak_definition_another_window_family_overrides forms
  "windows/takeoff/form1t.cpp uses form1e() of another window family (windows/enroute/ overrides the weak definition in windows/takeoff/)"
  APPEND windows/takeoff/form1t.cpp "[[gnu::weak]] int form1e() { return 0<semicolon> }\nint form1tAndForm() { return form1e()<semicolon> }")
row(call_upward_declared_weak all
  "appcore uses form1e() by a weak reference, which no layer at or below its own defines"
  APPEND core/numbers.cpp "[[gnu::weak]] int form1e()<semicolon>\nint numbersAndForm() { return &form1e != nullptr ? form1e() : numbers()<semicolon> }")
row(call_upward_made_weak_by_pragma all
  "appcore uses form1eC by a weak reference, which no layer at or below its own defines"
  APPEND core/numbers.cpp "extern \"C\" int form1eC()<semicolon>\n#pragma weak form1eC\nint numbersAndFormC() { return form1eC ? form1eC() : numbers()<semicolon> }")
row(weak_extern_variable_of_a_window all
  "appcore uses windowCount by a weak reference, which no layer at or below its own defines"
  APPEND core/numbers.cpp "[[gnu::weak]] extern int windowCount<semicolon>\nint numbersAndWindows() { return &windowCount != nullptr ? windowCount : 0<semicolon> }")
row(loader_header_in_the_core appcore
  "core/numbers.cpp:4 includes dlfcn.h, the dynamic loader, below the windows (core looks up no symbol by name)"
  APPEND core/numbers.cpp "#include <dlfcn.h>\nvoid* numbersLookUp() { return dlsym(RTLD_DEFAULT, \"form1e\")<semicolon> }")
row(loader_lookup_declared_by_hand all
  "appcore uses dlsym, the dynamic loader's lookup, below the windows"
  APPEND core/numbers.cpp "extern \"C\" void* dlsym(void*, const char*)<semicolon>\nvoid* numbersLookUp() { return dlsym(nullptr, \"form1e\")<semicolon> }")
row(weak_definition_overridden_by_a_window appcore
  "core/numbers.cpp:4 opens namespace ui of a higher layer (ui is above core)"
  APPEND core/numbers.cpp "namespace ui { [[gnu::weak]] int endProgram() { return 0<semicolon> } }\nint numbersAndEnd() { return ui::endProgram()<semicolon> }"
         windows/enroute/form1e.cpp "namespace ui { int endProgram() { return 1<semicolon> } }")
row(call_upward_in_an_inline_function_only_windows_call appcore
  "core/numbers.h:4 opens namespace ui of a higher layer (ui is above core)"
  APPEND core/numbers.h "namespace ui { int endProgram()<semicolon> }\ninline int numbersEnd() { return ui::endProgram()<semicolon> }"
         windows/enroute/form1e.cpp "namespace ui { int endProgram() { return 1<semicolon> } }\nint form1eEnd() { return numbersEnd()<semicolon> }")

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
file(REMOVE_RECURSE ${SCRATCH})
