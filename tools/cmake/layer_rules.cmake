# The layers and what each may include, shared by the two layer checks: check_layers.cmake,
# which reads the include lines before anything compiles, and check_opened_headers.cmake,
# which judges the headers the compiler opened for each object of a layer's library.
#
# From the bottom up:
#   core          core/
#   performance   performance/
#   plain         airports/, weightbalance/, reports/ (beside each other: none includes another)
#   requests      requests/, what the windows' Go buttons do, without the windows
#   ui            windows/ui/, the platform layer of the windows (beside requests: neither
#                 includes the other)
#   windows       every other folder of windows/ (the weight-and-balance, airport and report
#                 windows too); each folder is one window family, which includes no other
#                 family's headers but those of the machinery the families share
#                 (windows/cases, windows/presentation): windows reach each other through the
#                 navigator of the platform layer and the interfaces of that machinery
#   application   windows/app/
# The layers below the windows' (core to requests) are plain C++: they include no Qt header.

# Includes allowed against the layers, each entry "<including file>|<included header>",
# for a change that cannot mend its includes at once; an entry no longer matching any
# include is reported so that it goes. Empty: every include keeps to the layers.
set(layer_exceptions)
if(DEFINED EXCEPTIONS)
  set(layer_exceptions ${EXCEPTIONS})
endif()

# The layer of a path relative to the source tree: its name and rank (higher ranks may
# include lower ones); empty for a path outside the layers (tests, tools, benchmarks, the
# build folder).
function(layer_of path name_var rank_var)
  set(name "")
  set(rank "")
  if(path MATCHES "^core/")
    set(name core)
    set(rank 0)
  elseif(path MATCHES "^performance/")
    set(name performance)
    set(rank 1)
  elseif(path MATCHES "^(airports|weightbalance|reports)/")
    set(name ${CMAKE_MATCH_1})
    set(rank 2)
  elseif(path MATCHES "^requests/")
    set(name requests)
    set(rank 3)
  elseif(path MATCHES "^windows/ui/")
    set(name ui)
    set(rank 3)
  elseif(path MATCHES "^windows/app/")
    set(name application)
    set(rank 5)
  elseif(path MATCHES "^windows/")
    set(name windows)
    set(rank 4)
  endif()
  set(${name_var} "${name}" PARENT_SCOPE)
  set(${rank_var} "${rank}" PARENT_SCOPE)
endfunction()

# The rank of a layer named as layer_of names it; empty for no layer.
function(layer_rank name out_var)
  set(ranks core 0 performance 1 airports 2 weightbalance 2 reports 2 requests 3 ui 3 windows 4 application 5)
  list(FIND ranks "${name}" at)
  set(rank "")
  if(at GREATER_EQUAL 0)
    math(EXPR at "${at} + 1")
    list(GET ranks ${at} rank)
  endif()
  set(${out_var} "${rank}" PARENT_SCOPE)
endfunction()

# The namespaces of the layers, each "<namespace>|<layer>": the layer that owns it, the lowest
# that opens it. No file of a layer below or beside the owner opens it: a function of a higher
# layer declared there by hand (`namespace ui { void endProgram(); }`) would be a call upward
# that no include shows, and, declared weak or called from an inline function only higher code
# uses, one that no link of the lower library alone reports. A namespace not listed here is the
# layer's own that opens it.
set(layer_namespaces
  rtf|core runway|core scheme|core settings|core
  perf|performance
  airports|airports takeoff|airports wb|weightbalance reports|reports
  cases|requests enroute|requests landing|requests shown|requests
  ui|ui detail|ui
  presentation|windows options|windows wbui|windows)

# The window family of a path in the windows layer: its folder.
function(family_of path out_var)
  string(REGEX MATCH "^windows/[^/]+/" family "${path}")
  set(${out_var} "${family}" PARENT_SCOPE)
endfunction()
set(shared_families "windows/cases/" "windows/presentation/")

# The layers without Qt.
set(plain_layers core performance airports weightbalance reports requests)

# Why a header of layer `to` (rank `to_rank`, path `target`) breaks the layers when a file
# of layer `from` (rank `from_rank`, path `source`) brings it in: the words after the
# header's name in the check's message, or empty when it keeps to the layers. `source` may
# be empty for a file whose family is unknown (a generated source): the family rule is then
# left to the files it includes. A file of the tree outside the layers' folders (tests,
# tools, a build folder) has no layer, and so no place below any of them.
function(layer_fault source from from_rank target to to_rank out_var)
  set(fault "")
  if(to STREQUAL "windows" AND from STREQUAL "windows")
    if(NOT source STREQUAL "")
      family_of("${source}" from_family)
      family_of("${target}" to_family)
      if(NOT from_family STREQUAL to_family AND NOT to_family IN_LIST shared_families)
        set(fault " of another window (only windows/cases and windows/presentation are shared)")
      endif()
    endif()
  elseif(to STREQUAL "")
    set(fault " of no layer (outside the layers' folders)")
  elseif(to STREQUAL from OR to_rank LESS from_rank)
  elseif(to_rank GREATER from_rank)
    set(fault " of a higher layer (${to} is above ${from})")
  else()
    set(fault " of a layer beside its own (${to} and ${from} are beside each other)")
  endif()
  set(${out_var} "${fault}" PARENT_SCOPE)
endfunction()
