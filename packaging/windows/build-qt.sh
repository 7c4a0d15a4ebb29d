#!/usr/bin/env bash
# Builds Qt (Core, Gui, Widgets, Test and the windows platform plugin) for
# 64-bit Windows with Debian's MinGW-w64, from Debian's own qt6-base source
# package with Debian's patches, and prints the folder it is installed in.
#
# The build is kept outside the checkout, in one folder per Qt version and
# set of options, and reused by every later run on this machine:
#   ${VELMORA_CACHE:-~/.cache/velmora}/qt6-mingw-<version>-<options>
# It is built in a ".partial" folder and renamed only when the install is
# complete, so a failed or interrupted build is started again from the
# beginning and never used.
#
# Usage: build-qt.sh <mingw toolchain file>
set -euo pipefail

toolchain=$(realpath "$1")
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)

# Direct2D: Qt 6.4 builds without it (its windows plugin then links only
# with DirectWrite 3 off, as below); Qt 6.8's DirectWrite font loader, which
# its font database needs, compiles only with it.
direct2d=()
if dpkg --compare-versions "$version" lt 6.8; then
    direct2d=(-no-direct2d)
fi
# Qt's own sources bring the image, font and text libraries, so the result
# needs nothing from the MinGW tree but the compiler's runtime. Left out:
# what the calculator does not use (OpenGL, D-Bus, SQL, network, printing,
# XML, concurrent) and the tablet events, whose wintab headers Debian's
# tarball does not have.
options=(-release -shared -nomake examples -nomake tests
         -no-opengl -no-dbus -no-icu -no-pkg-config "${direct2d[@]}"
         -no-feature-tabletevent -no-feature-directwrite3
         -no-feature-sql -no-feature-network -no-feature-printsupport
         -no-feature-concurrent -no-feature-xml
         -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-freetype -qt-harfbuzz
         -qt-doubleconversion)
key=$(printf '%s\n' "${options[@]}" | sha256sum | cut -c1-12)
cache=${VELMORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velmora}
prefix=$cache/qt6-mingw-${version//[:~]/_}-$key
if [ -f "$prefix/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
    echo "$prefix"
    exit 0
fi

partial=$prefix.partial
work=$cache/qt6-mingw-work
rm -rf "$partial" "$work"
mkdir -p "$work/apt/lists/partial" "$work/apt/parts" "$work/src"

# The source package comes from the archives this machine installs from,
# read with an apt configuration of its own, so the system's sources.list
# stays as it is.
apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT) $(TARGET_OF)' |
    awk '$4 == "deb" { print "deb-src " $1 " " $2 " " $3 }' | sort -u >"$work/apt/sources.list"
apt_private=(-o "Dir::Etc::SourceList=$work/apt/sources.list" -o "Dir::Etc::SourceParts=$work/apt/parts"
             -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache=")
apt-get -q "${apt_private[@]}" update >&2
(cd "$work/src" && apt-get -q "${apt_private[@]}" source "qt6-base=$version") >&2
src=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)

mkdir -p "$work/build"
(cd "$work/build" &&
    "$src/configure" -prefix "$partial" -xplatform win32-g++ -qt-host-path /usr "${options[@]}" -- \
        -G Ninja -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" &&
    cmake --build . --parallel "$(nproc)" &&
    cmake --install . --strip) >&2
mv "$partial" "$prefix"
rm -rf "$work"
echo "$prefix"
