# configure_fixture(<source> <build> [<argument>...]): configures the small project in
# <source> into <build> with the generator, its program and the compiler the test was given
# (GENERATOR, MAKE_PROGRAM, CXX), the answers the test's build already has to checks of that
# compiler (KNOWN_CHECKS, "<variable>=<value>,..."), and the arguments besides; a failure
# ends the test.
function(configure_fixture source build)
  set(configure -S ${source} -B ${build} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX} ${ARGN})
  if(MAKE_PROGRAM)
    list(APPEND configure -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM})
  endif()
  if(KNOWN_CHECKS)
    string(REPLACE "," ";" checks "${KNOWN_CHECKS}")
    list(TRANSFORM checks PREPEND -D)
    list(APPEND configure ${checks})
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} ${configure}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${source} did not configure:\n${out}")
  endif()
endfunction()
