# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DLUPDATE=... -DLRELEASE=... -DTS="a.ts;b.ts" -DSOURCES="dirs" -DWORK=dir -P CheckCurrent.cmake
# Runs lupdate over copies of the translations: a text the sources gained or
# lost since the last update_translations shows up as unfinished or vanished.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(copies)
foreach(ts ${TS})
  get_filename_component(name ${ts} NAME)
  file(COPY ${ts} DESTINATION ${WORK})
  list(APPEND copies ${WORK}/${name})
endforeach()
execute_process(COMMAND ${LUPDATE} -I ${ROOT} -locations none -extensions cpp,h ${SOURCES}
                        -ts ${copies}
                OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${report}")
endif()
get_filename_component(here ${CMAKE_CURRENT_LIST_FILE} DIRECTORY)
foreach(copy ${copies})
  execute_process(COMMAND ${CMAKE_COMMAND} -DLRELEASE=${LRELEASE} -DTS=${copy}
                          -P ${here}/CheckTranslation.cmake RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${copy} is behind the sources: run the update_translations target")
  endif()
endforeach()
