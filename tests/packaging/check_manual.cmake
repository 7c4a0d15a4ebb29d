# Every command and option that `storagecalc --help` lists must appear in the
# manual page, so that a new one cannot ship undocumented, and the manual must
# state each input limit as --help states it.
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

# A limit is a range ("from 1 to 5000") or a list of choices ("2, 4, 8, 12 or
# 16"). For each option it is read from the option's line of the usage and
# must be in the option's paragraph of the manual (from its .BI line to the
# next .TP or .PP), wherever roff's lines break.
set(limit_pattern "from [0-9]+ to [0-9]+|[0-9]+(, [0-9]+)* or [0-9]+")
string(REPLACE "\n" " " manual_text "${manual}")
set(wrong "")
foreach(option bitrate format channels hours storage)
  if(NOT usage MATCHES "\n  --${option} [A-Z] +([^\n]*)")
    message(FATAL_ERROR "no line for --${option} in the usage text:\n${usage}")
  endif()
  string(REGEX MATCH "${limit_pattern}" limit "${CMAKE_MATCH_1}")
  if(NOT limit)
    message(FATAL_ERROR "no limit on the usage line of --${option}: ${CMAKE_MATCH_1}")
  endif()
  string(FIND "${manual_text}" ".BI --${option} " start)
  if(start EQUAL -1)
    message(FATAL_ERROR "no paragraph for --${option} in ${MANUAL}")
  endif()
  string(SUBSTRING "${manual_text}" ${start} -1 paragraph)
  string(REGEX REPLACE " \\.(TP|PP) .*" "" paragraph "${paragraph}")
  # Limits hold only digits, blanks and commas, nothing a regex reads apart;
  # a digit on either side would make them other numbers.
  if(NOT paragraph MATCHES "(^|[^0-9])${limit}([^0-9]|$)")
    list(APPEND wrong "--${option} (--help: \"${limit}\"; manual: \"${paragraph}\")")
  endif()
endforeach()

# The other numbers --help states: the batch line limit and the number of
# formats.
foreach(pattern "longer than [0-9]+ bytes" "the [0-9]+ video formats")
  string(REGEX MATCH "${pattern}" stated "${usage}")
  if(NOT stated)
    message(FATAL_ERROR "\"${pattern}\" not in the usage text:\n${usage}")
  endif()
  if(NOT manual_text MATCHES "${stated}")
    list(APPEND wrong "\"${stated}\"")
  endif()
endforeach()
if(wrong)
  list(JOIN wrong "\n  " wrong)
  message(FATAL_ERROR "${MANUAL} states other limits than --help:\n  ${wrong}")
endif()
