# Installs the build into STAGE/usr, as the Debian package lays it out, from
# an empty folder so that files a former install left behind cannot hide a
# missing one.
file(REMOVE_RECURSE ${STAGE})
unset(ENV{DESTDIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE}/usr
                COMMAND_ERROR_IS_FATAL ANY)
