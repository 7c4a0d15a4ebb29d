# The hardening that Debian gives the programs it builds, here in every build
# type and in the package made with cpack, which never asks dpkg-buildflags:
# position-independent executables, stack protector, fortified C library
# calls and a read-only relocation table resolved at start.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# _FORTIFY_SOURCE works only when the compiler optimises (glibc warns
# otherwise, an error under VELMORA_WERROR), so it is defined only for the
# configurations whose flags optimise. Flags that already set it, such as
# dpkg-buildflags' CPPFLAGS, keep their level: defining it twice would warn.
# Under the sanitizers it stays off: AddressSanitizer does not support
# fortified sources and then misses faults or reports false ones.
# VELMORA_FORTIFIED is a generator expression that is true for those.
set(fortified "")
if(NOT VELMORA_SANITIZE AND NOT VELMORA_FUZZ AND NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
  set(configs ${CMAKE_CONFIGURATION_TYPES} ${CMAKE_BUILD_TYPE})
  foreach(config IN LISTS configs)
    string(TOUPPER "${config}" upper)
    # The last -O on the command line wins.
    string(REGEX MATCHALL "(^| )-O[^ ]*" levels "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${upper}}")
    list(POP_BACK levels level)
    if(level AND NOT level MATCHES "-O0$" AND NOT CMAKE_CXX_FLAGS_${upper} MATCHES "_FORTIFY_SOURCE")
      list(APPEND fortified ${config})
    endif()
  endforeach()
endif()
if(fortified)
  list(JOIN fortified "," fortified)
  set(VELMORA_FORTIFIED "$<CONFIG:${fortified}>")
else()
  set(VELMORA_FORTIFIED 0)
endif()

function(velmora_harden target)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
  endif()
  target_compile_options(${target} PRIVATE -fstack-protector-strong)
  # The Windows C runtime has no stack protector of its own: GCC links
  # MinGW's libssp only when the link sees the flag too.
  if(MINGW)
    target_link_options(${target} PRIVATE -fstack-protector-strong)
  endif()
  # -U first: some compilers define it by themselves.
  target_compile_options(${target} PRIVATE
    "$<${VELMORA_FORTIFIED}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  if(CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
    target_link_options(${target} PRIVATE LINKER:-z,relro LINKER:-z,now)
  endif()
endfunction()
