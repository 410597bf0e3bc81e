# tavrin_library(<name> [QT] FOLDERS <folder>... [LINKS <library>...] [PUBLIC <library>...]
#                [EXCLUDE <regex>...] [LOOKS_UP_BY_NAME <file>...])
#
# A library of the layers: the sources of FOLDERS (folders of the source tree), compiled
# through an include root of its own that the configure step makes in the build tree,
# layers/<name>/, holding links to the files of FOLDERS and of the folders of every library
# in LINKS, and to nothing else. A header of a layer above or beside is then not there to be
# included, however the include is spelt: the sources are compiled through the root too
# (each included by a file of its own, tavrin_layer_unit), so an include relative to the
# including file stays inside it as well, and a folder or file that is a link leading out of
# its folder is left out. LINKS are linked privately, PUBLIC
# (Qt) publicly; the libraries carry no include folder to what links them.
#
# A folder of a library may lie inside another library's folder (core/storage in core): it is
# then that library's alone, neither a source of the outer library nor in the root of a
# library that does not link it, and it is declared first, so that the outer library knows it.
#
# The compiler and the linker then refuse the routes upward that include nothing:
#   - <name>_alone, a program of the library's whole archive and what it links, fails to link
#     at a symbol nothing at or below the library defines (a function of a layer above
#     declared by hand, `extern "C"` or in any namespace, or relayed through a layer between);
#     a source of it includes every header of FOLDERS, compiled so as to keep every inline
#     function (-fkeep-inline-functions, or clang's -femit-all-decls), so that an inline
#     function of a header that calls upward is linked there too;
#   - layer_closed.h, read ahead of every source, poisons what would let the linker or the
#     loader settle a call by name past those links: weak symbols, and the dynamic loader's
#     lookups but in the files named by LOOKS_UP_BY_NAME.
#
# Two checks the compiler cannot make run on what the build made:
#   - every source of a layer is compiled through layer_compile.sh, which refuses the object
#     when its dependency file lists a header of the source tree or the build folder outside
#     the library's root (a path climbing out of it, or naming the tree in full);
#   - tavrin_layer_checks(<program>) has layer_weak_check.sh read the symbols of every
#     library's objects once the program is linked, and refuses a weak symbol of one library
#     that another defines (an assembler directive, a weakref, a macro defined before the
#     poison), removing the program.
set(tavrin_layer_closed ${CMAKE_CURRENT_LIST_DIR}/layer_closed.h)
set(tavrin_layer_compile ${CMAKE_CURRENT_LIST_DIR}/layer_compile.sh)
set(tavrin_layer_weak_check ${CMAKE_CURRENT_LIST_DIR}/layer_weak_check.sh)
set(tavrin_layer_alone_source ${CMAKE_CURRENT_LIST_DIR}/layer_alone_source.sh)
set(tavrin_layer_compile_commands ${CMAKE_CURRENT_LIST_DIR}/layer_compile_commands.cmake)

# Every library is an archive, written with its symbol index (ar's "s") rather than indexed by
# a run of ranlib after: each run of the binutils loads the linker's plugins, which costs more
# than the writing of a small archive, and a build of the layers makes one for each library.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcs <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qs <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# Compiles the sources of <target> through layer_compile.sh, which takes headers only from
# <root>, the target's own generated files and layer_closed.h; any launcher the build was
# given (ccache) follows it.
function(tavrin_layer_compiled_through target root)
  get_target_property(launcher ${target} CXX_COMPILER_LAUNCHER)
  if(NOT launcher)
    set(launcher "")
  endif()
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(through sh ${tavrin_layer_compile} ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}
    ${root} ${root}.units ${binary_dir}/${target}_autogen ${tavrin_layer_closed} --)
  list(APPEND through ${launcher})
  set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "${through}")
endfunction()

# Sets <out> to the files of <folder> (relative to it, matching the globbing expressions that
# follow), but those of a folder inside it that is a library's own.
function(tavrin_layer_folder_files out folder)
  set(source ${PROJECT_SOURCE_DIR}/${folder})
  set(patterns "")
  foreach(pattern IN LISTS ARGN)
    list(APPEND patterns ${source}/${pattern})
  endforeach()
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${source} ${patterns})
  get_property(libraries_folders GLOBAL PROPERTY TAVRIN_LAYER_FOLDERS)
  foreach(inner IN LISTS libraries_folders)
    string(FIND "${inner}" "${folder}/" at)
    if(at EQUAL 0)
      string(LENGTH "${folder}/" length)
      string(SUBSTRING "${inner}" ${length} -1 below)
      string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" below "${below}")
      list(FILTER files EXCLUDE REGEX "^${below}/")
    endif()
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Makes <root>/<folder>/... a tree of real folders and of links to each file of the folders
# that lies in its folder.
function(tavrin_layer_root root)
  file(REMOVE_RECURSE ${root})
  foreach(folder IN LISTS ARGN)
    set(source ${PROJECT_SOURCE_DIR}/${folder})
    file(REAL_PATH ${source} real_folder)
    tavrin_layer_folder_files(files ${folder} *)
    foreach(file IN LISTS files)
      file(REAL_PATH ${source}/${file} real_file)
      cmake_path(IS_PREFIX real_folder ${real_file} NORMALIZE inside)
      if(inside)
        cmake_path(GET file PARENT_PATH parent)
        file(MAKE_DIRECTORY ${root}/${folder}/${parent})
        file(CREATE_LINK ${real_file} ${root}/${folder}/${file} SYMBOLIC)
      endif()
    endforeach()
  endforeach()
endfunction()

# Sets <out> to the file the compiler is given for <file>, a source of the library <name>:
# layers/<name>.units/<file>, which includes the source through the library's root. The link
# in the root would serve the compiler as well, but a compiler launcher may hand on the path
# the link leads to instead (ccache does with a base folder set, when that path is the
# shorter), and an include relative to the source would then reach the whole source tree.
function(tavrin_layer_unit out name file)
  set(unit ${CMAKE_BINARY_DIR}/layers/${name}.units/${file})
  file(CONFIGURE OUTPUT ${unit} CONTENT "#include <${file}>\n")
  set(${out} ${unit} PARENT_SCOPE)
endfunction()

function(tavrin_library name)
  cmake_parse_arguments(ARG "QT" "" "FOLDERS;LINKS;PUBLIC;EXCLUDE;LOOKS_UP_BY_NAME" ${ARGN})
  set(folders ${ARG_FOLDERS})
  foreach(link IN LISTS ARG_LINKS)
    get_property(below TARGET ${link} PROPERTY TAVRIN_FOLDERS)
    list(APPEND folders ${below})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  get_property(libraries_folders GLOBAL PROPERTY TAVRIN_LAYER_FOLDERS)
  foreach(folder IN LISTS ARG_FOLDERS)
    foreach(outer IN LISTS libraries_folders)
      string(FIND "${folder}" "${outer}/" at)
      if(at EQUAL 0)
        message(FATAL_ERROR "tavrin_library(${name}): ${folder} lies in ${outer}, a folder of a "
                            "library declared before it; declare the library of ${folder} first")
      endif()
    endforeach()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY TAVRIN_LAYER_FOLDERS ${ARG_FOLDERS})
  set(root ${CMAKE_BINARY_DIR}/layers/${name})
  tavrin_layer_root(${root} ${folders})

  # The library's own files, found in the source tree and compiled through the root.
  set(srcs "")
  set(headers "")
  foreach(folder IN LISTS ARG_FOLDERS)
    # Watched, so that a new file configures anew; found without an inner library's files.
    file(GLOB_RECURSE watched CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    tavrin_layer_folder_files(found ${folder} *.cpp *.h)
    list(TRANSFORM found PREPEND ${folder}/)
    foreach(ex IN LISTS ARG_EXCLUDE)
      list(FILTER found EXCLUDE REGEX "${ex}")
    endforeach()
    foreach(file IN LISTS found)
      if(NOT EXISTS ${root}/${file})
        continue()
      endif()
      if(file MATCHES "\\.h$")
        list(APPEND headers ${file})
        if(ARG_QT)
          list(APPEND srcs ${root}/${file})
        endif()
      else()
        tavrin_layer_unit(unit ${name} ${file})
        list(APPEND srcs ${unit})
      endif()
    endforeach()
  endforeach()

  add_library(${name} STATIC ${srcs})
  set_property(GLOBAL APPEND PROPERTY TAVRIN_LAYER_LIBRARIES ${name})
  set_target_properties(${name} PROPERTIES TAVRIN_FOLDERS "${folders}")
  tavrin_layer_compiled_through(${name} ${root})
  target_include_directories(${name} PRIVATE ${root})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} PUBLIC ${ARG_PUBLIC})
  target_compile_options(${name} PRIVATE -include ${tavrin_layer_closed})
  foreach(file IN LISTS ARG_LOOKS_UP_BY_NAME)
    tavrin_layer_unit(unit ${name} ${file})
    set_property(SOURCE ${unit} TARGET_DIRECTORY ${name}
      APPEND PROPERTY COMPILE_DEFINITIONS TAVRIN_LOOKS_UP_BY_NAME)
  endforeach()
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
    target_compile_definitions(${name} PRIVATE TAVRIN_QT_LAYER)
  endif()

  set(every_header ${CMAKE_BINARY_DIR}/layers/${name}_headers.cpp)
  list(TRANSFORM headers REPLACE "^(.+)$" "#include \"\\1\"")
  list(JOIN headers "\n" lines)
  file(CONFIGURE OUTPUT ${every_header} CONTENT "${lines}\n")
  # The headers' object is compiled apart, so that the standard library's names it leaves
  # undefined can be read from it (below).
  add_library(${name}_headers OBJECT ${every_header})
  target_include_directories(${name}_headers PRIVATE ${root})
  target_link_libraries(${name}_headers PRIVATE ${ARG_PUBLIC})
  target_compile_options(${name}_headers PRIVATE -include ${tavrin_layer_closed})
  tavrin_layer_compiled_through(${name}_headers ${root})
  if(ARG_QT)
    target_compile_definitions(${name}_headers PRIVATE TAVRIN_QT_LAYER)
  endif()
  # GCC keeps every inline function of the headers; clang emits every declaration it is given
  # when it does not optimise (its optimiser would drop the unused ones again).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${name}_headers PRIVATE -fkeep-inline-functions)
  elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${name}_headers PRIVATE -femit-all-decls -O0)
  endif()
  # Kept so, the standard library's own inline functions come along too, and some call
  # members that the library keeps to itself (it never exports them). Each name of the
  # standard library's namespace that the object leaves undefined is given a stand-in, weak,
  # so that a real definition wins: the program is only linked, never run, and what its link
  # tells is whether a name of this program's is left undefined. Its one source of its own
  # holds its main and those stand-ins.
  set(alone_source ${CMAKE_BINARY_DIR}/layers/${name}_alone.cpp)
  add_custom_command(OUTPUT ${alone_source}
    COMMAND sh ${tavrin_layer_alone_source} ${CMAKE_NM} ${alone_source} "$<TARGET_OBJECTS:${name}_headers>"
    DEPENDS ${name}_headers $<TARGET_OBJECTS:${name}_headers> ${tavrin_layer_alone_source}
    VERBATIM COMMAND_EXPAND_LISTS)
  add_executable(${name}_alone ${alone_source} $<TARGET_OBJECTS:${name}_headers>)
  target_link_libraries(${name}_alone PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>" ${ARG_LINKS} ${ARG_PUBLIC})
  set_target_properties(${name}_alone PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/layers/alone)
endfunction()

# After <program> is linked, refuses a weak symbol of a layer's library that another library
# or the program's own objects define (layer_weak_check.sh); the program is then removed.
function(tavrin_layer_checks program)
  get_property(libraries GLOBAL PROPERTY TAVRIN_LAYER_LIBRARIES)
  set(files "$<TARGET_OBJECTS:${program}>")
  foreach(library IN LISTS libraries)
    list(APPEND files "$<TARGET_FILE:${library}>")
  endforeach()
  add_custom_command(TARGET ${program} POST_BUILD
    COMMAND sh ${tavrin_layer_weak_check} ${CMAKE_NM} $<TARGET_FILE:${program}> ${files}
    COMMENT "Checking the weak symbols of the layers"
    VERBATIM COMMAND_EXPAND_LISTS)
endfunction()
