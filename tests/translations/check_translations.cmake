# Checks that the interface's translations are complete and match the sources:
# lupdate, run on copies of the .ts files of TS_DIR with the sources listed in
# SOURCES, finds no text without a translation (new or unfinished), none that
# the sources no longer have, and no text it cannot place in a context.
# Usage: cmake -DLUPDATE=<lupdate> -DSOURCES=<list file> -DTS_DIR=<folder> -DWORK=<folder>
#              -P check_translations.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(GLOB ts_files ${TS_DIR}/*.ts)
if(NOT ts_files)
  message(FATAL_ERROR "no translations in ${TS_DIR}")
endif()
set(problems "")
foreach(ts ${ts_files})
  get_filename_component(name ${ts} NAME)
  configure_file(${ts} ${WORK}/${name} COPYONLY)
  execute_process(COMMAND ${LUPDATE} -source-language zh_CN -locations none @${SOURCES} -ts ${WORK}/${name}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}:\n${output}${errors}")
  endif()
  # lupdate's complaints: a tr() it cannot place, a class it cannot name.
  if(errors MATCHES "[Ww]arning|Q_OBJECT|tr\\(\\)")
    string(APPEND problems "${name}: lupdate says:\n${errors}\n")
  endif()
  file(READ ${WORK}/${name} updated)
  string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"(unfinished|vanished|obsolete)\"" found
         "${updated}")
  foreach(entry ${found})
    string(REGEX REPLACE "<source>([^<]*)</source>[ \n]*<translation type=\"([a-z]+)\"" "\\2: \\1" entry "${entry}")
    string(APPEND problems "${name}: ${entry}\n")
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "The translations do not match the sources (new texts need a translation, gone ones go:"
                      " cmake --build <build> --target update_translations, then translate):\n${problems}")
endif()
