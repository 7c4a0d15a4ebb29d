# Where the source and build folders lie is the builder's business, yet the
# compiler writes both into the programs: __FILE__ in assertions and Qt's
# macros, and the debug information, which stripping removes only after the
# linker has hashed it into the build id that stays. A package built from a
# checkout in another folder would then differ. These maps name the two
# folders . and build instead.
#
# Only package builds get them: in a developer's build gdb, the sanitizers'
# reports and failing tests must name files where they really are, or gdb
# and an editor miss them (gdb finds a mapped name only when started in the
# source folder or told it with `directory`). A build for /usr is one for a
# package, as in the README and in Debian's own builds; any build can choose
# otherwise.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(package_build ON)
else()
  set(package_build OFF)
endif()
option(VELMORA_MAP_FOLDERS "Name the source and build folders . and build in the programs"
       ${package_build})

if(VELMORA_MAP_FOLDERS AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  # GCC tries the last map first, and the build folder often lies inside the
  # source folder.
  add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                      -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
endif()

# moc's files would include their header by the way from the build folder
# back to the source folder, which no map can hide when the build folder lies
# beside the checkout; this has them include it by its path below the source
# folder, an include folder of every target. In every build, so that
# developers compile what the package compiles.
set(CMAKE_AUTOMOC_PATH_PREFIX ON)
