# The two steps the build runs over its own folders, run in a folder whose name holds a blank,
# "+" and parentheses: the weak-symbol check still refuses a weak symbol defined elsewhere, and
# the compile database still gains the layer's real source, its command's quotes kept.
#
#   cmake -DSRC=<source tree> -DSCRATCH=<scratch folder> -DCXX=<C++ compiler> -P check_layer_tools_paths.cmake
cmake_minimum_required(VERSION 3.25)
foreach(var SRC SCRATCH CXX)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_layer_tools_paths.cmake: ${var} is not set")
  endif()
endforeach()
find_program(NM nm REQUIRED)
find_program(AR ar REQUIRED)
set(tree "${SCRATCH}/a folder/c++ (copy)")
set(build "${tree}/build")
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${build}/layers/low.units/core")

# A weak symbol of the low library that a higher object defines.
file(WRITE "${build}/low.cpp" "__attribute__((weak)) int hook() { return 1; }\nint low() { return hook(); }\n")
file(WRITE "${build}/high.cpp" "int hook() { return 2; }\n")
file(WRITE "${build}/main.cpp" "int low();\nint main() { return low(); }\n")
foreach(unit low high main)
  execute_process(COMMAND "${CXX}" -c "${unit}.cpp" -o "${unit}.o" WORKING_DIRECTORY "${build}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${unit}.cpp did not compile")
  endif()
endforeach()
execute_process(COMMAND "${AR}" rcs liblow.a low.o WORKING_DIRECTORY "${build}")
execute_process(COMMAND "${CXX}" -o prog main.o high.o liblow.a WORKING_DIRECTORY "${build}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the program did not link")
endif()
execute_process(COMMAND sh "${SRC}/tools/cmake/layer_weak_check.sh" "${NM}" "${build}/prog" "${build}/main.o"
                        "${build}/high.o" "${build}/liblow.a"
                RESULT_VARIABLE rc ERROR_VARIABLE words OUTPUT_QUIET)
if(rc EQUAL 0 OR NOT words MATCHES "is weak in [^\n]*liblow\\.a and defined in [^\n]*high\\.o" OR EXISTS "${build}/prog")
  message(FATAL_ERROR "the weak-symbol check let the program stand (${rc}): ${words}")
endif()

# A layer unit's entry, its command holding a quoted definition.
set(unit "${build}/layers/low.units/core/a.cpp")
file(WRITE "${build}/compile_commands.json"
     "[\n{ \"directory\": \"${build}\", \"command\": \"c++ -DDIR=\\\"/x\\\" -c ${unit}\", \"file\": \"${unit}\" }\n]\n")
execute_process(COMMAND "${CMAKE_COMMAND}" -DSRC=${tree} -DBUILD=${build}
                        -P "${SRC}/tools/cmake/layer_compile_commands.cmake" RESULT_VARIABLE rc ERROR_VARIABLE words)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the compile database step failed: ${words}")
endif()
file(READ "${build}/compile_commands.json" json)
string(JSON count LENGTH "${json}")
if(NOT count EQUAL 2)
  message(FATAL_ERROR "the compile database holds ${count} entries, not the unit and its source: ${json}")
endif()
string(JSON file GET "${json}" 1 file)
string(JSON command GET "${json}" 1 command)
if(NOT file STREQUAL "${tree}/core/a.cpp" OR NOT command STREQUAL "c++ -DDIR=\"/x\" -c ${tree}/core/a.cpp")
  message(FATAL_ERROR "the source's entry reads ${file}: ${command}")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
