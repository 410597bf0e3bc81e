# check_window_families(LIBRARY <library>)
#
# The windows' families (the folders of windows/, layer_rules.cmake) link as one library, so
# a window that declares another family's function by hand and calls it links, and the
# include checks, which judge headers, never see it. Before the library is made of its
# objects, check_window_families.cmake reads their symbols and fails the build at each
# object of a family that refers to a symbol only another family's objects define (or whose
# weak definition another family's overrides). What the families share (windows/cases,
# windows/presentation), the layers below and the system's libraries stay free to use.
set(window_families_script ${CMAKE_CURRENT_LIST_DIR}/check_window_families.cmake)
set(window_families_rules ${CMAKE_CURRENT_LIST_DIR}/layer_rules.cmake)
find_program(WINDOW_FAMILIES_CXXFILT NAMES c++filt)

function(check_window_families)
  cmake_parse_arguments(ARG "" "LIBRARY" "" ${ARGN})
  set(library ${ARG_LIBRARY})
  get_target_property(type ${library} TYPE)
  if(NOT type STREQUAL "STATIC_LIBRARY")
    return()
  endif()
  # An object's path below <library>.dir is its source's, from the folder that declares the
  # library.
  get_target_property(source_dir ${library} SOURCE_DIR)
  file(RELATIVE_PATH prefix ${PROJECT_SOURCE_DIR} ${source_dir})
  set(manifest ${CMAKE_CURRENT_BINARY_DIR}/${library}_families.objects)
  file(GENERATE OUTPUT ${manifest}
    CONTENT "$<JOIN:$<TARGET_OBJECTS:${library}>,\n>\n")
  add_custom_command(TARGET ${library} PRE_LINK
    COMMAND ${CMAKE_COMMAND} -DLIBRARY=${library} -DMANIFEST=${manifest} "-DPREFIX=${prefix}"
            -DNM=${CMAKE_NM} -DCXXFILT=${WINDOW_FAMILIES_CXXFILT}
            -P ${window_families_script}
    COMMENT "Checking that the window families of ${library} call each other by no symbol"
    VERBATIM)
  set_property(TARGET ${library} APPEND PROPERTY LINK_DEPENDS
    ${manifest} ${window_families_script} ${window_families_rules})
endfunction()
