cmake_minimum_required(VERSION 3.25)
# Copies data/ (less the chart sources) into the program folder.
# Files the program itself rewrites are copied only when missing, so a rebuild
# never throws away the user's settings, cabin configurations or updated database.
set(user_files Pendo51p.ini WBconfig1.txt WBconfig2.txt WBconfig3.txt WBconfig4.txt
               newWBbackup.txt Dvbhp1.hlp Dvbhp2.hlp DBdatumc.txt)
file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*)
foreach(f IN LISTS files)
  if(f MATCHES "^charts/")
    continue()
  endif()
  get_filename_component(name ${f} NAME)
  get_filename_component(dir ${DST}/${f} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  if(name IN_LIST user_files)
    if(NOT EXISTS ${DST}/${f})
      file(COPY_FILE ${SRC}/${f} ${DST}/${f})
    endif()
  else()
    file(COPY_FILE ${SRC}/${f} ${DST}/${f} ONLY_IF_DIFFERENT)
  endif()
endforeach()
