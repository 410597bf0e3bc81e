# Fails when an object of one window family (a folder of windows/, layer_rules.cmake) refers
# to a symbol that only another family's objects of the library define: a function or
# variable of another window declared by hand, strong or weak, links inside the one library
# the windows make. A weak definition that another family's strong one overrides is named
# too. A symbol that the object's own family, the machinery the families share or any object
# of no family (code a generator writes) defines is the family's to use, and one the library
# does not define at all is the layers' below or the system's (links_alone.cmake judges those).
#
#   cmake -DLIBRARY=<library> -DMANIFEST=<its objects, one a line> [-DPREFIX=<folder>]
#         -DNM=<nm> [-DCXXFILT=<c++filt>] -P check_window_families.cmake
#
# PREFIX is the folder, relative to the source tree, of the CMakeLists.txt declaring the
# library: an object's path below <library>.dir/ is its source's from there.
cmake_minimum_required(VERSION 3.25)

foreach(var LIBRARY MANIFEST NM)
  if(NOT ${var})
    message(FATAL_ERROR "check_window_families.cmake: ${var} is not set")
  endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/layer_rules.cmake)

# Each object's source and family; the family is empty for what the families share and for
# an object of no source of the tree.
file(STRINGS "${MANIFEST}" objects)
foreach(object IN LISTS objects)
  set(source "")
  set(family "")
  if(object MATCHES "/CMakeFiles/[^/]+\\.dir/(.+)\\.(o|obj)$")
    set(source "${CMAKE_MATCH_1}")
    if(PREFIX)
      set(source "${PREFIX}/${source}")
    endif()
    # Some generators write the object's folder as "<library>.dir/./windows/...".
    cmake_path(NORMAL_PATH source)
    layer_of("${source}" layer rank)
    if(layer STREQUAL "windows")
      family_of("${source}" family)
      if(family IN_LIST shared_families)
        set(family "")
      endif()
    endif()
  endif()
  set("source_of_${object}" "${source}")
  set("family_of_${object}" "${family}")
endforeach()
if(NOT objects)
  return()
endif()

execute_process(COMMAND ${NM} -A -g ${objects}
  RESULT_VARIABLE rc OUTPUT_VARIABLE symbols ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "check_window_families.cmake: ${NM} failed on ${LIBRARY}: ${err}")
endif()

# Who defines each symbol: defined_<symbol> lists the families whose objects define it,
# strong_<symbol> those with a definition that is not weak; shared_<symbol> (and
# shared_strong_<symbol>) is set when an object of no family defines it.
string(REPLACE "\n" ";" lines "${symbols}")
set(references "")
set(weak_definitions "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^(.+):[0-9a-f]* +([A-Za-z]) ([^ ]+)$")
    continue()
  endif()
  set(object "${CMAKE_MATCH_1}")
  set(kind "${CMAKE_MATCH_2}")
  set(symbol "${CMAKE_MATCH_3}")
  set(family "${family_of_${object}}")
  if(kind MATCHES "^[Uwv]$")
    if(NOT family STREQUAL "")
      list(APPEND references "${object}|${symbol}")
    endif()
  elseif(family STREQUAL "")
    set("shared_${symbol}" 1)
    if(NOT kind MATCHES "^[WV]$")
      set("shared_strong_${symbol}" 1)
    endif()
  else()
    list(APPEND "defined_${symbol}" "${family}")
    if(kind MATCHES "^[WV]$")
      list(APPEND weak_definitions "${object}|${symbol}")
    else()
      list(APPEND "strong_${symbol}" "${family}")
    endif()
  endif()
endforeach()

# A line naming the object, the symbol and the families that define it.
set(named "")
function(name_symbol object symbol families words)
  if(CXXFILT)
    execute_process(COMMAND ${CXXFILT} "${symbol}" OUTPUT_VARIABLE symbol OUTPUT_STRIP_TRAILING_WHITESPACE)
  endif()
  list(REMOVE_DUPLICATES families)
  list(JOIN families ", " families)
  set(named "${named}${source_of_${object}} uses ${symbol} of another window family (${families} ${words})\n" PARENT_SCOPE)
endfunction()

# Names each "<object>|<symbol>" of `pairs` whose symbol some family defines as `defined`
# (defined_<symbol>, strong_<symbol>) lists it, neither the object's own family nor any object
# of no family (`shared`: shared_<symbol>, shared_strong_<symbol>); `words` end the line, with
# @family@ for the object's family.
function(name_crossings pairs defined shared words)
  foreach(pair IN LISTS pairs)
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 object)
    list(GET pair 1 symbol)
    set(family "${family_of_${object}}")
    if(DEFINED "${shared}_${symbol}" OR NOT DEFINED "${defined}_${symbol}" OR family IN_LIST "${defined}_${symbol}")
      continue()
    endif()
    string(CONFIGURE "${words}" said @ONLY)
    name_symbol("${object}" "${symbol}" "${${defined}_${symbol}}" "${said}")
  endforeach()
  set(named "${named}" PARENT_SCOPE)
endfunction()

name_crossings("${references}" defined shared "defines it, not @family@ nor the machinery the families share")
name_crossings("${weak_definitions}" strong shared_strong "overrides the weak definition in @family@")

if(NOT named STREQUAL "")
  string(REGEX MATCHALL "[^\n]+" named_lines "${named}")
  list(LENGTH named_lines count)
  list(JOIN shared_families ", " shared)
  message(NOTICE "${named}")
  message(FATAL_ERROR "${count} symbol(s) by which a window family of ${LIBRARY} reaches another: "
    "windows reach each other through the navigator of windows/ui and the interfaces of ${shared}")
endif()
