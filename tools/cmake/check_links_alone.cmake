# Runs the link of a library's program of its own (links_alone.cmake) and, when it fails on
# symbols that nothing the library links defines, names each of them as the library's: a
# call to a layer above or beside its own, or to nothing at all.
#
#   cmake -DLIBRARY=<library> -P check_links_alone.cmake -- <link command>...
cmake_minimum_required(VERSION 3.25)

if(NOT LIBRARY)
  message(FATAL_ERROR "check_links_alone.cmake: LIBRARY is not set")
endif()

set(command "")
set(after FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(after)
    list(APPEND command "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(after TRUE)
  endif()
endforeach()
if(NOT command)
  message(FATAL_ERROR "check_links_alone.cmake: no link command after --")
endif()

execute_process(COMMAND ${command} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(rc EQUAL 0)
  return()
endif()

# GNU ld writes "undefined reference to `<symbol>'", lld "undefined symbol: <symbol>".
string(REGEX MATCHALL "undefined reference to `[^'\n]+'|undefined symbol: [^\n]+" references "${out}")
set(symbols "")
foreach(reference IN LISTS references)
  string(REGEX REPLACE "^undefined reference to `([^']+)'$" "\\1" symbol "${reference}")
  string(REGEX REPLACE "^undefined symbol: " "" symbol "${symbol}")
  list(APPEND symbols "${symbol}")
endforeach()
list(REMOVE_DUPLICATES symbols)
set(named "")
foreach(symbol IN LISTS symbols)
  string(APPEND named "${LIBRARY} uses ${symbol}, which no layer at or below its own defines\n")
endforeach()
# The linker's own words first, then one line for each symbol.
message(NOTICE "${out}${named}")
list(LENGTH symbols count)
message(FATAL_ERROR "${count} symbol(s) that ${LIBRARY} uses defined at no layer at or below its own")
