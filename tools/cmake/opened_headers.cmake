# check_opened_headers(LIBRARIES <library>... [QT <Qt target>] [ROOT <source tree>])
#
# Makes the build of each of the LIBRARIES fail, once its objects are compiled and before
# the library is made of them, when one of them opened a header against the layers
# (check_opened_headers.cmake): a build of any target that needs the library (the library
# alone, a test program) runs the check, and a library that fails it is never made. The
# check runs again whenever the library is made anew, or its rules change. QT names a Qt
# target whose include folders hold Qt's headers, which plain C++ must not open.
set(opened_headers_script ${CMAKE_CURRENT_LIST_DIR}/check_opened_headers.cmake)
set(opened_headers_rules ${CMAKE_CURRENT_LIST_DIR}/layer_rules.cmake)

function(check_opened_headers)
  cmake_parse_arguments(ARG "" "QT;ROOT" "LIBRARIES" ${ARGN})
  if(NOT ARG_ROOT)
    set(ARG_ROOT ${PROJECT_SOURCE_DIR})
  endif()
  set(qt "")
  if(ARG_QT)
    set(qt "qt|$<JOIN:$<TARGET_PROPERTY:${ARG_QT},INTERFACE_INCLUDE_DIRECTORIES>,\nqt|>\n")
  endif()

  # Ninja deletes each dependency file once it has the headers in its deps log; the check
  # reads that log then.
  set(ninja "")
  if(CMAKE_GENERATOR MATCHES "Ninja")
    set(ninja ${CMAKE_MAKE_PROGRAM})
  endif()
  foreach(library IN LISTS ARG_LIBRARIES)
    get_target_property(type ${library} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      continue()
    endif()
    # The library's objects, and the folder where moc writes the code it generates for it.
    set(manifest ${CMAKE_CURRENT_BINARY_DIR}/${library}_headers.objects)
    file(GENERATE OUTPUT ${manifest} CONTENT
      "$<$<BOOL:$<TARGET_OBJECTS:${library}>>:object|$<JOIN:$<TARGET_OBJECTS:${library}>,|${library}\nobject|>|${library}\n>autogen|$<TARGET_PROPERTY:${library},BINARY_DIR>/${library}_autogen|${library}\n${qt}")
    add_custom_command(TARGET ${library} PRE_LINK
      COMMAND ${CMAKE_COMMAND} -DROOT=${ARG_ROOT} -DMANIFEST=${manifest}
              -DBUILD_DIR=${CMAKE_BINARY_DIR} -DNINJA=${ninja}
              -P ${opened_headers_script}
      COMMENT "Checking the headers the objects of ${library} opened"
      VERBATIM)
    set_property(TARGET ${library} APPEND PROPERTY LINK_DEPENDS
      ${manifest} ${opened_headers_script} ${opened_headers_rules})
  endforeach()
endfunction()
