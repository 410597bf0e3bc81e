# The assembly of the program folder (tools/cmake/assemble_program.cmake) over small folders
# of its own: what a build after a pull does to the airport database and the user's files.
add_test(NAME program_folder_assembly_after_a_pull
  COMMAND ${CMAKE_COMMAND} -DSRC=${PROJECT_SOURCE_DIR} -DSCRATCH=${CMAKE_CURRENT_BINARY_DIR}/assembly_fixture
          -P ${CMAKE_CURRENT_LIST_DIR}/check_assembly.cmake)
