# Checks the headers the compiler opened for every object of the layers' libraries against
# the layers of layer_rules.cmake: whatever the text of an include (a comment inside it, a
# continued line, a macro, a digraph, #include_next, a file of any kind included by a
# source, a symlinked folder), the header it opened is judged as the file it really is.
#
#   cmake -DROOT=<source tree> -DMANIFEST=<objects and Qt folders> -DBUILD_DIR=<build tree>
#         [-DNINJA=<ninja, when the build is Ninja's>]
#         [-DEXCEPTIONS=<entries in place of the list in layer_rules.cmake>]
#         -P check_opened_headers.cmake
#
# MANIFEST (opened_headers.cmake writes it at generation time) has one line per object,
# "object|<absolute object path>|<library>", one per library whose code generator writes
# into the build tree, "autogen|<folder>|<library>", and one per folder of Qt's headers,
# "qt|<folder>". The headers an object opened come from its dependency file
# ("<object>.d", which the Makefile generators keep) or, in a Ninja build, from Ninja's deps
# log (Ninja deletes the files once it has their contents), read from a copy so that the
# compiles Ninja runs meanwhile never meet a reader of their log.
#
# An object is judged as its source: a source of the tree by its path, a generated one (a
# moc compilation) by the highest layer among its library's other sources, without the
# family rule, which the sources of the tree keep. A header counts as the file it resolves
# to, symlinks followed. Every header has a layer or is refused: one of the tree has its
# folder's, one its library's code generator wrote into the build tree (moc's) its
# library's; any other of the build tree (a configured copy), or of the tree outside the
# layers' folders, belongs to none. One outside both trees (the compiler's and the system's)
# is left alone unless it is Qt's and the object is plain C++. An exception
# "<file>|<header>" lets an object open <header> when it also opened <file> (or is compiled
# from it).

cmake_minimum_required(VERSION 3.25)

foreach(var ROOT MANIFEST BUILD_DIR)
  if(NOT ${var})
    message(FATAL_ERROR "check_opened_headers.cmake: ${var} is not set")
  endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/layer_rules.cmake)

file(REAL_PATH "${ROOT}" root)
file(REAL_PATH "${BUILD_DIR}" build_dir)

# The objects, their libraries, and the folders of Qt's headers.
file(STRINGS "${MANIFEST}" manifest)
set(objects "")
set(qt_folders "")
foreach(line IN LISTS manifest)
  if(line MATCHES "^object\\|([^|]+)\\|(.+)$")
    list(APPEND objects "${CMAKE_MATCH_1}")
    set("library_of_${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
  elseif(line MATCHES "^autogen\\|([^|]+)\\|(.+)$")
    set(library "${CMAKE_MATCH_2}")
    file(REAL_PATH "${CMAKE_MATCH_1}" folder)
    set("autogen_of_${library}" "${folder}")
  elseif(line MATCHES "^qt\\|(.+)$")
    file(REAL_PATH "${CMAKE_MATCH_1}" folder)
    list(APPEND qt_folders "${folder}/")
  endif()
endforeach()
# Qt's headers are named from the outermost folder: QtCore/qstring.h.
list(REMOVE_DUPLICATES qt_folders)
set(outer_folders "")
foreach(folder IN LISTS qt_folders)
  set(inner FALSE)
  foreach(other IN LISTS qt_folders)
    string(FIND "${folder}" "${other}" at)
    if(at EQUAL 0 AND NOT other STREQUAL folder)
      set(inner TRUE)
    endif()
  endforeach()
  if(NOT inner)
    list(APPEND outer_folders "${folder}")
  endif()
endforeach()
set(qt_folders ${outer_folders})

# The files each object opened, first its source, as written in the dependency data: each
# list in deps_<object>, with the folder its relative paths start from in base_<object>.
set(from_log "")
foreach(object IN LISTS objects)
  if(NINJA)
    file(RELATIVE_PATH relative "${build_dir}" "${object}")
    list(APPEND from_log "${relative}")
    set("object_of_${relative}" "${object}")
  elseif(EXISTS "${object}.d")
    file(READ "${object}.d" text)
    # "object: source header \<newline> header ...": the paths after the first ": ".
    string(REGEX REPLACE "\\\\\r?\n" " " text "${text}")
    string(FIND "${text}" ": " at)
    math(EXPR at "${at} + 2")
    string(SUBSTRING "${text}" ${at} -1 text)
    string(STRIP "${text}" text)
    # A blank inside a path is written "\ " (and "#" as "\#", "$" as "$$"): it stays in
    # its path, which only unescaped blanks end.
    string(ASCII 1 blank)
    string(REPLACE "\\ " "${blank}" text "${text}")
    string(REPLACE "\\#" "#" text "${text}")
    string(REPLACE "$$" "$" text "${text}")
    string(REGEX REPLACE "[ \t\r\n]+" ";" deps "${text}")
    string(REPLACE "${blank}" " " deps "${deps}")
    set("deps_${object}" "${deps}")
    # The compiler ran in the folder of the target's CMakeFiles/.
    string(REGEX REPLACE "/CMakeFiles/.*$" "" base "${object}")
    set("base_${object}" "${base}")
  else()
    message(FATAL_ERROR "check_opened_headers.cmake: no record of the headers ${object} opened "
      "(no ${object}.d, and the build is not Ninja's)")
  endif()
endforeach()

if(from_log)
  # A folder of each check's own, so that two checks of one build never share a copy.
  get_filename_component(check_name "${MANIFEST}" NAME_WE)
  set(copy "${build_dir}/CMakeFiles/${check_name}.deps")
  file(MAKE_DIRECTORY "${copy}")
  file(COPY_FILE "${build_dir}/.ninja_deps" "${copy}/.ninja_deps")
  file(WRITE "${copy}/empty.ninja" "")
  # -n: the tool opens no log for writing (and so never compacts one).
  execute_process(COMMAND "${NINJA}" -C "${copy}" -f empty.ninja -n -t deps ${from_log}
    RESULT_VARIABLE rc OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "check_opened_headers.cmake: Ninja's deps log could not be read:\n${errors}")
  endif()
  # One record per object: "<object>: #deps N, ..." and then one indented path a line.
  string(REPLACE "\n\n" ";" records "${listing}")
  foreach(record IN LISTS records)
    if(NOT record MATCHES "^([^\n]*)(: #deps [^\n]*|: deps not found)\n?(.*)$")
      continue()
    endif()
    set(relative "${CMAKE_MATCH_1}")
    set(paths "${CMAKE_MATCH_3}")
    if(NOT DEFINED "object_of_${relative}" OR paths STREQUAL "")
      continue()
    endif()
    set(object "${object_of_${relative}}")
    string(STRIP "${paths}" paths)
    string(REGEX REPLACE "\n[ \t]*" ";" deps "${paths}")
    set("deps_${object}" "${deps}")
    set("base_${object}" "${build_dir}")
  endforeach()
endif()

# Each path as the file it is: "build|<path relative to the build tree>", "tree|<path
# relative to the tree>", "qt|<path relative to Qt's folder>", or "other"; worked out once
# for each path (and folder it starts from). The build tree comes first: it may lie inside
# the tree, and its files belong to no folder of the layers.
function(classify path base out_var)
  set(key "class_${base}//${path}")
  if(DEFINED "${key}")
    set(${out_var} "${${key}}" PARENT_SCOPE)
    return()
  endif()
  file(REAL_PATH "${path}" real BASE_DIRECTORY "${base}")
  set(class other)
  string(FIND "${real}" "${build_dir}/" in_build)
  string(FIND "${real}" "${root}/" at)
  if(in_build EQUAL 0)
    file(RELATIVE_PATH relative "${build_dir}" "${real}")
    set(class "build|${relative}")
  elseif(at EQUAL 0)
    file(RELATIVE_PATH relative "${root}" "${real}")
    set(class "tree|${relative}")
  else()
    foreach(folder IN LISTS qt_folders)
      string(FIND "${real}" "${folder}" at)
      if(at EQUAL 0)
        file(RELATIVE_PATH relative "${folder}" "${real}")
        set(class "qt|${relative}")
        break()
      endif()
    endforeach()
  endif()
  set("${key}" "${class}" PARENT_SCOPE)
  set(${out_var} "${class}" PARENT_SCOPE)
endfunction()

# The highest layer among each library's sources of the tree, for its generated sources.
foreach(object IN LISTS objects)
  if(NOT DEFINED "deps_${object}")
    message(FATAL_ERROR "check_opened_headers.cmake: Ninja's deps log has no record of ${object}")
  endif()
  set(deps "${deps_${object}}")
  list(GET deps 0 source)
  classify("${source}" "${base_${object}}" class)
  set(library "${library_of_${object}}")
  if(class MATCHES "^tree\\|(.+)$")
    layer_of("${CMAKE_MATCH_1}" layer rank)
    if(NOT layer STREQUAL "" AND (NOT DEFINED "rank_of_${library}" OR rank GREATER "${rank_of_${library}}"))
      set("rank_of_${library}" "${rank}")
      set("layer_of_${library}" "${layer}")
    endif()
  endif()
endforeach()

set(faults 0)
foreach(object IN LISTS objects)
  set(deps "${deps_${object}}")
  set(base "${base_${object}}")
  set(library "${library_of_${object}}")
  list(GET deps 0 source)
  classify("${source}" "${base}" class)
  set(family_source "")
  set(from "")
  if(class MATCHES "^tree\\|(.+)$")
    set(shown "${CMAKE_MATCH_1}")
    layer_of("${shown}" from from_rank)
    set(family_source "${shown}")
  elseif(class MATCHES "^build\\|(.+)$")
    set(shown "${CMAKE_MATCH_1}")
  else()
    file(REAL_PATH "${source}" shown BASE_DIRECTORY "${base}")
  endif()
  if(from STREQUAL "" AND DEFINED "layer_of_${library}")
    set(from "${layer_of_${library}}")
    set(from_rank "${rank_of_${library}}")
  endif()
  if(from STREQUAL "")
    continue()
  endif()

  # The files of the tree it opened (for the exceptions), and those against the layers,
  # each "<kind>|<header>|<message>", of a kind for each layer, window family or Qt.
  set(opened "")
  set(refused "")
  # The object's own source is judged above, as its layer.
  list(SUBLIST deps 1 -1 headers)
  set(autogen "")
  if(DEFINED "autogen_of_${library}")
    file(RELATIVE_PATH autogen "${build_dir}" "${autogen_of_${library}}")
    set(autogen "${autogen}/")
  endif()
  foreach(dep IN LISTS headers)
    if(DEFINED "class_${base}//${dep}")
      set(class "${class_${base}//${dep}}")
    else()
      classify("${dep}" "${base}" class)
    endif()
    if(class MATCHES "^build\\|(.+)$")
      # The library's own generated code (moc's) is of its layer; whatever else the build
      # made (a copy configured from a header of any layer) tells no layer.
      set(made "${CMAKE_MATCH_1}")
      string(FIND "${made}" "${autogen}" at)
      if(autogen STREQUAL "" OR NOT at EQUAL 0)
        list(APPEND refused "none|${made}|${made} of no layer (made in the build tree)")
      endif()
    elseif(class MATCHES "^tree\\|(.+)$")
      set(target "${CMAKE_MATCH_1}")
      list(APPEND opened "${target}")
      layer_of("${target}" to to_rank)
      layer_fault("${family_source}" "${from}" "${from_rank}" "${target}" "${to}" "${to_rank}" fault)
      if(fault STREQUAL "")
        continue()
      endif()
      # How the compiler reached it, when a symlinked folder hides where it leads.
      if(IS_ABSOLUTE "${dep}")
        set(spelled "${dep}")
      else()
        set(spelled "${base}/${dep}")
      endif()
      cmake_path(SET spelled NORMALIZE "${spelled}")
      string(FIND "${spelled}" "${root}/" at)
      if(at EQUAL 0)
        file(RELATIVE_PATH spelled "${root}" "${spelled}")
      endif()
      set(named "${target}")
      if(NOT spelled STREQUAL target)
        string(APPEND named " (opened as ${spelled})")
      endif()
      family_of("${target}" to_family)
      set(kind "${to} ${to_family}")
      if(to STREQUAL "")
        set(kind none)
      endif()
      list(APPEND refused "${kind}|${target}|${named}${fault}")
    elseif(class MATCHES "^qt\\|(.+)$" AND from IN_LIST plain_layers)
      list(APPEND refused "qt|${CMAKE_MATCH_1}|${CMAKE_MATCH_1}, a Qt header, in plain code (${from} uses no Qt)")
    endif()
  endforeach()

  # One line for each kind, naming the first header of that kind the object opened (the
  # one its code included; the others came in with it).
  set(kinds "")
  foreach(entry IN LISTS refused)
    if(NOT entry MATCHES "^([^|]*)\\|([^|]*)\\|(.*)$")
      continue()
    endif()
    set(kind "${CMAKE_MATCH_1}")
    set(header "${CMAKE_MATCH_2}")
    set(named "${CMAKE_MATCH_3}")
    set(excused FALSE)
    foreach(exception IN LISTS layer_exceptions)
      # (if() reads the parentheses first: the match goes on its own.)
      if(exception MATCHES "^(.+)\\|(.+)$")
        set(including "${CMAKE_MATCH_1}")
        if(CMAKE_MATCH_2 STREQUAL header AND (including STREQUAL family_source OR including IN_LIST opened))
          set(excused TRUE)
        endif()
      endif()
    endforeach()
    if(excused)
      continue()
    endif()
    if(NOT kind IN_LIST kinds)
      list(APPEND kinds "${kind}")
      set("first_${kind}" "${named}")
      set("more_${kind}" 0)
    else()
      math(EXPR "more_${kind}" "${more_${kind}} + 1")
    endif()
  endforeach()
  foreach(kind IN LISTS kinds)
    set(more "")
    if(more_${kind} EQUAL 1)
      set(more ", and 1 more header with it")
    elseif(more_${kind} GREATER 1)
      set(more ", and ${more_${kind}} more headers with it")
    endif()
    message("${shown} (${library}) opened ${first_${kind}}${more}")
    math(EXPR faults "${faults} + 1")
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} header(s) opened against the layers")
endif()
