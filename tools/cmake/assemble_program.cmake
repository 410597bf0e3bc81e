cmake_minimum_required(VERSION 3.25)
# Copies data/ (less the chart sources) into the program folder.
#
#   cmake -DSRC=<data> -DDST=<program folder> -DRECORD=<file> [-DUSER_RECORD=<file>]
#         -P assemble_program.cmake
#
# The user's files (core/storage/user_files.def, the list the program reads too) are copied only where
# the folder holds none under any case of its name, so a rebuild never throws away the
# user's settings, installation or cabin configurations, and never puts a sample beside a
# file the user named in another case; the build says what it kept. USER_RECORD holds the
# SHA-256 of each shipped user's file at the last build, so that a build after a pull that
# changed one says that the user's own was kept in its place. The airport database (both
# files and their stamp) is the exception: when the edition shipped differs from the one
# installed and the installed one is what an earlier build put there, the shipped one replaces
# it, so that a pull brings its database along. An edition the user installed with the
# program's update is kept, and the build says so. RECORD holds what the last build installed;
# a folder assembled before there was one counts as updated by the user only when its
# edition comes after the shipped one (a later date, or a higher revision of its date), since
# an update installs only an edition that comes after the installed one.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../../core/storage/user_files.def listed REGEX "^[A-Z_]+_FILE\\(\"[^\"]+\"\\)")
set(user_files "")
set(database_files "")  # the stamp last: it marks the set whole
set(install_journal "")
foreach(line IN LISTS listed)
  string(REGEX MATCH "^([A-Z_]+)_FILE\\(\"([^\"]+)\"\\)" _ "${line}")
  if(CMAKE_MATCH_1 STREQUAL "USER")
    list(APPEND user_files ${CMAKE_MATCH_2})
  elseif(CMAKE_MATCH_1 STREQUAL "DATABASE")
    list(APPEND database_files ${CMAKE_MATCH_2})
  elseif(CMAKE_MATCH_1 STREQUAL "JOURNAL")
    set(install_journal ${CMAKE_MATCH_2})
  endif()
endforeach()
if(NOT user_files OR NOT database_files OR NOT install_journal)
  message(FATAL_ERROR "core/storage/user_files.def names no user's files, database files or journal")
endif()

# The file of `folder` the program reads for the user's file `name` (core/storage/programfile.cpp,
# the same rule): among the names that differ from it only in the case of their letters, the
# first in name order of another case, else the exact name; "" when there is none. `all_var`
# receives every such name.
function(users_file folder name out_var all_var)
  file(GLOB entries LIST_DIRECTORIES true RELATIVE ${folder} ${folder}/*)
  string(TOLOWER "${name}" wanted)
  set(others "")
  set(exact "")
  foreach(e IN LISTS entries)
    string(TOLOWER "${e}" lower)
    if(lower STREQUAL wanted)
      if(e STREQUAL name)
        set(exact ${e})
      else()
        list(APPEND others ${e})
      endif()
    endif()
  endforeach()
  list(SORT others)
  set(all ${others} ${exact})
  set(found "${exact}")
  if(others)
    list(GET others 0 found)
  endif()
  set(${out_var} "${found}" PARENT_SCOPE)
  set(${all_var} "${all}" PARENT_SCOPE)
endfunction()

# Says what the folder holds for the user's file `name` where it is not simply that name.
function(say_what_was_kept folder name found all)
  list(LENGTH all count)
  if(count GREATER 1)
    list(JOIN all ", " names)
    message(NOTICE "The program folder ${folder} holds ${names} for ${name}: the program reads "
                   "${found}, the user's own.")
  elseif(NOT found STREQUAL name)
    message(NOTICE "The program folder ${folder} keeps the user's ${found}; the shipped ${name} "
                   "is not put beside it.")
  endif()
endfunction()

# Says that the user's file `found` was kept where the shipped one (`shipped_hash`) differs
# from it and changed since the last build (or no build recorded what it shipped).
set(recorded_users "")
if(USER_RECORD AND EXISTS ${USER_RECORD})
  file(STRINGS ${USER_RECORD} recorded_users)
endif()
function(say_kept_over_a_change folder f found shipped_hash)
  if("${f} ${shipped_hash}" IN_LIST recorded_users)
    return()
  endif()
  file(SHA256 ${folder}/${found} users_hash)
  if(users_hash STREQUAL shipped_hash)
    return()
  endif()
  if(recorded_users)
    set(why "the shipped ${f} has changed since the last build")
  else()
    set(why "it differs from the shipped ${f}")
  endif()
  message(NOTICE "The program folder ${folder} keeps the user's ${found}: ${why}, and it is not copied over "
                 "the user's. To take the shipped one instead, delete ${found} there and build again.")
endfunction()

set(shipped_users "")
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
    users_file(${dir} ${name} found all)
    file(SHA256 ${SRC}/${f} shipped_hash)
    string(APPEND shipped_users "${f} ${shipped_hash}\n")
    if(found STREQUAL "")
      file(COPY_FILE ${SRC}/${f} ${DST}/${f})
    else()
      say_what_was_kept(${dir} ${name} "${found}" "${all}")
      if(USER_RECORD AND found STREQUAL name)
        say_kept_over_a_change(${dir} ${f} ${found} ${shipped_hash})
      endif()
    endif()
  else()
    file(COPY_FILE ${SRC}/${f} ${DST}/${f} ONLY_IF_DIFFERENT)
  endif()
endforeach()

if(USER_RECORD)
  file(WRITE ${USER_RECORD} "${shipped_users}")
endif()

# The database files of `folder` as the program finds them, in the order of database_files,
# "-" for one that is missing.
function(database_names folder out_var)
  set(names "")
  foreach(name IN LISTS database_files)
    users_file(${folder} ${name} found all)
    if(found STREQUAL "")
      set(found "-")
    endif()
    list(APPEND names "${found}")
  endforeach()
  set(${out_var} "${names}" PARENT_SCOPE)
endfunction()

# The SHA-256 of each database file in `folder`, one "name hash" line each under the
# database's own name ("name -" for a file that is missing).
function(database_hashes folder out_var)
  database_names(${folder} found)
  set(lines "")
  foreach(name file IN ZIP_LISTS database_files found)
    set(hash "-")
    if(NOT file STREQUAL "-" AND EXISTS ${folder}/${file})
      file(SHA256 ${folder}/${file} hash)
    endif()
    string(APPEND lines "${name} ${hash}\n")
  endforeach()
  set(${out_var} "${lines}" PARENT_SCOPE)
endfunction()

# The edition's place in the order: its date, what the stamp holds before its first comma,
# and its revision, the item after the four figures (0 when there is none). `out_var` gets the
# date, `out_var`_revision the revision and `out_var`_name both as the build names them.
function(edition_date folder out_var)
  list(GET database_files -1 stamp_name)
  users_file(${folder} ${stamp_name} stamp all)
  set(date "")
  set(revision 0)
  if(NOT stamp STREQUAL "" AND EXISTS ${folder}/${stamp})
    file(READ ${folder}/${stamp} text LIMIT 1024)
    string(REGEX MATCH "^[0-9]+" date "${text}")
    string(REGEX MATCH "^[^\r\n]*" line "${text}")
    string(REPLACE "," ";" items "${line}")
    list(LENGTH items count)
    if(count EQUAL 6)
      list(GET items 5 item)
      string(STRIP "${item}" item)
      if(item MATCHES "^[0-9]+$")
        set(revision ${item})
      endif()
    endif()
  endif()
  set(name "${date}")
  if(revision GREATER 0)
    string(APPEND name " revision ${revision}")
  endif()
  set(${out_var} "${date}" PARENT_SCOPE)
  set(${out_var}_revision "${revision}" PARENT_SCOPE)
  set(${out_var}_name "${name}" PARENT_SCOPE)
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
users_file(${DST} ${install_journal} journal all)
if(NOT journal STREQUAL "")
  message(NOTICE "The program folder ${DST} holds an unfinished airport database install; "
                 "the shipped database is not copied over it.")
  return()
endif()

edition_date(${SRC} shipped_date)
edition_date(${DST} installed_date)
database_names(${DST} installed_names)
set(nothing_installed TRUE)
set(another_case FALSE)
foreach(name file IN ZIP_LISTS database_files installed_names)
  if(NOT file STREQUAL "-")
    set(nothing_installed FALSE)
    if(NOT file STREQUAL name)
      set(another_case TRUE)
    endif()
  endif()
endforeach()

if(nothing_installed)
  set(users_own FALSE)
elseif(another_case)
  # A build writes the database under its own names only: another spelling is the user's.
  set(users_own TRUE)
elseif(RECORD AND EXISTS ${RECORD})
  file(READ ${RECORD} recorded)
  if(installed STREQUAL recorded)
    set(users_own FALSE)
  else()
    set(users_own TRUE)
  endif()
elseif(installed_date MATCHES "^[0-9]+$" AND shipped_date MATCHES "^[0-9]+$"
       AND (installed_date GREATER shipped_date
            OR (installed_date EQUAL shipped_date AND installed_date_revision GREATER shipped_date_revision)))
  set(users_own TRUE)
else()
  set(users_own FALSE)
endif()

if(users_own)
  list(REMOVE_ITEM installed_names "-")
  list(JOIN installed_names ", " names)
  message(NOTICE "The program folder ${DST} keeps the airport database edition "
                 "${installed_date_name} installed by an update or by the user (${names}); the one "
                 "shipped is edition ${shipped_date_name}. To take the shipped one instead, delete "
                 "${names} there and build again.")
  return()
endif()

foreach(name IN LISTS database_files)
  file(COPY_FILE ${SRC}/${name} ${DST}/${name})
endforeach()
if(NOT nothing_installed)
  message(NOTICE "The program folder ${DST} now holds the shipped airport database edition "
                 "${shipped_date_name} in place of the edition ${installed_date_name} an earlier build put there.")
endif()
if(RECORD)
  file(WRITE ${RECORD} "${shipped}")
endif()
