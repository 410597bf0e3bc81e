# A start of the program's single-copy check on the program folder it is given, kept until it is
# killed: the race of starts for a stale run file (tests/core) starts eight hundred of them. It
# is linked whole into itself: a start that loads no shared library costs about half of one
# that does, which costs about as much as a fork of the test program. The storage's
# archive is linked by its file, since its target brings the hashes' shared library, which
# nothing a start runs reads; the user list is left out (racing_start.cpp says why). The
# sanitizers' run-time is linked into a program that loads shared libraries only.
add_executable(racing_start ${CMAKE_CURRENT_LIST_DIR}/racing_start.cpp)
if(TAVRIN_SANITIZE)
  target_link_libraries(racing_start PRIVATE storage)
else()
  target_link_libraries(racing_start PRIVATE $<TARGET_FILE:storage>)
  add_dependencies(racing_start storage)
  target_link_options(racing_start PRIVATE -static LINKER:--wrap=getpwuid)
endif()
target_compile_definitions(core_tests PRIVATE TAVRIN_RACING_START="$<TARGET_FILE:racing_start>")
add_dependencies(core_tests racing_start)
