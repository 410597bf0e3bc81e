# The committed chart tables must be what the sources in data/charts give.
# Debian's interpreter, which has numpy and scipy (the first python3 on PATH may not).
find_program(TAVRIN_CHARTGEN_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(TAVRIN_CHARTGEN_PYTHON)
  # One entry for each source, so that the sources are checked side by side. A second source
  # writing a table another writes is still found: the committed table names its one source,
  # so the other's check differs.
  file(GLOB_RECURSE chart_sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
    ${PROJECT_SOURCE_DIR}/data/charts/*.toml)
  foreach(source IN LISTS chart_sources)
    string(REGEX REPLACE "^data/charts/(.*)\\.toml$" "\\1" name ${source})
    add_test(NAME chartgen_check/${name}
      COMMAND ${TAVRIN_CHARTGEN_PYTHON} ${PROJECT_SOURCE_DIR}/tools/chartgen/chartgen.py --check ${source})
  endforeach()
  # The check itself: what it accepts, what it reports, the code it runs on.
  add_test(NAME chartgen_check_mode
    COMMAND ${TAVRIN_CHARTGEN_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/check_test.py)
  # The quoted-cell masks of the speed charts against their sources' lists of cells.
  add_test(NAME chartgen_quoted_masks
    COMMAND ${TAVRIN_CHARTGEN_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/quoted_masks_test.py)
endif()
