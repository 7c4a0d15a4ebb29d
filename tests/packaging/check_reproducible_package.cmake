# Builds the Debian package of the commit checked out in SOURCE_DIR in two
# clones, which must give the same file: the clones lie in folders of other
# names and lengths, one builds inside its checkout and one beside it, and
# the second's files carry other times. The first clone's build is packed
# twice more, a second apart, which must give the same file again, and
# under umask 077, whose contents must still be the same (only the modes of
# the outer ar members follow the umask).
#
# The clones hold what is committed: uncommitted changes in SOURCE_DIR go
# unchecked. Each clone builds only what the package holds
# (VELMORA_BUILD_TESTS off) with GENERATOR and CXX, into WORK.
find_program(git git)
execute_process(COMMAND ${git} -C ${SOURCE_DIR} rev-parse HEAD
                OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE failed ERROR_VARIABLE why)
if(NOT git OR failed)
  message(FATAL_ERROR "${SOURCE_DIR} is not a git checkout (or git is missing): "
                      "the package is built from clones of its last commit.\n${why}")
endif()

file(REMOVE_RECURSE ${WORK})
set(first_source ${WORK}/first/velmora)
set(first_build ${first_source}/build-pkg)
set(second_source ${WORK}/second-clone/checkout)
set(second_build ${WORK}/second-clone/out)

function(run what)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${what} failed:\n${log}")
  endif()
endfunction()

function(clone source)
  run("git clone" ${git} clone --quiet --no-checkout ${SOURCE_DIR} ${source})
  run("git checkout" ${git} -C ${source} checkout --quiet --detach ${commit})
endfunction()

function(build source build)
  run("configure" ${CMAKE_COMMAND} -S ${source} -B ${build} -G ${GENERATOR}
      -D CMAKE_CXX_COMPILER=${CXX} -D CMAKE_INSTALL_PREFIX=/usr -D VELMORA_BUILD_TESTS=OFF)
  run("build" ${CMAKE_COMMAND} --build ${build} --parallel 2)
endfunction()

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

clone(${first_source})
clone(${second_source})
# A checkout's files carry the time of the clone; these get one long past.
run("touch" find ${second_source} -path ${second_source}/.git -prune
    -o -exec touch -h -d @1000000000 {} +)
build(${first_source} ${first_build})
build(${second_source} ${second_build})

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
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                          ${WORK}/one/members/${member} ${WORK}/strict/members/${member}
                  RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "${member} differs under umask 077: ${WORK}/one and ${WORK}/strict")
  endif()
endforeach()

# The two builds fill a few hundred megabytes that nothing reads any more.
file(REMOVE_RECURSE ${WORK})
