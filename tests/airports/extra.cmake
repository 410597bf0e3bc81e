# The committed fixture database must be what its readable records give: rebuild
# it with the database writer and compare byte for byte (needs Node.js only, no
# packages from the registry).
find_program(TAVRIN_NODE node)
if(TAVRIN_NODE)
  add_test(NAME airports_fixture_is_current
    COMMAND ${CMAKE_COMMAND} -DNODE=${TAVRIN_NODE} -DSRC=${PROJECT_SOURCE_DIR}
            -DOUT=${CMAKE_CURRENT_BINARY_DIR}/airports_fixture
            -P ${CMAKE_CURRENT_LIST_DIR}/check_fixture.cmake)
endif()
