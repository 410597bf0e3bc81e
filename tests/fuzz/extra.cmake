# Fuzzing of the file readers: one harness per reader in tests/fuzz/*_fuzz.cpp. With any
# compiler the harnesses are built into fuzz_replay, which CTest runs over each harness's
# seed corpus (fuzz_replay_<harness>); in a TAVRIN_SANITIZE build with clang each harness is
# also a libFuzzer program, fuzz_<harness>, which tools/sanitize.sh runs.
set(fuzz_dir ${CMAKE_CURRENT_LIST_DIR})
set(fuzz_links appcore airportsdb wbcore)

# Seeds: the harness's folder under tests/fuzz/corpus and the files the program ships.
set(fuzz_fixtures ${PROJECT_SOURCE_DIR}/tests/fixtures/airports)
set(fuzz_seeds_settings ${PROJECT_SOURCE_DIR}/data/Pendo51p.ini)
file(GLOB fuzz_seeds_wbfiles ${PROJECT_SOURCE_DIR}/data/WBconfig*.txt)
set(fuzz_seeds_airport_records ${fuzz_fixtures}/Dvbhp1.hlp ${fuzz_fixtures}/Dvbhp2.hlp)
set(fuzz_seeds_update_check ${PROJECT_SOURCE_DIR}/data/DBdatumc.txt ${fuzz_fixtures}/DBdatumc.txt
    ${fuzz_fixtures}/Dvbhp1.hlp ${fuzz_fixtures}/Dvbhp2.hlp)
file(GLOB fuzz_seeds_rtf ${PROJECT_SOURCE_DIR}/data/dvbh0*.hlp)
set(fuzz_seeds_installation ${PROJECT_SOURCE_DIR}/data/Installation.ini)

file(GLOB fuzz_harnesses CONFIGURE_DEPENDS ${fuzz_dir}/*_fuzz.cpp)
add_executable(fuzz_replay ${fuzz_dir}/replay_main.cpp ${fuzz_dir}/fuzz_support.cpp ${fuzz_harnesses})
target_link_libraries(fuzz_replay PRIVATE ${fuzz_links})

if(TAVRIN_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(fuzz_programs ON)
  # Coverage for the fuzzers in the code they read with; the sanitizer runtime that every
  # program of this build links answers the hooks where no fuzzer runs.
  foreach(lib IN LISTS fuzz_links)
    target_compile_options(${lib} PRIVATE -fsanitize=fuzzer-no-link)
  endforeach()
endif()

set(fuzz_names "")
foreach(harness IN LISTS fuzz_harnesses)
  get_filename_component(name ${harness} NAME_WE)
  string(REGEX REPLACE "_fuzz$" "" name ${name})
  list(APPEND fuzz_names ${name})
  set(corpus "")
  if(IS_DIRECTORY ${fuzz_dir}/corpus/${name})
    list(APPEND corpus ${fuzz_dir}/corpus/${name})
  endif()
  list(APPEND corpus ${fuzz_seeds_${name}})
  add_test(NAME fuzz_replay_${name} COMMAND fuzz_replay ${name} ${corpus})
  if(fuzz_programs)
    add_executable(fuzz_${name} ${harness} ${fuzz_dir}/fuzz_support.cpp)
    target_compile_definitions(fuzz_${name} PRIVATE TAVRIN_LIBFUZZER)
    target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(fuzz_${name} PRIVATE ${fuzz_links})
    set_target_properties(fuzz_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  endif()
  # What the fuzzing script needs to know of each harness: its seeds.
  string(REPLACE ";" " " corpus_line "${corpus}")
  string(APPEND fuzz_manifest "${name} ${corpus_line}\n")
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/fuzz/seeds.txt "${fuzz_manifest}")
