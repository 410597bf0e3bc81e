# check_links_alone(LIBRARIES <library>...)
#
# The include checks judge the headers a file reads, not the functions it calls: a call
# upward declared by hand (`namespace ui { void endProgram(); }`) passes them, and the
# program still links, since the library defining it is linked in above. For each of the
# LIBRARIES the default build therefore links a program of all the library's objects with
# only what the library itself links (the layers below it and the system's libraries): a
# symbol that nothing at or below the library's layer defines fails that link, and
# check_links_alone.cmake names it as the library's.
set(links_alone_script ${CMAKE_CURRENT_LIST_DIR}/check_links_alone.cmake)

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
    add_executable(${program} ${stub})
    target_link_libraries(${program} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
    set_target_properties(${program} PROPERTIES
      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/links_alone
      # The launcher is pasted into a shell's command line as written: each path is quoted,
      # so that a folder with a blank in its name is still one argument.
      RULE_LAUNCH_LINK "\"${CMAKE_COMMAND}\" -DLIBRARY=${library} -P \"${links_alone_script}\" --")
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
