# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (package
# g++-mingw-w64-x86-64-posix) and runs the test programs under Wine:
#   cmake -S . -B build-mingw -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)

# Libraries and packages come from the MinGW tree only, so the Linux ones
# (GoogleTest, Google Benchmark) are never picked up; programs such as
# Python, which run on the build machine, from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C++ and thread runtimes are linked in, so each program is one file
# that runs as it is, under Wine or on a Windows machine without MinGW.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# ctest runs the test programs, and asks them for their tests, through Wine
# with a Wine configuration of their own in the build folder (made on first
# use), without a display, without Wine's messages and without the offer to
# install Mono and Gecko, which nothing here needs.
set(CMAKE_CROSSCOMPILING_EMULATOR
    env -u DISPLAY -u WAYLAND_DISPLAY
    WINEPREFIX=${CMAKE_BINARY_DIR}/wine WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
    wine)
# They are asked for their tests when ctest starts rather than after each
# link, so a build needs no Wine and starts none.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
