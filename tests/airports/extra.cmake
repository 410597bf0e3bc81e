# Checks of the database builder that need Node.js only, no packages from the registry:
# the committed fixture database must be what its readable records give (rebuilt with the
# database writer and compared byte for byte), and the builder's surface and runway-end
# rules hold.
find_program(TAVRIN_NODE node)
if(TAVRIN_NODE)
  add_test(NAME airports_fixture_is_current
    COMMAND ${CMAKE_COMMAND} -DNODE=${TAVRIN_NODE} -DSRC=${PROJECT_SOURCE_DIR}
            -DOUT=${CMAKE_CURRENT_BINARY_DIR}/airports_fixture
            -P ${CMAKE_CURRENT_LIST_DIR}/check_fixture.cmake)
  add_test(NAME airportdb_runway_fields
    COMMAND ${TAVRIN_NODE} --test ${PROJECT_SOURCE_DIR}/tools/airportdb/runway_fields.test.js)
  add_test(NAME airportdb_builder_rules
    COMMAND ${TAVRIN_NODE} --test ${PROJECT_SOURCE_DIR}/tools/airportdb/builder_rules.test.js)
endif()
