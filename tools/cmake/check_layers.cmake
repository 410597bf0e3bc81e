# Checks that every source includes only headers of its own layer or of the layers below
# it, so that a wrong include fails the build instead of growing a loop between the layers.
# It reads the text before anything compiles, so its message comes first and names the
# line; what a reading of the text cannot show (a macro naming the header, a line continued
# with a backslash, a generated source) check_opened_headers.cmake finds among the headers
# the compiler opened.
#
#   cmake -DROOT=<source tree> [-DSTAMP=<file touched when the check passes>]
#         [-DEXCEPTIONS=<entries in place of the list in layer_rules.cmake>]
#         -P check_layers.cmake
#
# The layers and their rules are those of layer_rules.cmake.
#
# Both #include "..." and #include <...> lines count, in every file of the layers' folders
# (a .inc or .ipp file too), with comments before or after the word include, spelled with
# the digraph "%:", as #include_next or as #import. A directive whose operand is not a
# header's name in quotes or angle brackets (a macro, a line continued with a backslash) is
# refused: no reading of the text can tell which header it opens, and the check of the
# opened headers judges an object by its source, not by the header that holds the line. A
# header is looked up where the compiler looks: a
# "..." include in the including file's folder, then from the tree's root; a <...> include
# from the root, then from the including file's folder. The path is judged
# as the file it names, whatever its spelling ("./", "..", repeated slashes, absolute); one
# found nowhere in the tree (a system or generated header) is left alone, and one reached
# through a symlinked folder is judged as the file the link leads to.
#
# Below the windows it also refuses <dlfcn.h>, and in every layer a namespace opened that a
# layer above or beside the file's own owns (layer_rules.cmake lists the owners): a call
# upward declared by hand sits in the namespace of the layer that defines it, even where no
# link of the lower library alone would see it.

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "check_layers.cmake: ROOT is not set")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/layer_rules.cmake)
file(REAL_PATH "${ROOT}" real_root)

# The headers of Qt, as spelled: <QString>, <QtCore>, <QtCore/qstring.h>.
set(qt_header "^(Qt[A-Za-z0-9]*/.+|Q[A-Za-z0-9_]+(\\.h)?)$")
# The dynamic loader's header: below the windows nothing looks a symbol up by its name, which
# would reach a higher layer past every check.
set(loader_header "^dlfcn\\.h$")

# The file of the tree that an include of `header` names, relative to ROOT and normalised,
# looked up from each of `bases` in turn (folders relative to ROOT, "" for the root itself);
# empty when it names none. "./", "..", repeated slashes and absolute paths are resolved
# first, so that no spelling hides which layer the header belongs to; a path that leaves the
# tree names nothing of it.
function(resolve header bases out_var)
  set(found "")
  foreach(base IN LISTS bases)
    if(IS_ABSOLUTE "${header}")
      file(RELATIVE_PATH path "${ROOT}" "${header}")
    elseif(base STREQUAL "")
      set(path "${header}")
    else()
      set(path "${base}/${header}")
    endif()
    cmake_path(SET path NORMALIZE "${path}")
    if(path STREQUAL "" OR path STREQUAL ".." OR path MATCHES "^\\.\\./" OR IS_ABSOLUTE "${path}")
      continue()
    endif()
    if(EXISTS "${ROOT}/${path}" AND NOT IS_DIRECTORY "${ROOT}/${path}")
      file(REAL_PATH "${ROOT}/${path}" real)
      file(RELATIVE_PATH path "${real_root}" "${real}")
      if(NOT path MATCHES "^\\.\\./" AND NOT IS_ABSOLUTE "${path}")
        set(found "${path}")
      endif()
      break()
    endif()
  endforeach()
  set(${out_var} "${found}" PARENT_SCOPE)
endfunction()

# The line number of the first line of file `path` that is `line`.
function(line_number path line out_var)
  file(READ "${ROOT}/${path}" text)
  string(FIND "${text}" "${line}" at)
  set(number 0)
  if(at GREATER_EQUAL 0)
    string(SUBSTRING "${text}" 0 ${at} before)
    string(REGEX MATCHALL "\n" breaks "${before}")
    list(LENGTH breaks number)
  endif()
  math(EXPR number "${number} + 1")
  set(${out_var} ${number} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${ROOT}" LIST_DIRECTORIES false
  "${ROOT}/core/*" "${ROOT}/performance/*" "${ROOT}/airports/*" "${ROOT}/weightbalance/*"
  "${ROOT}/reports/*" "${ROOT}/requests/*" "${ROOT}/windows/*")
list(SORT sources)

# An include directive: "#" or "%:", then "include", "include_next" or "import" (which the
# compiler reads as an include opened once), with blanks or comments on either side of the
# word.
set(gap "([ \t]|/\\*([^*]|\\*+[^*/])*\\*+/)*")
set(directive "^[ \t]*(#|%:)${gap}(include_next|include|import)${gap}")

set(faults 0)
set(used_exceptions "")

# Names the include of `line` in `source` as against the layers (`what` follows the header's
# name), unless `key` ("<including file>|<included header>") is among the exceptions.
macro(refuse key what)
  if("${key}" IN_LIST layer_exceptions)
    list(APPEND used_exceptions "${key}")
  else()
    line_number("${source}" "${line}" number)
    message("${source}:${number} includes ${header}${what}")
    math(EXPR faults "${faults} + 1")
  endif()
endmacro()

# A namespace opened: "namespace ui {", "inline namespace ui", "namespace perf::tables {", or
# the name alone with its brace on the next line; its first name is the second group.
set(namespace_opened "^[ \t]*(inline[ \t]+)?namespace[ \t]+([A-Za-z_][A-Za-z0-9_]*)[ \t]*(::|\\{|$)")

# Names a namespace opened in `source` at `line` as one a layer above or beside owns.
macro(refuse_namespace what)
  if("${source}|namespace ${space}" IN_LIST layer_exceptions)
    list(APPEND used_exceptions "${source}|namespace ${space}")
  else()
    line_number("${source}" "${line}" number)
    message("${source}:${number} opens namespace ${space}${what}")
    math(EXPR faults "${faults} + 1")
  endif()
endmacro()

foreach(source IN LISTS sources)
  if(IS_DIRECTORY "${ROOT}/${source}")
    continue()
  endif()
  layer_of("${source}" from from_rank)
  get_filename_component(folder "${source}" DIRECTORY)
  file(STRINGS "${ROOT}/${source}" lines REGEX "${directive}")
  foreach(line IN LISTS lines)
    if(line MATCHES "${directive}\"([^\"]+)\"")
      set(header "${CMAKE_MATCH_7}")
      set(bases "${folder}" "")
    elseif(line MATCHES "${directive}<([^>]+)>")
      set(header "${CMAKE_MATCH_7}")
      set(bases "" "${folder}")
    else()
      string(REGEX REPLACE "${directive}" "" header "${line}")
      string(STRIP "${header}" header)
      refuse("${source}|${header}" ", not a header's name in quotes or angle brackets (no reading of the text can judge it)")
      continue()
    endif()
    resolve("${header}" "${bases}" target)
    if(target STREQUAL "")
      cmake_path(SET spelled NORMALIZE "${header}")
      if(from IN_LIST plain_layers AND spelled MATCHES "${qt_header}")
        refuse("${source}|${spelled}" ", a Qt header, in plain code (${from} uses no Qt)")
      endif()
      if(from IN_LIST plain_layers AND spelled MATCHES "${loader_header}")
        refuse("${source}|${spelled}" ", the dynamic loader, below the windows (${from} looks up no symbol by name)")
      endif()
      continue()
    endif()
    layer_of("${target}" to to_rank)
    layer_fault("${source}" "${from}" "${from_rank}" "${target}" "${to}" "${to_rank}" fault)
    if(NOT fault STREQUAL "")
      refuse("${source}|${target}" "${fault}")
    endif()
  endforeach()

  # The namespaces the file opens (not an alias, not a using-directive), by their first name.
  if(from STREQUAL "")
    continue()
  endif()
  file(STRINGS "${ROOT}/${source}" opened REGEX "${namespace_opened}")
  foreach(line IN LISTS opened)
    string(REGEX MATCH "${namespace_opened}" unused "${line}")
    set(space "${CMAKE_MATCH_2}")
    set(owner "")
    foreach(entry IN LISTS layer_namespaces)
      if(entry MATCHES "^${space}\\|(.+)$")
        set(owner "${CMAKE_MATCH_1}")
      endif()
    endforeach()
    if(owner STREQUAL "" OR owner STREQUAL from)
      continue()
    endif()
    layer_rank("${owner}" owner_rank)
    if(owner_rank GREATER from_rank)
      refuse_namespace(" of a higher layer (${owner} is above ${from})")
    elseif(owner_rank EQUAL from_rank)
      refuse_namespace(" of a layer beside its own (${owner} and ${from} are beside each other)")
    endif()
  endforeach()
endforeach()

foreach(entry IN LISTS layer_exceptions)
  if(NOT entry IN_LIST used_exceptions)
    message(WARNING "check_layers.cmake: the exception ${entry} is no longer needed; remove it")
  endif()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) or namespace(s) against the layers")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
