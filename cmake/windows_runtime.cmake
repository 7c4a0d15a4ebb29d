# The DLLs that the Windows edition's programs load besides the system's:
# Qt's and the MinGW-w64 runtime that Qt was built with. The program links
# that same runtime as DLLs too, so one process holds one C++ runtime.
#   VELMORA_WINDOWS_RUNTIME  the runtime's DLL files
#   VELMORA_WINDOWS_QT_BIN   the folder of Qt's DLLs
#   VELMORA_WINDOWS_DLL_DIRS the folders of both, as wine-run.sh takes them
# Tests run their programs under Wine with both folders on Wine's PATH.
set(VELMORA_WINDOWS_RUNTIME "")
# libssp: the stack protector's runtime, which -fstack-protector-strong
# brings in on Windows (cmake/hardening.cmake).
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll libssp-0.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "The MinGW-w64 runtime ${dll} was not found (${CMAKE_CXX_COMPILER})")
  endif()
  file(REAL_PATH "${path}" path)
  list(APPEND VELMORA_WINDOWS_RUNTIME "${path}")
endforeach()
get_target_property(qt_core Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(VELMORA_WINDOWS_QT_BIN "${qt_core}" DIRECTORY)

set(VELMORA_WINDOWS_DLL_DIRS "${VELMORA_WINDOWS_QT_BIN}")
foreach(dll IN LISTS VELMORA_WINDOWS_RUNTIME)
  get_filename_component(dir "${dll}" DIRECTORY)
  string(APPEND VELMORA_WINDOWS_DLL_DIRS ":${dir}")
endforeach()
# The offscreen platform's fonts: DejaVu Sans alone, the face that Linux's
# offscreen tests get on Debian (fonts-dejavu-core), so that texts measure
# the same. With more faces it would fall back to whichever came first.
set(offscreen_fonts ${CMAKE_BINARY_DIR}/offscreen-fonts)
file(GLOB dejavu_sans /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
if(NOT dejavu_sans)
  message(FATAL_ERROR "DejaVu Sans was not found (package fonts-dejavu-core)")
endif()
file(COPY ${dejavu_sans} DESTINATION ${offscreen_fonts})
list(APPEND CMAKE_CROSSCOMPILING_EMULATOR --dlls "${VELMORA_WINDOWS_DLL_DIRS}" --fonts "${offscreen_fonts}")
