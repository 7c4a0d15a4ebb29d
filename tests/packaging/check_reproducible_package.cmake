# Builds the Debian package of the commit checked out in SOURCE_DIR in two
# clones (two_clones.cmake), which must give the same file. The first
# clone's build is packed twice more, a second apart, which must give the
# same file again, and under umask 077, whose contents must still be the
# same (only the modes of the outer ar members follow the umask).
# Each clone builds only what the package holds (VELMORA_BUILD_TESTS off)
# with GENERATOR and CXX, into WORK.
include(${CMAKE_CURRENT_LIST_DIR}/two_clones.cmake)
velmora_build_two_clones(-G ${GENERATOR} -D CMAKE_CXX_COMPILER=${CXX} -D CMAKE_INSTALL_PREFIX=/usr
                         -D VELMORA_BUILD_TESTS=OFF)

# Without a SOURCE_DATE_EPOCH of the caller's: the package must find its
# time by itself.
function(pack build into umask)
  run("cpack" ${CMAKE_COMMAND} -E env --unset=SOURCE_DATE_EPOCH
      sh -c "${umask} exec \"$0\" -G DEB --config \"$1\" -B \"$2\""
      ${CPACK} ${build}/CPackConfig.cmake ${WORK}/${into})
  file(GLOB deb ${WORK}/${into}/*.deb)
  file(SHA256 ${deb} sum)
  set(sum_${into} ${sum} PARENT_SCOPE)
  file(MAKE_DIRECTORY ${WORK}/${into}/members)
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${deb}
                  WORKING_DIRECTORY ${WORK}/${into}/members COMMAND_ERROR_IS_FATAL ANY)
endfunction()

pack(${first_build} one "")
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1.1)
pack(${first_build} two "")
pack(${first_build} strict "umask 077 &&")
pack(${second_build} clone "")

if(NOT sum_one STREQUAL sum_two)
  message(FATAL_ERROR "two packages of one build differ: ${WORK}/one and ${WORK}/two")
endif()
if(NOT sum_one STREQUAL sum_clone)
  message(FATAL_ERROR "the packages of two clones differ: ${WORK}/one (built in ${first_build}) "
                      "and ${WORK}/clone (built in ${second_build})")
endif()
foreach(member debian-binary control.tar.gz data.tar.gz)
  velmora_expect_same(${WORK}/one/members/${member} ${WORK}/strict/members/${member}
                      "${member} differs under umask 077: ${WORK}/one and ${WORK}/strict")
endforeach()

# The two builds fill a few hundred megabytes that nothing reads any more.
file(REMOVE_RECURSE ${WORK})
