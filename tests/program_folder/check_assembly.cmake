# Runs assemble_program.cmake on a shipped data folder and a program folder made for each
# case, and checks which airport database the program folder holds afterwards and what the
# build said.
#
#   cmake -DSRC=<source tree> -DSCRATCH=<scratch folder> -P check_assembly.cmake
cmake_minimum_required(VERSION 3.25)

set(failures "")

# Writes the three database files of an edition into `folder`: its date (with "rN" after it,
# revision N of that date) and a word that tells two builds of one date apart.
function(write_edition folder date word)
  file(WRITE ${folder}/Dvbhp1.hlp "airports ${date} ${word}\r\n")
  file(WRITE ${folder}/Dvbhp2.hlp "runways ${date} ${word}\r\n")
  if(date MATCHES "^([0-9]+)r([0-9]+)$")
    file(WRITE ${folder}/DBdatumc.txt "${CMAKE_MATCH_1},1,x,1,y,${CMAKE_MATCH_2}\r\n")
  else()
    file(WRITE ${folder}/DBdatumc.txt "${date},1,x,1,y\r\n")
  endif()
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
# A correction of the shipped date that the user installed comes after the shipped edition.
case(revision_the_user_installed_before_records INSTALLED 20260216r1 update RECORDED NONE
     EXPECT update SAYS "keeps the airport database edition 20260216 revision 1 installed by an update")
case(pull_over_a_revision_an_earlier_build_put_there INSTALLED 20260216r1 old RECORDED 20260216r1 old
     EXPECT rebuilt SAYS "now holds the shipped airport database edition 20260216 in place of the edition 20260216 revision 1")
case(unfinished_install INSTALLED 20260216 old RECORDED 20260216 old JOURNAL
     EXPECT old SAYS "unfinished airport database install")
case(shipped_already_installed INSTALLED 20260216 rebuilt RECORDED NONE EXPECT rebuilt SAYS "^ ?$")

# The user's files, from the list the build and the program read.
file(STRINGS ${SRC}/core/storage/user_files.def listed REGEX "^USER_FILE\\(")
set(user_files "")
foreach(line IN LISTS listed)
  string(REGEX MATCH "\"([^\"]+)\"" _ "${line}")
  list(APPEND user_files ${CMAKE_MATCH_1})
endforeach()

# The name with the case of every letter turned.
function(other_case name out_var)
  set(turned "")
  string(LENGTH "${name}" n)
  math(EXPR last "${n} - 1")
  foreach(i RANGE ${last})
    string(SUBSTRING "${name}" ${i} 1 c)
    string(TOUPPER "${c}" up)
    if(c STREQUAL up)
      string(TOLOWER "${c}" c)
    else()
      set(c ${up})
    endif()
    string(APPEND turned "${c}")
  endforeach()
  set(${out_var} "${turned}" PARENT_SCOPE)
endfunction()

# user_case(<name> <shipped name> <name in the program folder> [<second name there>]
#           SAYS <text>): the program folder holds the user's file under that name (and a
# second one); after the build it holds the user's bytes under the same names and no other
# spelling of it, and the build said SAYS.
function(user_case row shipped held)
  cmake_parse_arguments(ARG "" "SAYS;ALSO" "" ${ARGN})
  set(root ${SCRATCH}/user_${row})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/data ${root}/program)
  write_edition(${root}/data 20260216 rebuilt)
  file(WRITE ${root}/data/${shipped} "shipped sample\r\n")
  file(WRITE ${root}/program/${held} "the user's own\r\n")
  set(expected ${held})
  if(ARG_ALSO)
    file(WRITE ${root}/program/${ARG_ALSO} "shipped by an earlier build\r\n")
    list(APPEND expected ${ARG_ALSO})
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${root}/data -DDST=${root}/program
                          -DRECORD=${root}/program_database.txt -P ${SRC}/tools/cmake/assemble_program.cmake
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(REGEX REPLACE "[ \r\n]+" " " out "${out}")
  file(GLOB present RELATIVE ${root}/program ${root}/program/*)
  set(spellings "")
  string(TOLOWER "${shipped}" wanted)
  foreach(p IN LISTS present)
    string(TOLOWER "${p}" lower)
    if(lower STREQUAL wanted)
      list(APPEND spellings ${p})
    endif()
  endforeach()
  list(SORT spellings)
  list(SORT expected)
  file(READ ${root}/program/${held} kept)
  if(NOT rc EQUAL 0)
    string(APPEND failures "user_${row}: the assembly failed: ${out}\n")
  elseif(NOT spellings STREQUAL expected)
    string(APPEND failures "user_${row}: the program folder holds ${spellings}, not ${expected}\n")
  elseif(NOT kept MATCHES "^the user.s own")
    string(APPEND failures "user_${row}: ${held} was replaced\n")
  elseif(NOT out MATCHES "${ARG_SAYS}")
    string(APPEND failures "user_${row}: said \"${out}\", not \"${ARG_SAYS}\"\n")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# Installation.ini the user edited (the aircraft's identification) stays.
user_case(installation_edited Installation.ini Installation.ini SAYS "^ ?$")
foreach(name IN LISTS user_files)
  other_case(${name} turned)
  string(REPLACE "." "_" row "${name}")
  user_case(${row}_in_another_case ${name} ${turned} SAYS "keeps the user's ${turned}; the shipped ${name} is not put beside it")
endforeach()
# A folder an earlier build put the sample in beside the user's file: both stay, and the
# build says which one the program reads.
user_case(sample_beside_the_users_file WBconfig1.txt WBCONFIG1.TXT ALSO WBconfig1.txt
          SAYS "holds WBCONFIG1.TXT, WBconfig1.txt for WBconfig1.txt: the program reads WBCONFIG1.TXT")

# A pull that changes the shipped Installation.ini and WBconfig1.txt: the next build keeps the
# user's and says so for each, once; a build after it, with nothing changed, says nothing of
# them.
set(root ${SCRATCH}/pull_changes_users_files)
file(REMOVE_RECURSE ${root})
file(MAKE_DIRECTORY ${root}/data ${root}/program)
write_edition(${root}/data 20260216 rebuilt)
foreach(name Installation.ini WBconfig1.txt)
  file(WRITE ${root}/data/${name} "shipped before the pull\r\n")
endforeach()
set(assemble ${CMAKE_COMMAND} -DSRC=${root}/data -DDST=${root}/program -DRECORD=${root}/program_database.txt
             -DUSER_RECORD=${root}/program_user_files.txt -P ${SRC}/tools/cmake/assemble_program.cmake)
execute_process(COMMAND ${assemble} RESULT_VARIABLE rc OUTPUT_VARIABLE first ERROR_VARIABLE first)
file(WRITE ${root}/program/Installation.ini "AircraftIdent=N770MY\r\n")
file(WRITE ${root}/program/WBconfig1.txt "the user's cabin\r\n")
foreach(name Installation.ini WBconfig1.txt)
  file(WRITE ${root}/data/${name} "shipped after the pull\r\n")
endforeach()
execute_process(COMMAND ${assemble} RESULT_VARIABLE rc2 OUTPUT_VARIABLE pulled ERROR_VARIABLE pulled)
execute_process(COMMAND ${assemble} RESULT_VARIABLE rc3 OUTPUT_VARIABLE again ERROR_VARIABLE again)
foreach(v first pulled again)
  string(REGEX REPLACE "[ \r\n]+" " " ${v} "${${v}}")
endforeach()
file(READ ${root}/program/Installation.ini installation)
file(READ ${root}/program/WBconfig1.txt cabin)
set(kept "keeps the user's NAME: the shipped NAME has changed since the last build, and it is not copied over the user's. To take the shipped one instead, delete NAME there and build again.")
string(REPLACE "NAME" "Installation.ini" kept_installation "${kept}")
string(REPLACE "NAME" "WBconfig1.txt" kept_cabin "${kept}")
string(FIND "${pulled}" "${kept_installation}" said_installation)
string(FIND "${pulled}" "${kept_cabin}" said_cabin)
if(NOT rc EQUAL 0 OR NOT rc2 EQUAL 0 OR NOT rc3 EQUAL 0 OR NOT first MATCHES "^ ?$")
  string(APPEND failures "pull_changes_users_files: the assembly failed or said at first: ${first}\n")
elseif(said_installation EQUAL -1 OR said_cabin EQUAL -1)
  string(APPEND failures "pull_changes_users_files: after the pull said \"${pulled}\"\n")
elseif(NOT again MATCHES "^ ?$")
  string(APPEND failures "pull_changes_users_files: the build after it said \"${again}\"\n")
elseif(NOT installation MATCHES "N770MY" OR NOT cabin MATCHES "the user's cabin")
  string(APPEND failures "pull_changes_users_files: a user's file was replaced\n")
endif()

# An airport database the user put in under names of another case is the user's own.
set(root ${SCRATCH}/database_in_another_case)
file(REMOVE_RECURSE ${root})
file(MAKE_DIRECTORY ${root}/data ${root}/program)
write_edition(${root}/data 20260216 rebuilt)
file(WRITE ${root}/program/DVBHP1.HLP "airports 20260101 users\r\n")
file(WRITE ${root}/program/DVBHP2.HLP "runways 20260101 users\r\n")
file(WRITE ${root}/program/DBDATUMC.TXT "20260101,1,x,1,y\r\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${root}/data -DDST=${root}/program
                        -DRECORD=${root}/program_database.txt -P ${SRC}/tools/cmake/assemble_program.cmake
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
string(REGEX REPLACE "[ \r\n]+" " " out "${out}")
file(GLOB present RELATIVE ${root}/program ${root}/program/*)
list(SORT present)
if(NOT rc EQUAL 0 OR NOT present STREQUAL "DBDATUMC.TXT;DVBHP1.HLP;DVBHP2.HLP"
   OR NOT out MATCHES "keeps the airport database edition 20260101 .*DVBHP1.HLP, DVBHP2.HLP, DBDATUMC.TXT")
  string(APPEND failures "database_in_another_case: the program folder holds ${present} (said: ${out})\n")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
