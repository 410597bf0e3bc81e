# check_links_alone(LIBRARIES <library>...)
#
# The include checks judge the headers a file reads, not the functions it calls: a call
# upward declared by hand (`namespace ui { void endProgram(); }`) passes them, and the
# program still links, since the library defining it is linked in above. For each of the
# LIBRARIES the default build therefore links a program of all the library's objects with
# only what the library itself links (the layers below it and the system's libraries): a
# symbol that nothing at or below the library's layer defines fails that link, and
# check_links_alone.cmake names it as the library's. A symbol the library refers to weakly
# links whether defined or not, so the check also names each weak reference that the program
# leaves undefined, and, below the windows, each use of the dynamic loader's lookups.
set(links_alone_script ${CMAKE_CURRENT_LIST_DIR}/check_links_alone.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/layer_rules.cmake)
find_program(LINKS_ALONE_CXXFILT NAMES c++filt)

function(check_links_alone)
  cmake_parse_arguments(ARG "" "" "LIBRARIES" ${ARGN})
  set(stub ${CMAKE_CURRENT_BINARY_DIR}/links_alone_main.cpp)
  file(CONFIGURE OUTPUT ${stub} CONTENT "int main() { return 0; }\n")
  foreach(library IN LISTS ARG_LIBRARIES)
    get_target_property(type ${library} TYPE)
    if(NOT type STREQUAL "STATIC_LIBRARY")
      continue()
    endif()
    set(program ${library}_links_alone)
    # The library's layer, by the folder of its first source.
    get_target_property(sources ${library} SOURCES)
    get_target_property(source_dir ${library} SOURCE_DIR)
    list(GET sources 0 first)
    cmake_path(ABSOLUTE_PATH first BASE_DIRECTORY ${source_dir} NORMALIZE)
    file(RELATIVE_PATH first ${PROJECT_SOURCE_DIR} ${first})
    layer_of("${first}" layer rank)
    set(plain 0)
    if(layer IN_LIST plain_layers)
      set(plain 1)
    endif()
    add_executable(${program} ${stub})
    target_link_libraries(${program} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
    set_target_properties(${program} PROPERTIES
      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/links_alone
      # The launcher is pasted into a shell's command line as written: each path is quoted,
      # so that a folder with a blank in its name is still one argument.
      RULE_LAUNCH_LINK "\"${CMAKE_COMMAND}\" -DLIBRARY=${library} -DPLAIN=${plain} \"-DNM=${CMAKE_NM}\" \"-DCXXFILT=${LINKS_ALONE_CXXFILT}\" -P \"${links_alone_script}\" --")
    set_property(TARGET ${program} APPEND PROPERTY LINK_DEPENDS ${links_alone_script})
    # A library linked alone pulls in the objects it needs from those below: their own links
    # come first, so that a symbol missing below is named for the library that uses it.
    get_target_property(links ${library} LINK_LIBRARIES)
    foreach(link IN LISTS links)
      if(link IN_LIST ARG_LIBRARIES)
        get_target_property(link_type ${link} TYPE)
        if(link_type STREQUAL "STATIC_LIBRARY")
          add_dependencies(${program} ${link}_links_alone)
        endif()
      endif()
    endforeach()
  endforeach()
endfunction()
