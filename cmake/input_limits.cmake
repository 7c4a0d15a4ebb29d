# The input limits as storagecalc's manual states them, read out of the C++
# headers that the programs are built from, so that the manual and
# `storagecalc --help` cannot disagree. They are read as text rather than by
# running a program, which a cross build could not do at configure time.
# Sets, in the caller's scope:
#   VELMORA_BITRATE_LIMITS  "from 1 to 5000"   (BitRateLimits)
#   VELMORA_AMOUNT_LIMITS   "from 1 to 2000"   (AmountLimits)
#   VELMORA_CHANNEL_COUNTS  "2, 4, 8, 12 or 16" (AudioChannelCounts)
#   VELMORA_FORMAT_COUNT    "18"               (VideoFormatCount)
#   VELMORA_FORMAT_LIMITS   "from 0 to 17"     (every catalogue index)
#   VELMORA_BATCH_LINE_LIMIT "4096"            (MaxBatchLineLength)

# The text between the braces or after the "=" of `name` in `header`.
function(velmora_read_constant header name pattern out)
  set(path ${PROJECT_SOURCE_DIR}/${header})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
  file(READ ${path} text)
  if(NOT text MATCHES "${name}${pattern}")
    message(FATAL_ERROR "cannot read ${name} from ${header}")
  endif()
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

function(velmora_read_input_limits)
  set(range "[ \t]*{[ \t]*([0-9]+[ \t]*,[ \t]*[0-9]+)[ \t]*}")
  set(number "[ \t]*=[ \t]*([0-9]+)[ \t]*;")
  foreach(limit BitRate Amount)
    velmora_read_constant(core/input_limits.h ${limit}Limits "${range}" bounds)
    string(REGEX REPLACE "^([0-9]+)[ \t]*,[ \t]*([0-9]+)$" "from \\1 to \\2" text "${bounds}")
    string(TOUPPER ${limit} upper)
    set(VELMORA_${upper}_LIMITS "${text}" PARENT_SCOPE)
  endforeach()

  velmora_read_constant(core/input_limits.h AudioChannelCounts "[ \t]*{([0-9, \t]+)}" counts)
  string(REGEX MATCHALL "[0-9]+" counts "${counts}")
  list(POP_BACK counts last)
  list(JOIN counts ", " text)
  set(VELMORA_CHANNEL_COUNTS "${text} or ${last}" PARENT_SCOPE)

  velmora_read_constant(core/helper_unit.h VideoFormatCount "${number}" count)
  math(EXPR last_index "${count} - 1")
  set(VELMORA_FORMAT_COUNT ${count} PARENT_SCOPE)
  set(VELMORA_FORMAT_LIMITS "from 0 to ${last_index}" PARENT_SCOPE)

  velmora_read_constant(cli/batch_reader.h MaxBatchLineLength "${number}" line_limit)
  set(VELMORA_BATCH_LINE_LIMIT ${line_limit} PARENT_SCOPE)
endfunction()
