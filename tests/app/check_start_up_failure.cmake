# Runs PROGRAM where it cannot start: it must end with status 1 (not abort)
# and leave the toolkit's own message on standard error. A program for
# another system runs through EMULATOR (a list, may be empty); WINDOWS says
# that it is a Windows program.
set(errors "")
# Runs the program after the environment changes given after `expected`
# (NAME=value sets, a bare NAME removes); standard error must match
# `expected`. Not through `cmake -E env`: it reports an abort as status 1.
function(expect_failed_start name expected)
  foreach(change IN LISTS ARGN)
    if(change MATCHES "^([A-Z_]+)=(.*)$")
      set(ENV{${CMAKE_MATCH_1}} "${CMAKE_MATCH_2}")
    else()
      unset(ENV{${change}})
    endif()
  endforeach()
  execute_process(COMMAND ${EMULATOR} ${PROGRAM}
                  OUTPUT_QUIET ERROR_VARIABLE stderr RESULT_VARIABLE status TIMEOUT 60)
  if(NOT status STREQUAL "1")
    string(APPEND errors "${name}: status \"${status}\", expected 1\n")
  endif()
  if(NOT stderr MATCHES "${expected}" OR NOT stderr MATCHES "failed to start")
    string(APPEND errors "${name}: standard error lacks \"${expected}\":\n${stderr}\n")
  endif()
  set(errors "${errors}" PARENT_SCOPE)
endfunction()

if(WINDOWS)
  # Windows always has its display. A program of the graphical subsystem
  # sends Qt's messages to the debugger unless told that standard error is read.
  expect_failed_start("unknown platform" "Could not find the Qt platform plugin \"nonesuch\""
                      QT_QPA_PLATFORM=nonesuch QT_FORCE_STDERR_LOGGING=1)
else()
  expect_failed_start("no display" "could not connect to display"
                      DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb)
  expect_failed_start("unknown platform" "Could not find the Qt platform plugin \"nonesuch\""
                      QT_QPA_PLATFORM=nonesuch)
endif()
if(errors)
  message(FATAL_ERROR "${errors}")
endif()
