# A program that starts as the program does, in the program folder it is given, types a field
# elevation and is then ended from outside: the tests of the ends (tests/gui) run it in a
# process of its own, since an end from outside ends the whole process, as it ends the program.
add_executable(ending_program ${CMAKE_CURRENT_LIST_DIR}/ending_program.cpp)
target_link_libraries(ending_program PRIVATE application testfakes)
set_target_properties(ending_program PROPERTIES AUTOMOC ON)
target_compile_definitions(gui_tests PRIVATE TAVRIN_ENDING_PROGRAM="$<TARGET_FILE:ending_program>")
add_dependencies(gui_tests ending_program)
