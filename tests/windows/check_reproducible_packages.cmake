# The installer and the portable archive of the commit checked out in
# SOURCE_DIR, made in two clones (tests/packaging/two_clones.cmake), must be
# the same byte for byte. Each clone builds only the two programs and the
# packages, with the Qt toolchain QT_TOOLCHAIN chain-loading CHAINLOAD,
# into WORK; NAME names the packages.
set(BUILD_TARGET windows_packages)
include(${CMAKE_CURRENT_LIST_DIR}/../packaging/two_clones.cmake)
velmora_build_two_clones(-G ${GENERATOR} -D CMAKE_BUILD_TYPE=Release
                         -D CMAKE_TOOLCHAIN_FILE=${QT_TOOLCHAIN} -D QT_CHAINLOAD_TOOLCHAIN_FILE=${CHAINLOAD}
                         -D VELMORA_BUILD_TESTS=OFF -D VELMORA_MAP_FOLDERS=ON)
foreach(package ${NAME}-setup.exe ${NAME}.zip)
  velmora_expect_same(${first_build}/${package} ${second_build}/${package}
                      "${package} differs between two clones: built in ${first_build} and ${second_build}")
endforeach()

# The two builds fill a few hundred megabytes that nothing reads any more.
file(REMOVE_RECURSE ${WORK})
