# The hardening of each program in PROGRAMS, read from the ELF file as the
# loader sees it: a position-independent executable, relocations resolved
# at start and then read-only, and the stack protector's failure call. If
# FORTIFY is true, the program PROBE must also import the C library's
# checked calls (__*_chk), which only _FORTIFY_SOURCE brings in.
find_program(READELF readelf)
if(NOT READELF)
  message("readelf is not installed: skipped")
  return()
endif()

set(errors "")
# What `readelf -W <option>` prints about `program` must match `pattern`.
function(expect program option pattern fault)
  execute_process(COMMAND ${READELF} -W ${option} ${program} OUTPUT_VARIABLE text
                  COMMAND_ERROR_IS_FATAL ANY)
  if(NOT text MATCHES "${pattern}")
    set(errors "${errors}${program}: ${fault}\n" PARENT_SCOPE)
  endif()
endfunction()

foreach(program IN LISTS PROGRAMS PROBE)
  expect(${program} --file-header "Type: +DYN" "not a position-independent executable")
  expect(${program} --dynamic "BIND_NOW|FLAGS_1\\) +Flags:[A-Z ]* NOW" "symbols not bound at start (-z now)")
  expect(${program} --program-headers "GNU_RELRO" "no read-only relocations (-z relro)")
  expect(${program} --dyn-syms "UND __stack_chk_fail" "no stack protector")
endforeach()
if(FORTIFY)
  expect(${PROBE} --dyn-syms "UND __[a-z0-9_]+_chk(@|\n)" "no fortified calls (_FORTIFY_SOURCE)")
endif()
if(errors)
  message(FATAL_ERROR "${errors}")
endif()
