# Every command and option that `storagecalc --help` lists must appear in the
# manual page, so that a new one cannot ship undocumented.
execute_process(COMMAND ${STORAGECALC} --help OUTPUT_VARIABLE usage COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "--[a-z]+" words "${usage}")
string(REGEX MATCHALL "storagecalc [a-z]+" commands "${usage}")
list(APPEND words ${commands})
list(REMOVE_DUPLICATES words)
if(NOT words)
  message(FATAL_ERROR "found no options in the usage text:\n${usage}")
endif()

file(READ ${MANUAL} manual)
# roff writes a hyphen as \-
string(REPLACE "\\-" "-" manual "${manual}")
set(missing "")
foreach(word IN LISTS words)
  string(FIND "${manual}" "${word}" at)
  if(at EQUAL -1)
    list(APPEND missing "${word}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "not in ${MANUAL}: ${missing}")
endif()
