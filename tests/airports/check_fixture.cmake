# Rebuilds the fixture database into OUT and compares it with the committed files.
set(fixture ${SRC}/tests/fixtures/airports)
file(REMOVE_RECURSE ${OUT})
execute_process(
  COMMAND ${NODE} ${SRC}/tools/airportdb/fixture.js ${fixture}/records.json ${OUT}
  RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the fixture writer failed (${rc})")
endif()
foreach(name Dvbhp1.hlp Dvbhp2.hlp DBdatumc.txt)
  file(SHA256 ${fixture}/${name} committed)
  file(SHA256 ${OUT}/${name} rebuilt)
  if(NOT committed STREQUAL rebuilt)
    message(FATAL_ERROR "${name} differs from records.json: run tools/airportdb/fixture.js")
  endif()
endforeach()
