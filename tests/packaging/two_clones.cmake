# Two clones of the commit checked out in SOURCE_DIR, for the tests that
# check that a package comes out the same from any checkout: the clones lie
# in folders of other names and lengths under WORK, one builds inside its
# checkout and one beside it, and the second's files carry a time long past.
# The clones hold what is committed: uncommitted changes go unchecked.
#
# Gives first_build and second_build, the two build folders, once
# velmora_build_two_clones(<configure arguments>) has configured and built
# both with <configure arguments> and `--target <BUILD_TARGET>` (all when
# BUILD_TARGET is empty); velmora_expect_same(a b why) fails with `why`
# unless files a and b are the same byte for byte.
find_program(git git)
execute_process(COMMAND ${git} -C ${SOURCE_DIR} rev-parse HEAD
                OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE failed ERROR_VARIABLE why)
if(NOT git OR failed)
  message(FATAL_ERROR "${SOURCE_DIR} is not a git checkout (or git is missing): "
                      "the package is built from clones of its last commit.\n${why}")
endif()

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

function(velmora_clone source)
  run("git clone" ${git} clone --quiet --no-checkout ${SOURCE_DIR} ${source})
  run("git checkout" ${git} -C ${source} checkout --quiet --detach ${commit})
endfunction()

function(velmora_build source build)
  run("configure" ${CMAKE_COMMAND} -S ${source} -B ${build} ${ARGN})
  set(target "")
  if(BUILD_TARGET)
    set(target --target ${BUILD_TARGET})
  endif()
  run("build" ${CMAKE_COMMAND} --build ${build} --parallel 2 ${target})
endfunction()

function(velmora_build_two_clones)
  file(REMOVE_RECURSE ${WORK})
  velmora_clone(${first_source})
  velmora_clone(${second_source})
  run("touch" find ${second_source} -path ${second_source}/.git -prune
      -o -exec touch -h -d @1000000000 {} +)
  velmora_build(${first_source} ${first_build} ${ARGN})
  velmora_build(${second_source} ${second_build} ${ARGN})
endfunction()

function(velmora_expect_same a b why)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${a} ${b} RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "${why}")
  endif()
endfunction()
