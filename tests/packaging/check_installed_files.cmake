# The staged install must hold exactly the expected files: a test, benchmark
# or build tool that gains an install rule shows up as extra; a lost icon
# size or a renamed desktop entry as missing. The desktop entry, icon and
# metainfo must also agree on the id, which neither validator checks.
set(id tv.velmora.StorageCalculator)
set(sizes 16 24 32 48 64 128 256)

set(expected
  usr/bin/storagecalc
  usr/share/doc/velmora-storage-calculator/copyright
  usr/share/doc/velmora-storage-calculator/changelog.Debian
  usr/share/man/man1/storagecalc.1)
if(WITH_UI)
  list(APPEND expected
    usr/bin/velmora-storage-calculator
    usr/share/man/man1/velmora-storage-calculator.1
    usr/share/applications/${id}.desktop
    usr/share/metainfo/${id}.metainfo.xml)
  foreach(size IN LISTS sizes)
    list(APPEND expected usr/share/icons/hicolor/${size}x${size}/apps/${id}.png)
  endforeach()
endif()

set(errors "")
file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${STAGE} ${STAGE}/*)
# Manual pages and the changelog are gzipped when gzip is at hand.
list(TRANSFORM found REPLACE "\\.gz$" "")
set(extra ${found})
list(REMOVE_ITEM extra ${expected})
set(missing ${expected})
list(REMOVE_ITEM missing ${found})
if(extra)
  string(APPEND errors "installed but not expected: ${extra}\n")
endif()
if(missing)
  string(APPEND errors "expected but not installed: ${missing}\n")
endif()

if(WITH_UI)
  # A theme treats NxN/apps/ as holding N-pixel icons and scales by that.
  foreach(size IN LISTS sizes)
    set(png ${STAGE}/usr/share/icons/hicolor/${size}x${size}/apps/${id}.png)
    if(EXISTS ${png})
      file(READ ${png} header LIMIT 24 HEX)
      string(SUBSTRING "${header}" 0 16 signature)
      string(SUBSTRING "${header}" 32 8 width)
      string(SUBSTRING "${header}" 40 8 height)
      math(EXPR width "0x${width}")
      math(EXPR height "0x${height}")
      if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
        string(APPEND errors "${png} is not a ${size}x${size} PNG (${width}x${height})\n")
      endif()
    endif()
  endforeach()

  set(desktop ${STAGE}/usr/share/applications/${id}.desktop)
  if(EXISTS ${desktop})
    file(STRINGS ${desktop} icon REGEX "^Icon=")
    if(NOT icon STREQUAL "Icon=${id}")
      string(APPEND errors "desktop entry has \"${icon}\", the icon is installed as ${id}\n")
    endif()
    file(STRINGS ${desktop} exec REGEX "^Exec=")
    string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" program "${exec}")
    if(NOT EXISTS ${STAGE}/usr/bin/${program})
      string(APPEND errors "desktop entry runs \"${program}\", which is not installed in bin\n")
    endif()
  endif()

  set(metainfo ${STAGE}/usr/share/metainfo/${id}.metainfo.xml)
  if(EXISTS ${metainfo})
    file(READ ${metainfo} xml)
    if(NOT xml MATCHES "<id>${id}</id>")
      string(APPEND errors "metainfo does not have the id ${id}\n")
    endif()
    # Releases are listed newest first; a version bump needs an entry.
    string(REGEX MATCH "<release version=\"([^\"]*)\"" newest "${xml}")
    if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
      string(APPEND errors "newest release in metainfo is \"${CMAKE_MATCH_1}\", the project is ${PROJECT_VERSION}\n")
    endif()
  endif()
endif()

if(errors)
  message(FATAL_ERROR "${errors}")
endif()
