# What the Windows edition installs, all into the one folder the installer
# makes (Program Files\Velmora Storage Calculator): the two programs, the
# Qt libraries and the one Qt plugin the window needs (the platform plugin,
# in the subfolder where Qt looks for it beside the program), the MinGW-w64
# runtime that both were built with, and the licence. The window icon,
# the brand pictures and the version details are inside the program file.
install(TARGETS velmora-storage-calculator storagecalc RUNTIME DESTINATION .)
install(FILES ${VELMORA_WINDOWS_RUNTIME} DESTINATION .)
foreach(module Core Gui Widgets)
  install(FILES ${VELMORA_WINDOWS_QT_BIN}/Qt6${module}.dll DESTINATION .)
endforeach()
# Found by name: Qt 6.8's Gui package, unlike 6.4's, leaves its plugins'
# targets out (Qt6GuiPlugins.cmake sets QT_SKIP_AUTO_PLUGIN_INCLUSION ON).
find_package(Qt6QWindowsIntegrationPlugin REQUIRED CONFIG PATHS ${Qt6Gui_DIR}
             NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
get_target_property(windows_plugin Qt6::QWindowsIntegrationPlugin IMPORTED_LOCATION_RELEASE)
install(FILES ${windows_plugin} DESTINATION platforms)
install(FILES ${VELMORA_LICENCE} DESTINATION . RENAME licence.txt)

# The installer and the portable archive of those files, in the build
# folder: `cmake --build <dir> --target windows_packages`.
find_program(VELMORA_MAKENSIS makensis)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(VELMORA_WINDOWS_PACKAGE velmora-storage-calculator-${PROJECT_VERSION}-windows-x64)
add_custom_target(windows_packages
  COMMAND ${CMAKE_COMMAND} -D BUILD_DIR=${PROJECT_BINARY_DIR} -D SOURCE_DIR=${PROJECT_SOURCE_DIR}
          -D MAKENSIS=${VELMORA_MAKENSIS} -D STRIP=${CMAKE_STRIP} -D OBJDUMP=${CMAKE_OBJDUMP}
          -D DLL_DIRS=${VELMORA_WINDOWS_DLL_DIRS} -D PYTHON=${Python3_EXECUTABLE} -D NAME=${VELMORA_WINDOWS_PACKAGE}
          -D TITLE=${VELMORA_PROGRAM_TITLE} -D PUBLISHER=${VELMORA_PUBLISHER} -D COPYRIGHT=${VELMORA_COPYRIGHT}
          -D VERSION=${PROJECT_VERSION} -D HOMEPAGE=${VELMORA_HOMEPAGE}
          -P ${CMAKE_CURRENT_LIST_DIR}/make_packages.cmake
  DEPENDS velmora-storage-calculator storagecalc
  COMMENT "Making the Windows installer and portable archive"
  VERBATIM)
