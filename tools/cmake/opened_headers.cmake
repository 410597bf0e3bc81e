# check_opened_headers(<target> LIBRARIES <library>... [QT <Qt target>])
#
# Adds <target>, built by default, which fails the build when an object of one of the
# LIBRARIES opened a header against the layers (check_opened_headers.cmake); it runs again
# whenever one of the libraries is built anew. QT names a Qt target whose include folders
# hold Qt's headers, which plain C++ must not open.
set(opened_headers_script ${CMAKE_CURRENT_LIST_DIR}/check_opened_headers.cmake)
set(opened_headers_rules ${CMAKE_CURRENT_LIST_DIR}/layer_rules.cmake)

function(check_opened_headers name)
  cmake_parse_arguments(ARG "" "QT;ROOT" "LIBRARIES" ${ARGN})
  if(NOT ARG_ROOT)
    set(ARG_ROOT ${PROJECT_SOURCE_DIR})
  endif()
  set(content "")
  set(libraries "")
  foreach(library IN LISTS ARG_LIBRARIES)
    get_target_property(type ${library} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      continue()
    endif()
    list(APPEND libraries ${library})
    string(APPEND content
      "$<$<BOOL:$<TARGET_OBJECTS:${library}>>:object|$<JOIN:$<TARGET_OBJECTS:${library}>,|${library}\nobject|>|${library}\n>")
  endforeach()
  if(ARG_QT)
    string(APPEND content
      "qt|$<JOIN:$<TARGET_PROPERTY:${ARG_QT},INTERFACE_INCLUDE_DIRECTORIES>,\nqt|>\n")
  endif()
  set(manifest ${CMAKE_CURRENT_BINARY_DIR}/${name}.objects)
  file(GENERATE OUTPUT ${manifest} CONTENT "${content}")

  # Ninja deletes each dependency file once it has the headers in its deps log; the check
  # reads that log then.
  set(ninja "")
  if(CMAKE_GENERATOR MATCHES "Ninja")
    set(ninja ${CMAKE_MAKE_PROGRAM})
  endif()
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${ARG_ROOT} -DMANIFEST=${manifest}
            -DBUILD_DIR=${CMAKE_BINARY_DIR} -DNINJA=${ninja} -DSTAMP=${stamp}
            -P ${opened_headers_script}
    DEPENDS ${libraries} ${manifest} ${opened_headers_script} ${opened_headers_rules}
    COMMENT "Checking the headers the layers' objects opened"
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${stamp})
endfunction()
