# The committed help topics must be what their readable sources in tools/helpfiles give.
find_program(TAVRIN_HELPFILES_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(TAVRIN_HELPFILES_PYTHON)
  add_test(NAME helpfiles_check
    COMMAND ${TAVRIN_HELPFILES_PYTHON} ${PROJECT_SOURCE_DIR}/tools/helpfiles/make_helpfiles.py --check)
endif()
