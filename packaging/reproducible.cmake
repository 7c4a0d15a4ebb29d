# Run by cpack between staging the files and packing them
# (CPACK_PRE_BUILD_SCRIPTS). Two packages of the same commit must be byte
# for byte the same, whoever builds them and whenever; CPack itself keeps
# the files in sorted order.

# Every time stamp in the package (the files, the archive members) becomes
# the time of the last commit: cpack takes it from SOURCE_DATE_EPOCH, which
# a caller may also set.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C ${CPACK_VELMORA_SOURCE_DIR} log -1 --format=%ct
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE failed ERROR_QUIET)
  if(failed OR NOT epoch MATCHES "^[0-9]+$")
    # A source tarball has no history: the newest changelog entry's date
    # takes its place, as in Debian's own package builds.
    file(STRINGS ${CPACK_VELMORA_SOURCE_DIR}/packaging/changelog.Debian signoff
         REGEX "^ -- " LIMIT_COUNT 1)
    string(REGEX REPLACE "^.*>  " "" date "${signoff}")
    execute_process(COMMAND date -d "${date}" +%s
                    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE failed)
    if(failed OR NOT epoch MATCHES "^[0-9]+$")
      message(FATAL_ERROR "no time for the package's files: set SOURCE_DATE_EPOCH")
    endif()
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()

# Folders are made with the packager's umask (0700 under umask 077, which
# would lock every other user out of /usr/share/doc/...); the install rules
# set the files' modes themselves.
file(GLOB_RECURSE folders LIST_DIRECTORIES true ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*)
foreach(folder IN LISTS folders)
  if(IS_DIRECTORY ${folder})
    file(CHMOD ${folder} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
         GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
