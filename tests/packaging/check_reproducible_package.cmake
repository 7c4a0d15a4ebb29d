# Builds the Debian package of BUILD_DIR three times into WORK: twice a
# second apart, which must give the same file, and once more under umask
# 077, whose contents must still be the same (only the modes of the outer ar
# members follow the umask).
file(REMOVE_RECURSE ${WORK})
foreach(run one two strict)
  if(run STREQUAL "strict")
    set(umask "umask 077;")
  else()
    set(umask "")
  endif()
  # Without a SOURCE_DATE_EPOCH of the caller's: the package must find its
  # time by itself.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=SOURCE_DATE_EPOCH
                          sh -c "${umask} exec \"$0\" -G DEB --config \"$1\" -B \"$2\""
                          ${CPACK} ${BUILD_DIR}/CPackConfig.cmake ${WORK}/${run}
                  OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cpack failed:\n${log}")
  endif()
  file(GLOB deb ${WORK}/${run}/*.deb)
  file(SHA256 ${deb} sum_${run})
  file(MAKE_DIRECTORY ${WORK}/${run}/members)
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${deb}
                  WORKING_DIRECTORY ${WORK}/${run}/members COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1.1)
endforeach()

if(NOT sum_one STREQUAL sum_two)
  message(FATAL_ERROR "two packages of one build differ: ${WORK}/one and ${WORK}/two")
endif()
foreach(member debian-binary control.tar.gz data.tar.gz)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                          ${WORK}/one/members/${member} ${WORK}/strict/members/${member}
                  RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "${member} differs under umask 077: ${WORK}/one and ${WORK}/strict")
  endif()
endforeach()
