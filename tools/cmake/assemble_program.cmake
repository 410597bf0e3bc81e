cmake_minimum_required(VERSION 3.25)
# Copies data/ (less the chart sources) into the program folder.
#
#   cmake -DSRC=<data> -DDST=<program folder> -DRECORD=<file> -P assemble_program.cmake
#
# Files the program itself rewrites are copied only when missing, so a rebuild never throws
# away the user's settings or cabin configurations. The airport database (both files and
# their stamp) is the exception: when the edition shipped differs from the one installed
# and the installed one is what an earlier build put there, the shipped one replaces it, so
# that a pull brings its database along. An edition the user installed with the program's
# update is kept, and the build says so. RECORD holds what the last build installed; a
# folder assembled before there was one counts as updated by the user only when its
# edition is dated later than the shipped one, since an update installs only a newer one.
set(user_files Pendo51p.ini WBconfig1.txt WBconfig2.txt WBconfig3.txt WBconfig4.txt
               newWBbackup.txt)
set(database_files Dvbhp1.hlp Dvbhp2.hlp DBdatumc.txt)  # the stamp last: it marks the set whole
set(install_journal DBupdate.jnl)

file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*)
foreach(f IN LISTS files)
  if(f MATCHES "^charts/")
    continue()
  endif()
  get_filename_component(name ${f} NAME)
  get_filename_component(dir ${DST}/${f} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  if(name IN_LIST database_files)
    continue()
  elseif(name IN_LIST user_files)
    if(NOT EXISTS ${DST}/${f})
      file(COPY_FILE ${SRC}/${f} ${DST}/${f})
    endif()
  else()
    file(COPY_FILE ${SRC}/${f} ${DST}/${f} ONLY_IF_DIFFERENT)
  endif()
endforeach()

# The SHA-256 of each database file in `folder`, one "name hash" line each ("name -" for
# a file that is missing).
function(database_hashes folder out_var)
  set(lines "")
  foreach(name IN LISTS database_files)
    set(hash "-")
    if(EXISTS ${folder}/${name})
      file(SHA256 ${folder}/${name} hash)
    endif()
    string(APPEND lines "${name} ${hash}\n")
  endforeach()
  set(${out_var} "${lines}" PARENT_SCOPE)
endfunction()

# The edition's date: what the stamp holds before its first comma.
function(edition_date stamp out_var)
  set(date "")
  if(EXISTS ${stamp})
    file(READ ${stamp} text LIMIT 64)
    string(REGEX MATCH "^[0-9]+" date "${text}")
  endif()
  set(${out_var} "${date}" PARENT_SCOPE)
endfunction()

database_hashes(${SRC} shipped)
database_hashes(${DST} installed)
if(installed STREQUAL shipped)
  if(RECORD)
    file(WRITE ${RECORD} "${shipped}")
  endif()
  return()
endif()

# An install that was cut off is the program's to finish or undo at its next start.
if(EXISTS ${DST}/${install_journal})
  message(NOTICE "The program folder ${DST} holds an unfinished airport database install; "
                 "the shipped database is not copied over it.")
  return()
endif()

edition_date(${SRC}/DBdatumc.txt shipped_date)
edition_date(${DST}/DBdatumc.txt installed_date)
set(nothing_installed TRUE)
foreach(name IN LISTS database_files)
  if(EXISTS ${DST}/${name})
    set(nothing_installed FALSE)
  endif()
endforeach()

if(nothing_installed)
  set(users_own FALSE)
elseif(RECORD AND EXISTS ${RECORD})
  file(READ ${RECORD} recorded)
  if(installed STREQUAL recorded)
    set(users_own FALSE)
  else()
    set(users_own TRUE)
  endif()
elseif(installed_date MATCHES "^[0-9]+$" AND shipped_date MATCHES "^[0-9]+$"
       AND installed_date GREATER shipped_date)
  set(users_own TRUE)
else()
  set(users_own FALSE)
endif()

if(users_own)
  message(NOTICE "The program folder ${DST} keeps the airport database edition "
                 "${installed_date} installed by an update; the one shipped is edition "
                 "${shipped_date}. To take the shipped one instead, delete Dvbhp1.hlp, "
                 "Dvbhp2.hlp and DBdatumc.txt there and build again.")
  return()
endif()

foreach(name IN LISTS database_files)
  file(COPY_FILE ${SRC}/${name} ${DST}/${name})
endforeach()
if(NOT nothing_installed)
  message(NOTICE "The program folder ${DST} now holds the shipped airport database edition "
                 "${shipped_date} in place of the edition ${installed_date} an earlier build put there.")
endif()
if(RECORD)
  file(WRITE ${RECORD} "${shipped}")
endif()
