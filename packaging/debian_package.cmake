# The Debian package, made with `cpack -G DEB` in a build configured with
# -DCMAKE_INSTALL_PREFIX=/usr. It holds exactly what install.cmake installs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora-storage-calculator)
set(CPACK_PACKAGE_VENDOR ${VELMORA_PUBLISHER})
set(CPACK_PACKAGE_HOMEPAGE_URL ${VELMORA_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "video storage calculator for production and broadcast")
# CPack would build the version from the first three parts only; the
# package carries all four, as the program reports them. The release is the
# Debian revision of the packaging around that version.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

set(VELMORA_PACKAGE_MAINTAINER "Velmora <packages@velmora.tv>" CACHE STRING
    "Maintainer field of the Debian package: \"Name <e-mail>\"")
set(CPACK_PACKAGE_CONTACT "${VELMORA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELMORA_PACKAGE_MAINTAINER}")

set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# CPack puts the summary above this as the one-line synopsis.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"A calculator for video production and broadcast engineers: how much
storage an hour (and N hours) of a recording format takes, and how many
hours fit into N terabytes. Each answer adds a labelled bar to a chart so
formats can be compared side by side.

The package also holds storagecalc, which gives the same figures on the
command line, one at a time or for a batch of lines, for use in scripts.")

# dpkg-shlibdeps (package dpkg-dev) turns the libraries the programs link
# into Depends. That covers what Qt loads at run time as well: Debian ships
# the xcb and offscreen platform plugins in libqt6gui6 itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# A RelWithDebInfo build carries its debug information into the installed
# programs; the package gets them stripped, which makes them a fraction of
# the size.
set(CPACK_STRIP_FILES ON)

# The same package from the same commit, whoever builds it and whenever.
set(CPACK_VELMORA_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/reproducible.cmake)

# The package_source target would otherwise pack every build folder and .git.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git" "/build[^/]*/")

include(CPack)
