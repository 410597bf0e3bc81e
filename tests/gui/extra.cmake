# The suites whose windows tell a cause in the system's words (a file that cannot be read or
# written, the database at the start, the update, a save), run again under a Turkish desktop:
# its causes hold letters beyond ASCII ("Böyle bir dosya ya da dizin yok"), which English and
# German ones do not, so a cause read in the wrong letters shows only there. They run under the
# Turkish of UTF-8 and of ISO-8859-9, whose causes the system gives in bytes that are not UTF-8
# and the program must decode by the locale's own character set. Each is an entry of its own,
# named "<locale>/<suite>"; a machine without the locale fails it, saying so.
set(tavrin_turkish_suites
  FailedWrite AtStartUp/CabinNoPlainFile Causes/CabinSaveThatCannotWrite FullDisk/FullDiskSwitch
  Files/SaveAsThatCannotWrite CdUpdate DatabaseUpdate Cds/CdUpdateRefused Space/UpdateOnAFullDisk
  ReportsSaveWindow Names/OpenOfAName Startup/UnreadInstallation Steps/InPlaceSaveFailsAtExit
  Causes/SettingsReadAtASwitch Disks/PdfFileRefused Folders/PlantedJournal Leftovers/StartWithADatabase
  Faults/UpdateAfterADamagedJournal Steps/UpdateWhoseStepFails)
foreach(turkish IN ITEMS tr_TR.UTF-8 tr_TR.ISO-8859-9)
  foreach(suite IN LISTS tavrin_turkish_suites)
    set(entry ${turkish}/${suite})
    add_test(NAME ${entry}
      COMMAND sh ${PROJECT_SOURCE_DIR}/tests/support/run_in_locale.sh ${turkish} $<TARGET_FILE:gui_tests>
              --gtest_filter=${suite}.*)
    set_tests_properties(${entry} PROPERTIES
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} ENVIRONMENT QT_QPA_PLATFORM=offscreen
      TIMEOUT ${tavrin_entry_timeout} SKIP_RETURN_CODE ${tavrin_skip_status} COST 100)
  endforeach()
endforeach()
# A filter that selects no test there (a suite renamed away) fails its entry, saying so, rather
# than passing on nothing.
add_test(NAME run_in_locale/filter_selecting_nothing
  COMMAND sh -c [=[out=$(sh "$0" tr_TR.UTF-8 "$1" --gtest_filter=RenamedAway.* 2>&1); rc=$?; printf '%s\n' "$out"; [ "$rc" -eq 1 ] && printf '%s' "$out" | grep -q 'filter RenamedAway[.][*] selects no test']=]
          ${PROJECT_SOURCE_DIR}/tests/support/run_in_locale.sh $<TARGET_FILE:gui_tests>)
set_tests_properties(run_in_locale/filter_selecting_nothing PROPERTIES
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} ENVIRONMENT QT_QPA_PLATFORM=offscreen
  TIMEOUT ${tavrin_entry_timeout})
