# Writes OUT, a source that gives each name of the standard library's namespace that OBJECTS
# leave undefined a stand-in, weak, so that any real definition wins (layers.cmake: the
# program of a library linked alone is only linked, never run).
#
#   cmake -DNM=<nm> -DOBJECTS=<object>... -DOUT=<file> -P layer_std_stubs.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${NM} -P -u ${OBJECTS} RESULT_VARIABLE rc OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} could not list ${OBJECTS}:\n${errors}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(names "")
foreach(line IN LISTS lines)
  # "<name> U": a name in std (St), or one of its abbreviations (std::string Ss, std::allocator
  # Sa, std::basic_string Sb, the streams Si, So, Sd), as a function, a member, or the
  # vtable, typeinfo or typeinfo name of a class.
  if(line MATCHES "^(_Z(N[KVRO]*)?S[tabsiod][^ ]*|_ZT[VIS]N?S[tabsiod][^ ]*) U")
    list(APPEND names "${CMAKE_MATCH_1}")
  endif()
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)
string(CONCAT text "// Written by layer_std_stubs.cmake: stand-ins for the standard library's names the headers leave\n"
                   "// undefined; never run.\n")
foreach(name IN LISTS names)
  string(APPEND text "asm(\".text\\n.weak ${name}\\n${name}:\\n\");\n")
endforeach()
file(WRITE ${OUT} "${text}")
