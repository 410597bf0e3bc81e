# Runs assemble_program.cmake on a shipped data folder and a program folder made for each
# case, and checks which airport database the program folder holds afterwards and what the
# build said.
#
#   cmake -DSRC=<source tree> -DSCRATCH=<scratch folder> -P check_assembly.cmake
cmake_minimum_required(VERSION 3.25)

set(failures "")

# Writes the three database files of an edition into `folder`: its date and a word that
# tells two builds of one date apart.
function(write_edition folder date word)
  file(WRITE ${folder}/Dvbhp1.hlp "airports ${date} ${word}\r\n")
  file(WRITE ${folder}/Dvbhp2.hlp "runways ${date} ${word}\r\n")
  file(WRITE ${folder}/DBdatumc.txt "${date},1,x,1,y\r\n")
endfunction()

# case(<name> INSTALLED <date> <word>|NONE RECORDED <date> <word>|NONE [JOURNAL]
#      EXPECT <word> SAYS <text>)
# The shipped edition is 20260216 "rebuilt"; the user's settings file in the program folder
# is always kept.
function(case name)
  cmake_parse_arguments(ARG "JOURNAL" "EXPECT;SAYS" "INSTALLED;RECORDED" ${ARGN})
  set(root ${SCRATCH}/${name})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/data ${root}/program ${root}/recorded)
  write_edition(${root}/data 20260216 rebuilt)
  file(WRITE ${root}/data/Pendo51p.ini "shipped settings\r\n")
  file(WRITE ${root}/data/dvbh01.hlp "help\r\n")
  file(WRITE ${root}/program/Pendo51p.ini "the user's settings\r\n")
  set(record ${root}/program_database.txt)
  if(NOT ARG_INSTALLED STREQUAL "NONE")
    list(GET ARG_INSTALLED 0 date)
    list(GET ARG_INSTALLED 1 word)
    write_edition(${root}/program ${date} ${word})
  endif()
  if(NOT ARG_RECORDED STREQUAL "NONE")
    # The record a build wrote when it installed that edition.
    list(GET ARG_RECORDED 0 date)
    list(GET ARG_RECORDED 1 word)
    write_edition(${root}/recorded ${date} ${word})
    execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${root}/recorded -DDST=${root}/recorded_program
                            -DRECORD=${record} -P ${SRC}/tools/cmake/assemble_program.cmake)
  endif()
  if(ARG_JOURNAL)
    file(WRITE ${root}/program/DBupdate.jnl "journal\r\n")
  endif()

  execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${root}/data -DDST=${root}/program -DRECORD=${record}
                          -P ${SRC}/tools/cmake/assemble_program.cmake
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(REGEX REPLACE "[ \r\n]+" " " out "${out}")
  set(found "")
  foreach(f Dvbhp1.hlp Dvbhp2.hlp)
    file(READ ${root}/program/${f} text)
    string(REGEX MATCH " ([a-z]+)[\r\n]" word "${text}")
    list(APPEND found "${CMAKE_MATCH_1}")
  endforeach()
  file(READ ${root}/program/Pendo51p.ini settings)
  if(NOT rc EQUAL 0)
    string(APPEND failures "${name}: the assembly failed: ${out}\n")
  elseif(NOT found STREQUAL "${ARG_EXPECT};${ARG_EXPECT}")
    string(APPEND failures "${name}: the program folder holds ${found}, not ${ARG_EXPECT} (said: ${out})\n")
  elseif(NOT out MATCHES "${ARG_SAYS}")
    string(APPEND failures "${name}: said \"${out}\", not \"${ARG_SAYS}\"\n")
  elseif(NOT settings MATCHES "^the user.s settings")
    string(APPEND failures "${name}: the user's settings file was replaced\n")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

case(first_build INSTALLED NONE RECORDED NONE EXPECT rebuilt SAYS "^ ?$")
case(pull_rebuilt_the_same_edition INSTALLED 20260216 old RECORDED 20260216 old
     EXPECT rebuilt SAYS "now holds the shipped airport database edition 20260216")
case(pull_after_a_build_that_kept_no_record INSTALLED 20260216 old RECORDED NONE
     EXPECT rebuilt SAYS "now holds the shipped")
case(pull_over_an_older_edition_without_record INSTALLED 20250101 old RECORDED NONE
     EXPECT rebuilt SAYS "in place of the edition 20250101")
case(edition_the_user_installed INSTALLED 20260301 update RECORDED 20260216 old
     EXPECT update SAYS "keeps the airport database edition 20260301 installed by an update")
case(edition_the_user_installed_before_records INSTALLED 20260301 update RECORDED NONE
     EXPECT update SAYS "keeps the airport database edition 20260301")
case(older_edition_the_user_installed INSTALLED 20260101 update RECORDED 20251201 old
     EXPECT update SAYS "keeps the airport database edition 20260101")
case(unfinished_install INSTALLED 20260216 old RECORDED 20260216 old JOURNAL
     EXPECT old SAYS "unfinished airport database install")
case(shipped_already_installed INSTALLED 20260216 rebuilt RECORDED NONE EXPECT rebuilt SAYS "^ ?$")

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
