# Makes the Windows installer (NAME-setup.exe, with NSIS) and the portable
# archive (NAME.zip) from what `cmake --install` puts into a folder. Both are
# the same byte for byte from any clone of one commit: file times come from
# the last commit (SOURCE_DATE_EPOCH, which a caller may set), the files go
# in sorted order, and the installer stores no file times.
#   cmake -D BUILD_DIR=... -D SOURCE_DIR=... -D MAKENSIS=... -D STRIP=... -D OBJDUMP=...
#         -D DLL_DIRS=dir:dir... -D PYTHON=... -D NAME=...
#         -D TITLE=... -D PUBLISHER=... -D COPYRIGHT=... -D VERSION=... -D HOMEPAGE=...
#         -P make_packages.cmake
cmake_policy(VERSION 3.25)
if(NOT MAKENSIS)
  message(FATAL_ERROR "makensis was not found (package nsis)")
endif()
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C ${SOURCE_DIR} log -1 --format=%ct
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
  if(failed OR NOT epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "no time for the packaged files: set SOURCE_DATE_EPOCH")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()

set(work ${BUILD_DIR}/windows-packages)
set(stage ${work}/${NAME})
file(REMOVE_RECURSE ${work})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${stage} --strip
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

# The MinGW-w64 runtime comes with its debugging symbols (libstdc++-6.dll is
# 24 MB with them, 2 MB without); the programs and Qt are stripped already.
file(GLOB runtime_dlls ${stage}/lib*.dll)
foreach(dll IN LISTS runtime_dlls)
  execute_process(COMMAND ${STRIP} --strip-unneeded ${dll} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# Every DLL that a packaged file loads is either Windows' own or packaged:
# one that the compiler's or Qt's folders hold (DLL_DIRS) must be here too.
file(GLOB_RECURSE binaries ${stage}/*.exe ${stage}/*.dll)
file(GLOB_RECURSE packaged RELATIVE ${stage} ${stage}/*.dll)
string(TOLOWER "${packaged}" packaged)
string(REPLACE ":" ";" dll_dirs "${DLL_DIRS}")
foreach(binary IN LISTS binaries)
  execute_process(COMMAND ${OBJDUMP} -p ${binary} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
  foreach(import IN LISTS imports)
    string(REGEX REPLACE "DLL Name: " "" dll "${import}")
    string(TOLOWER "${dll}" lower)
    foreach(dir IN LISTS dll_dirs)
      if(EXISTS ${dir}/${dll} AND NOT lower IN_LIST packaged)
        message(FATAL_ERROR "${binary} needs ${dll} (${dir}), which is not packaged")
      endif()
    endforeach()
  endforeach()
endforeach()

# The installer's lists: every file to put in place, and to remove again,
# and the folders, deepest first, that removing leaves empty.
file(GLOB_RECURSE files RELATIVE ${stage} ${stage}/*)
list(SORT files)
set(install_list "")
set(remove_list "")
set(folders "")
foreach(file IN LISTS files)
  get_filename_component(folder ${file} DIRECTORY)
  string(REPLACE "/" "\\" windows_file "${file}")
  string(REPLACE "/" "\\" windows_folder "${folder}")
  string(APPEND install_list "SetOutPath \"$INSTDIR\\${windows_folder}\"\nFile \"/oname=$INSTDIR\\${windows_file}\" \"${stage}/${file}\"\n")
  string(APPEND remove_list "Delete \"$INSTDIR\\${windows_file}\"\n")
  if(folder)
    list(APPEND folders ${folder})
  endif()
endforeach()
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
  string(REPLACE "/" "\\" windows_folder "${folder}")
  string(APPEND remove_list "RMDir \"$INSTDIR\\${windows_folder}\"\n")
endforeach()
file(WRITE ${work}/install_files.nsh "${install_list}")
file(WRITE ${work}/remove_files.nsh "${remove_list}")

# The size that "Apps & features" shows, in KiB.
set(bytes 0)
foreach(file IN LISTS files)
  file(SIZE ${stage}/${file} size)
  math(EXPR bytes "${bytes} + ${size}")
endforeach()
math(EXPR kib "(${bytes} + 1023) / 1024")

execute_process(COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8
                        "-DTITLE=${TITLE}" "-DPUBLISHER=${PUBLISHER}" "-DCOPYRIGHT=${COPYRIGHT}"
                        "-DVERSION=${VERSION}"
                        "-DHOMEPAGE=${HOMEPAGE}" "-DSIZE_KIB=${kib}" "-DFILES=${work}"
                        "-DICON=${BUILD_DIR}/app/velmora-storage-calculator.ico"
                        "-DOUTFILE=${BUILD_DIR}/${NAME}-setup.exe"
                        ${CMAKE_CURRENT_LIST_DIR}/installer.nsi
                COMMAND_ERROR_IS_FATAL ANY)

# The portable archive: the same files in a folder of the package's name.
execute_process(COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/make_zip.py ${BUILD_DIR}/${NAME}.zip ${stage} ${NAME}
                        $ENV{SOURCE_DATE_EPOCH}
                COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "${BUILD_DIR}/${NAME}-setup.exe\n-- ${BUILD_DIR}/${NAME}.zip")
